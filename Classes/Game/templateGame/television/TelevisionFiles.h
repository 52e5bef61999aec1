// The television game's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::television {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "Television/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"tvImage.plist", "electricWave.plist", "bg_List.plist"};
inline constexpr const char* kRoom = "h7_k_0001.png";
inline constexpr const char* kSoundButton = "h7_buttonSound.png";
inline constexpr const char* kSoundIcon = "h7_buttonSound2.png";
inline constexpr const char* kRemote = "h7_y_0001.png";
inline constexpr const char* kStars = "star.plist";
// The screen's cover, closed (1) to open (4), and the crackle of a wrong answer ("hua_0001.png" and on).
inline constexpr const char* kClosedCover = "h7_b_0001.png";
inline constexpr const char* kOpenCover = "h7_b_0004.png";
inline constexpr const char* kCoverFrames = "h7_b_000{}.png";
inline constexpr const char* kCrackle = "hua_000";

inline constexpr const char* kMusic = "h7_bg.mp3";
inline constexpr const char* kRightClip = "h7_right.mp3";
inline constexpr const char* kWrongClip = "h7_wrong.mp3";
inline constexpr const char* kRemotesUp = "h7_yaokongqichuxian.mp3";
inline constexpr const char* kRemotesDown = "h7_yaokongqiluoxia.mp3";
inline constexpr const char* kOff = "h7_guanbi.wav";

}  // namespace game::television
