// What the stages of the spelling game share: the tags of its sprites, its places and its motions.
#pragma once

#include "Game/publicClass/PhysicsStage.h"
#include "common/NinePointScene.h"

namespace game::potatoSpell {

inline constexpr int kPotatoTag = 200, kPaperTag = 201, kBackgroundTag = 10000;
inline constexpr int kLetterTag = 1;  // on a piece, and the hint in a hole
inline constexpr int kPieceTagBase = 20, kHoleTagBase = 60, kHoleMatchesPieceBy = 40;
inline constexpr int kPlacedPieceTag = 100, kFilledHoleTag = 101;
inline constexpr int kLimbCount = 4;
inline constexpr int kDraggedZ = 100;
inline constexpr Vec2 kLetterAt{210, 280};
inline constexpr float kPotatoRaise = 52;
inline const b2Vec2 kGravity{0, -40};
inline constexpr float kHangMetres = 4;                // a dragged piece hangs 128 points above the finger
inline constexpr int kAdornmentWithOtherLeg = 3;       // the fifth limb then takes the fourth one's place
inline constexpr int kPotatoItem = 4, kPaperItem = 5;  // of "bg"

// The object file's points, kept at their distance from the window's centre or its bottom.
inline Vec2 fromCentre(Vec2 point) {
    return NinePointScene::isbackNinePoint(NinePointScene::kCentre, point.x, point.y);
}
inline Vec2 fromBottom(Vec2 point) {
    return NinePointScene::isbackNinePoint(NinePointScene::kBottom, point.x, point.y);
}

inline Colour letterColour(int objectSet) {
    return objectSet == 2 ? Colour{205, 78, 24} : Colour{216, 151, 43};
}

// A limb swings between two angles for ever.
inline Action swinging(float seconds, float from, float to, bool eased) {
    const auto turn = [&](float degrees) {
        return eased ? engine::eased(ease::sineIn, rotateTo(seconds, degrees)) : rotateTo(seconds, degrees);
    };
    return forever(sequence(turn(from), turn(to)));
}

}  // namespace game::potatoSpell
