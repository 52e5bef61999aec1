// Where the picnic's things go on the cloth, for the files of its stages.
#pragma once

#include "Game/game_sence/class6/unit2/h46_Yecan.h"

namespace game::picnic {

// Cloth places, in the main design from the top, and the kind of tableware laid on each: the five pieces of
// the tray, then the two cups.
constexpr float kPlaceX[7] = {872, 1357, 1240, 985, 832, 1256, 1483};
constexpr float kPlaceY[7] = {739, 1106, 822, 1246, 1011, 617, 1329};
constexpr int kPlaceKind[7] = {0, 0, 1, 1, 2, 3, 3};
// Food j of the first box, and of the second, goes to these places; laid food i stands on laid piece
// kOnPlate[i].
constexpr int kBoxPlaces[2][4] = {{0, 2, 4, 5}, {1, 3, 4, 6}};
constexpr int kOnPlate[8] = {0, 2, 4, 5, 1, 3, 4, 6};
// The last of a box's four foods; laid food i is food i % 4 of box i / 4.
constexpr int kDrink = 3;

constexpr bool isDrink(int laidFood) {
    return laidFood % 4 == kDrink;
}
// The cup that a box's drink stands in.
constexpr int cupTag(int box) {
    return h46_Yecan::kLaid + 5 + box;
}

}  // namespace game::picnic
