/*
 * Makes the scroll view its own delegate, so that each reported move places the followers anew.
 */
#include "Game/publicClass/ScrollStrip.h"

namespace game {

ScrollStrip::ScrollStrip(Size viewSize, Size contentSize, Direction along) : PagingScrollView(viewSize) {
    direction = along;
    delegate = this;
    setContentSize(contentSize);
    setTouchEnabled(false);
}

void ScrollStrip::reSetLeftThing() {
    const bool upright = direction == Direction::Vertical;
    // The offset loses its fraction: at -10.7 it counts as -10, and a home of 100 with stretch 2
    // and besides 5 lands at 185.
    const float offset = std::trunc(upright ? contentOffset().y : contentOffset().x);
    for (const auto& [node, home, besides] : followers_) {
        const float along = (home + offset) * stretch + besides;
        upright ? node->setY(along) : node->setX(along);
    }
}

}  // namespace game
