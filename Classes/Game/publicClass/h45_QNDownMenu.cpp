#include "Game/publicClass/h45_QNDownMenu.h"

namespace game {

bool h45_QNDownMenu::onTouchBegan(const Touch& touch) {
    state_ = TouchState::Began;
    point_ = touch.position;
    if (!Menu::onTouchBegan(touch)) return false;
    pressedItem()->activate();
    if (TouchLayer* layer = touchLayer()) layer->onTouchBegan(touch);
    return true;
}

void h45_QNDownMenu::onTouchMoved(const Touch& touch) {
    constexpr float kTremble = 2;
    const Vec2 moved = touch.position - touch.start;
    if (std::abs(moved.x) <= kTremble && std::abs(moved.y) <= kTremble) return;
    state_ = TouchState::Moved;
    point_ = touch.position;
    if (TouchLayer* layer = touchLayer()) layer->onTouchMoved(touch);
}

void h45_QNDownMenu::onTouchEnded(const Touch& touch) {
    state_ = TouchState::Ended;
    point_ = touch.position;
    Menu::onTouchEnded(touch);
}

void h45_QNDownMenu::onTouchCancelled(const Touch& touch) {
    Menu::onTouchCancelled(touch);
    if (TouchLayer* layer = touchLayer()) layer->onTouchCancelled(touch);
}

}  // namespace game
