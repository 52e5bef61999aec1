// What the spoken duel's screens share: the fit to the window, placing by percentages of a parent and the
// boxes that taps are tested against.
#pragma once

#include "Game/spokenGame/SpokenDuelFiles.h"
#include "Prelude.h"
#include "common/PersonalApi.h"

namespace game::spokenGame {

// The landscape screens are laid out on 1024 x 768, the phone's on 640 x 1136. When the window is narrower
// than that, the content shrinks by k; when it is wider, the content stays in the middle and the
// backgrounds stretch by r.
struct Fit {
    float r = 1;         // the window's shape against the design's
    float k = 1;         // min(1, r)
    float W = 0;         // the content's width
    float w = 0, h = 0;  // the visible size

    static Fit tablet() { return of(4.0f / 3, 1024); }
    // The device edition's title stands the tablet's 1024 in the middle of a 1280 x 720 window, the players
    // reaching out beside it; a window narrower than that shrinks it all, so that they stay in sight.
    static Fit device() { return of(16.0f / 9, 1024); }
    static Fit phone() { return of(640.0f / 1136, 640); }
    static Fit of(float designAspect, float designWidth);
};

// Puts a node at percentages of its parent's size (of the visible size when the parent is the screen's own
// layer, which `screen` names), and adds it there.
template <class T>
Ref<T> SG_spriteSet(Node& parent, Ref<T> node, float x, float y, float scale, Vec2 anchor, bool visible,
                    int z, const Node* screen = nullptr) {
    const Size size = &parent == screen ? windowSize() : parent.size();
    node->setAnchor(anchor);
    node->setPosition({size.width * x / 100, size.height * y / 100});
    node->setVisible(visible);
    node->setScale(scale);
    return parent.add(node, {.z = z});
}

// Whether the node's box (`myWorldBoundingBox`) holds a point of the window.
inline bool hits(const Node* node, Vec2 point) {
    return node && myWorldBoundingBox(*node).contains(point);
}

// The back key and the back button of every screen of the duel.
void leaveToHost();

constexpr const char* kFont = "FZCuYuan-M03S";

}  // namespace game::spokenGame
