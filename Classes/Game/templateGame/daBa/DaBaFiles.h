// Tap the sign's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::daBa {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "Qel_DaBa/"};

inline constexpr const char* kSheets[] = {"qel_DaBa.plist", "bg_List.plist"};
// The meadow behind, and the three hedges from the front row back.
inline constexpr const char* kMeadow = "i13_bg_0.png";
inline constexpr const char* kHedges[] = {"i13_bg_1.png", "i13_bg_2.png", "i13_bg_3.png"};
// A whole sign, the six frames of it breaking ("i13_paizi_0000.png" to "i13_paizi_0006.png"), and its pole.
inline constexpr const char* kSign = "i13_paizi_0000.png";
inline constexpr const char* kBreaking = "i13_paizi_000{}.png";
inline constexpr const char* kPole = "i13_paizigun.png";
inline constexpr const char* kCross = "i8_chazi.png";
// The written word of the double-decker bus, too long for a sign in the unit's own frame.
inline constexpr const char* kBusWord = "doubledeckerbus_word.png";
// The sound button, borrowed from the television game.
inline constexpr GameFiles kTelevisionFiles{
    .shelf = Shelf::Template, .folder = "Television/", .pictures = "image/"};
inline constexpr const char* kSoundButton = "h7_buttonSound.png";
inline constexpr const char* kSoundIcon = "h7_buttonSound2.png";

inline constexpr const char* kMusic = "h12_bg.mp3";
inline constexpr const char* kUp = "h12_up.mp3";
inline constexpr const char* kDown = "h12_down.mp3";
inline constexpr const char* kBroken = "h12_broken.mp3";
inline constexpr const char* kWrong = "h37no.mp3";

}  // namespace game::daBa
