// The bus sequence's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::findLaw {

inline constexpr GameFiles kFiles{.shelf = Shelf::Park, .folder = "h6_findlaw/"};

inline constexpr const char* kSheet = "h6_pics.plist";
inline constexpr const char* kBackdrop = "busBG.png";
// The bus grows longer at the fifth and the ninth question.
inline constexpr const char* kBuses[] = {"h6_car1.png", "h6_car2.png", "h6_car3.png"};
inline constexpr const char* kBoard = "h6_bl.png";
inline constexpr const char* kQuestionMark = "h6_wenhao.png";
// The burst where the right picture takes the question mark's place, from the pack's public pictures.
inline constexpr const char* kRightBurst = "res/PublicImage/pub_par_right.plist";

inline constexpr const char* kMusic = "h6_bgauido.mp3";
inline constexpr const char* kClick = "h6_click.wav";
inline constexpr const char* kWrong = "h6_wrong.wav";
inline constexpr const char* kBusIn = "h6_bus1.mp3";
inline constexpr const char* kBusOut = "h6_bus2.mp3";
inline constexpr const char* kPictures = "h6_tupian.wav";
inline constexpr const char* kQuestionMarkClips[] = {"h6_wenhao1.mp3", "h6_wenhao2.mp3"};

}  // namespace game::findLaw
