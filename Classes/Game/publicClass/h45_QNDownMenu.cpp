/*
 * Wraps the base menu's touch handling: it records the latest phase and point for others to ask
 * about, and remembers which finger holds an item.
 */
#include "Game/publicClass/h45_QNDownMenu.h"

namespace game {

bool h45_QNDownMenu::onTouchBegan(const Touch& touch) {
    state_ = TouchState::Began;
    point_ = touch.position;
    if (!Menu::onTouchBegan(touch)) return false;
    // Set before the item fires, so that its callback already finds the finger held.
    finger_ = touch.id;
    pressedItem()->activate();
    if (TouchLayer* layer = touchLayer()) layer->onTouchBegan(touch);
    return true;
}

void h45_QNDownMenu::onTouchMoved(const Touch& touch) {
    constexpr float kTremble = 2;
    const Vec2 moved = touch.position - touch.start;
    // Measured from where the touch began, so a drag that returns to within 2 units of its start
    // is not reported there.
    if (std::abs(moved.x) <= kTremble && std::abs(moved.y) <= kTremble) return;
    state_ = TouchState::Moved;
    point_ = touch.position;
    if (TouchLayer* layer = touchLayer()) layer->onTouchMoved(touch);
}

void h45_QNDownMenu::onTouchEnded(const Touch& touch) {
    state_ = TouchState::Ended;
    point_ = touch.position;
    // Let go first: during the base menu's handling holds() is already false.
    lift(touch);
    Menu::onTouchEnded(touch);
}

void h45_QNDownMenu::onTouchCancelled(const Touch& touch) {
    lift(touch);
    Menu::onTouchCancelled(touch);
    if (TouchLayer* layer = touchLayer()) layer->onTouchCancelled(touch);
}

void h45_QNDownMenu::onTouchesForgotten() {
    finger_.reset();
    Menu::onTouchesForgotten();
}

void h45_QNDownMenu::lift(const Touch& touch) {
    if (holds(touch)) finger_.reset();
}

}  // namespace game
