// What the duel's stages share: the two sides, their colours and the tags of the parts they look up.
#pragma once

#include "Game/spokenGame/SpokenLook.h"

namespace game::spokenGame {

constexpr Colour kCream{255, 254, 239};
constexpr Colour kDeviceCream{255, 252, 221};
constexpr Colour kYellow{255, 224, 0};
constexpr Colour kOrange{255, 174, 71};
constexpr Colour kDeviceYellow{253, 218, 57};
constexpr Colour kDeviceOrange{253, 158, 71};
constexpr Colour kGreyHalf{173, 170, 173};
constexpr Colour kGreyBar{192, 192, 192};

// The microphone's icon inside its button, and the photo inside a head.
constexpr int kInnerIcon = 1;
constexpr int kPhoto = 1;
// The sides: the parent on the left, the child on the right.
constexpr int kParent = 0, kChild = 1;

}  // namespace game::spokenGame
