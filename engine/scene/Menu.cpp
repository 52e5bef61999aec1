/*
 * Shows buttons and fires them. The menu claims a touch that begins on an item, and the pressed
 * look then follows the finger from item to item. Lifting the finger clears the press and
 * activates the item that the last move left pressed. An item's looks are child nodes, of which at
 * most one is visible.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItem::MenuItem(Ref<Node> normal, Ref<Node> pressed, Callback callback)
    : MenuItem(Size{}, std::move(callback)) {
    setNormalLook(std::move(normal));
    setPressedLook(std::move(pressed));
}

MenuItem::MenuItem(Size size, Callback callback) : callback_(std::move(callback)) {
    setSize(size);
    setAnchor({0.5f, 0.5f});
    setCascadesOpacity(true);
    setCascadesTint(true);
}

Ref<MenuItem> MenuItem::fromFiles(const std::string& normal, const std::string& pressed, Callback callback) {
    return make<MenuItem>(Sprite::fromFile(normal), Sprite::fromFile(pressed), std::move(callback));
}

Ref<MenuItem> MenuItem::fromFrames(const std::string& normal, const std::string& pressed, Callback callback) {
    return make<MenuItem>(Sprite::fromFrame(normal), Sprite::fromFrame(pressed), std::move(callback));
}

void MenuItem::setNormalLook(Ref<Node> look) {
    // A null look leaves the old size, and with it the touch area, as it was.
    if (look) setSize(look->size());
    replaceLook(normal_, std::move(look));
}

void MenuItem::setPressedLook(Ref<Node> look) {
    replaceLook(pressedLook_, std::move(look));
}

void MenuItem::replaceLook(Ref<Node>& slot, Ref<Node> look) {
    if (slot) slot->removeFromParent();
    // The zero anchor puts the look's lower left corner at the item's own origin. A null look just
    // empties the slot.
    slot = add(std::move(look), {.anchor = {0, 0}});
    showLook();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showLook();
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    showLook();
}

void MenuItem::showLook() {
    // Without a pressed look the normal one stays up during a press.
    const Node* shown = pressed_ && pressedLook_ ? pressedLook_ : normal_;
    for (Node* look : {normal_, pressedLook_}) {
        if (look) look->setVisible(look == shown);
    }
}

void MenuItem::activate() {
    // A copy, because the callback may replace itself.
    if (const Callback callback = callback_; callback && enabled_) callback();
}

Menu::Menu(const std::vector<Ref<MenuItem>>& items) {
    setCascadesOpacity(true);
    setCascadesTint(true);
    setTouchOptions({.priority = kMenuTouchPriority, .swallows = true, .oneFinger = true});
    setTouchEnabled(true);
    for (const Ref<MenuItem>& item : items) add(item);
}

Ref<Menu> Menu::of(Ref<MenuItem> item) {
    return make<Menu>(std::vector{std::move(item)});
}

MenuItem* Menu::itemAt(Vec2 point) const {
    if (!enabled_ || !isShown()) return nullptr;
    MenuItem* frontmost = nullptr;
    for (const Ref<Node>& child : children()) {
        auto* item = child->as<MenuItem>();
        if (item && item->isVisible() && item->isEnabled() &&
            Rect(Vec2{}, item->size()).contains(item->toLocal(point))) {
            // Children come in drawing order, so the last match wins: of two overlapping items
            // with z 0 and 1, the second.
            frontmost = item;
        }
    }
    return frontmost;
}

void Menu::press(MenuItem* item) {
    // Moves within one item stop here, so setPressed runs only on a change.
    if (item == pressed_) return;
    if (pressed_) pressed_->setPressed(false);
    pressed_ = item;
    if (pressed_) pressed_->setPressed(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    press(itemAt(touch.position));
    // With no item under the finger the touch is not claimed.
    return pressed_;
}

void Menu::onTouchMoved(const Touch& touch) {
    press(itemAt(touch.position));
}

// An item that was removed, hidden or disabled under the finger does not fire.
void Menu::onTouchEnded(const Touch&) {
    // Held here because press clears the member, and the callback may drop the item's other
    // references.
    const Ref<MenuItem> item = pressed_;
    press(nullptr);
    if (item && enabled_ && item->parent() == this && item->isShown()) item->activate();
}

}  // namespace engine
