// Where the dark room's things stand, in the main design.
#pragma once

#include "Prelude.h"

namespace game::layout {

// What stands on the table comes up from this far below its place.
constexpr Vec2 kRise{0, 700};

constexpr Vec2 kSofa{640, 760}, kLamp{1560, 930}, kFishTank{330, 1180};
constexpr Vec2 kLion{1750, -200}, kTorch{1800, -260};
constexpr Vec2 kTable{1024, 250};
constexpr Vec2 kPlates[2] = {{650, 330}, {1400, 330}};
constexpr Vec2 kSaucers[2] = {{870, 300}, {1180, 300}};
constexpr Vec2 kSourceA{870, 380}, kSourceB{1180, 400};
// The pieces of the first food lie on the left plate, those of the second on the right one. All keep to the
// middle of the window, as the pet does.
constexpr Vec2 kPieceStep{90, 0};
constexpr Vec2 kPiecesA{560, 360}, kPiecesB{1310, 360};
constexpr Vec2 kBasin{1820, 300}, kTowel{1820, 420};
// A found pet sits down from here, and rises 500 behind the table.
constexpr Vec2 kSeat{1024, 380};
constexpr Vec2 kOverlay{1024, 470};
// Just beyond the right edge: one design width on, 230 from the left.
constexpr Vec2 kBoard{2048 + 230, 900};
constexpr Vec2 kFirstHead{110, 390};
constexpr Vec2 kTickFromHead{230, 0};

}  // namespace game::layout
