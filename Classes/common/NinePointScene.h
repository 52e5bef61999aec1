// Layout by nine anchors, numbered 0-8 in reading order from the top left, as data files name them.
#pragma once

#include "Prelude.h"

namespace game::NinePointScene {

enum Anchor { kTopLeft, kTopMirrored, kTopRight, kLeft, kCentre, kRight, kBottomLeft, kBottom, kBottomRight };

// From the main design, and from the portrait one. Any other anchor gives (0, 0).
Vec2 isbackNinePoint(int anchor, float x, float y);
Vec2 isbackIponePoint(int anchor, float x, float y);

}  // namespace game::NinePointScene
