// The hat shuffle's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::hatGame {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "Qel_HatGame/"};

inline constexpr const char* kSheets[] = {"h16_hatpics.plist", "bg_List.plist"};
inline constexpr const char* kStage = "h16_bg1.png";
inline constexpr const char* kCurtain = "h16_bg2.png";
inline constexpr const char* kPelmet = "h16_bg3.png";
// The hats of the three stages, and what they have in common.
inline constexpr const char* kHatFrames[] = {"h16_mz_0003.png", "h16_mz_0002.png", "h16_mz_0001.png"};
inline constexpr const char* kAnyHat = "h16_mz_*";
// The burst over a right answer, from the pack's public pictures.
inline constexpr const char* kRightBurst = "res/PublicImage/pub_par_right.plist";

inline constexpr const char* kMusic = "h16_bg.mp3";
inline constexpr const char* kUp = "h16_up.wav";
inline constexpr const char* kRight = "h16_ok.mp3";
inline constexpr const char* kWrong = "h16_wrong.mp3";
// By stage.
inline constexpr const char* kDownClips[] = {"h16_down1.mp3", "h16_down2.wav", "h16_down3.wav"};
inline constexpr const char* kSwapClips[] = {"h16_change1.wav", "h16_change2.mp3", "h16_change3.mp3"};

}  // namespace game::hatGame
