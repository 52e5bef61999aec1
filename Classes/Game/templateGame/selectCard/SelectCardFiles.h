// The word-card game's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::selectCard {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "selectCard/"};

// Where each round's cards come from: a dictionary of levels, each of units, each of the closed and the open
// frame.
inline constexpr const char* kLooks = "modelSelect.plist";
inline constexpr const char* kSheets[] = {"selectCardAtlas1.plist", "selectCardAtlas2.plist"};
inline constexpr const char* kBackdrop = "h22_bg.png";
inline constexpr const char* kHand = "shou.png";
inline constexpr const char* kSparkle = "h22dianji1.plist";
inline constexpr const char* kWordBoard = "pub_Word_board1.png";

inline constexpr const char* kCardsIn = "h22tanchu1.wav";
inline constexpr const char* kCardsOut = "h22tanchu2.wav";
inline constexpr const char* kRight = "h22zhengque.mp3";
inline constexpr const char* kWrong = "s65aoh.mp3";
// What a container sounds like as it opens, unless its frames name another.
inline constexpr const char* kOpening = "h22lalian.mp3";

}  // namespace game::selectCard
