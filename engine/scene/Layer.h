// Window-sized nodes: the scene, layers that take touches and the back key, and a plain colour.
#pragma once

#include <span>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();

    // Both take effect when the layer enters, or at once if it has.
    void setTouchEnabled(bool enabled);
    void setBackKeyEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    void setTouchOptions(const TouchOptions& options);
    void setTouchPriority(int priority);

protected:
    // Takes the window's size again, in case the design size has changed since the constructor. A size
    // that a subclass's constructor set is kept.
    bool init() override;

    // True claims the touch: only then do its moves and its end follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    // Touch was switched off, or the layer left, with a touch claimed: its end will not come.
    virtual void onTouchesForgotten() {}
    virtual void onTouches(TouchPhase, std::span<const Touch>) {}
    virtual void onBackKey() {}

private:
    friend class Dispatcher;

    void attach() override { syncInput(); }
    void detach() override { syncInput(); }
    void syncInput();

    Size firstSize_;
    TouchOptions touchOptions_;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

// Its colour is its tint and opacity.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour colour = kClear, std::optional<Size> size = {});

protected:
    bool init() override;
    void paint(DrawList& list, const Transform& world, Colour colour) override;

private:
    std::optional<Size> givenSize_;
};

class Scene : public Node {
public:
    Scene();
};

// A scene that holds one new layer; null if the layer's set-up fails.
template <class T, class... Args>
Ref<Scene> sceneOf(Args&&... args) {
    const Ref<T> layer = make<T>(std::forward<Args>(args)...);
    if (!layer) return nullptr;
    Ref<Scene> scene = make<Scene>();
    scene->add(layer);
    return scene;
}

}  // namespace engine
