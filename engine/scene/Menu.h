// Buttons. A menu starts at its parent's origin, and its items are placed relative to it.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem : public Node {
public:
    // It must not capture a Ref to the item or to a node above it: they would hold each other for good.
    using Callback = std::function<void()>;

    // It takes the size of `normal`. Any of the looks may be null.
    MenuItem(Ref<Node> normal, Ref<Node> pressed, Callback callback);
    // An invisible area.
    MenuItem(Size size, Callback callback);

    static Ref<MenuItem> fromFiles(const std::string& normal, const std::string& pressed, Callback callback);
    static Ref<MenuItem> fromFrames(const std::string& normal, const std::string& pressed, Callback callback);

    Node* normalLook() const { return normal_; }
    Node* pressedLook() const { return pressedLook_; }
    void setNormalLook(Ref<Node> look);
    void setPressedLook(Ref<Node> look);
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }
    virtual void setPressed(bool pressed);
    virtual void activate();

private:
    void replaceLook(Ref<Node>& slot, Ref<Node> look);
    void showLook();

    Ref<Node> normal_;
    Ref<Node> pressedLook_;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

class Menu : public Layer {
public:
    explicit Menu(const std::vector<Ref<MenuItem>>& items = {});

    // A menu of one item that stands at the menu's position.
    static Ref<Menu> of(Ref<MenuItem> item);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    // The frontmost item that would take a touch at this point of the window; null if the menu is deaf.
    MenuItem* itemAt(Vec2 point) const;
    MenuItem* pressedItem() const { return pressed_; }
    // Moves the pressed look to this item, or to none.
    void press(MenuItem* item);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { press(nullptr); }
    void onTouchesForgotten() override { press(nullptr); }

private:
    Ref<MenuItem> pressed_;
    bool enabled_ = true;
};

}  // namespace engine
