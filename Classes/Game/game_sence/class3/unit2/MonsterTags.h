// How the monster face's tags tell its pieces apart: a shelf item's tens digit is its kind and its units
// digit its variant; a piece picked from the shelf adds 100 (its right half 200), and placed on the head 500.
#pragma once

#include "Game/game_sence/class3/unit2/QelMonsterFiles.h"

namespace game::qelMonster {

inline constexpr int kVeil = 997, kFlash = 998, kBurstTag = 1998, kLeaving = 999;

inline const KindLook& look(int kind) {
    return kKinds[std::clamp(kind, 1, 6) - 1];
}
inline int kindOf(int tag) {
    return tag / 10 % 10;
}
inline bool between(int tag, int low, int high) {
    return tag >= low && tag <= high;
}
// A placed part: left or single 620-669, right 720-769.
inline bool isPlaced(int tag) {
    return between(tag, 620, 669) || between(tag, 720, 769);
}

// A frame animation of the pictures numbered in the pattern.
inline Action frames(const std::string& format, const std::vector<int>& numbers, float seconds) {
    return engine::animate(framesNumbered(format, numbers), seconds);
}

}  // namespace game::qelMonster
