// A shelf that the child swipes. The things on it belong to the game's layer, where they can be picked up and
// are not clipped, and follow the scroll view from there.
#pragma once

#include "common/PagingScrollView.h"

namespace game {

class ScrollStrip : public PagingScrollView, private PagingScrollViewDelegate {
public:
    // It takes no touches until they are switched on.
    ScrollStrip(Size viewSize, Size contentSize, Direction along);

    // `home` is the node's x (its y on an upright strip) at offset 0, stretched with the window; `besides` is
    // a distance from there that is not, such as a place within a drawer that keeps its size. The other
    // coordinate is left alone.
    void follow(Ref<Node> node, float home, float besides = 0) {
        followers_.push_back({std::move(node), home, besides});
    }
    // Puts every follower in its place. Each scroll does this.
    void reSetLeftThing();

    // The window's units to one of the strip's.
    float stretch = 1;

private:
    struct Follower {
        Ref<Node> node;
        float home;
        float besides;
    };

    void scrollViewMoved(PagingScrollView&) override { reSetLeftThing(); }

    std::vector<Follower> followers_;
};

}  // namespace game
