/*
 * Turns a point given relative to one of nine anchors into a position on the screen, for the main
 * or the portrait design.
 */
#include "common/NinePointScene.h"

#include "common/PersonalApi.h"

namespace game::NinePointScene {
namespace {

Vec2 anchored(int anchor, Vec2 point, Size design) {
    // Indexed by Anchor, so the order must match that enum.
    constexpr Pin kPins[] = {Pin::TopLeft, Pin::Top,        Pin::TopRight, Pin::Left,       Pin::Centre,
                             Pin::Right,   Pin::BottomLeft, Pin::Bottom,   Pin::BottomRight};
    // Must come before the lookup, as data files may hold any number.
    if (anchor < kTopLeft || anchor > kBottomRight) return {};
    // Measured from the right edge: x = 100 becomes width - 100.
    if (anchor == kTopMirrored) point.x = design.width - point.x;
    return pinned(point, design, kPins[anchor]);
}

}  // namespace

Vec2 isbackNinePoint(int anchor, float x, float y) {
    return anchored(anchor, {x, y}, kMainDesign);
}

Vec2 isbackIponePoint(int anchor, float x, float y) {
    debugLog("isbackIponePoint---{:f},{:f}", windowSize().width, windowSize().height);
    const Vec2 point = anchored(anchor, {x, y}, kPortraitDesign);
    debugLog("最终坐标--isbackIponePoint---{:f},{:f}", point.x, point.y);
    return point;
}

}  // namespace game::NinePointScene
