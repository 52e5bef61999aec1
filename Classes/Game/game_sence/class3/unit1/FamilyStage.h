// What the family photo's stages share: the figures' size and tags, the fixed places and the moves.
#pragma once

#include "Game/publicClass/AnimatePacker.h"
#include "Prelude.h"

namespace game::qelFamily {

// A member's item, with its figure at the bottom centre.
inline constexpr Size kFigure{349, 319};
inline constexpr int kFigureTag = 59795;
inline constexpr int kCrossTag = 59792;
inline constexpr int kWobbleTag = 59796;
inline constexpr int kRopeGuide = 45038;
inline constexpr int kDragGuide = 45041;
inline constexpr int kLastGrade = 4;
inline constexpr const char* kGuideTimer = "guide";

inline h45_AnimatePacker& packs() {
    return *Singleton<h45_AnimatePacker>::getInstance();
}

inline Vec2 narratorLeft() {
    return {15 + 174.5f, 130};
}
inline Vec2 narratorRight() {
    return {windowSize().width - 274.5f, 25};
}
inline Vec2 offLeft(float y) {
    return {-184.5f, y};
}
inline Vec2 offRight(float y) {
    return {windowSize().width + 184.5f, y};
}

// Rocks to and fro, for a member that rolls.
Action wobble();
// Three hops of a third of the way each.
Action hops(Vec2 from, Vec2 to, const std::function<void()>& eachHop);

}  // namespace game::qelFamily
