// The amusement park's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::kursaal {

inline constexpr GameFiles kFiles{.shelf = Shelf::Park, .folder = "kursaal/"};

inline constexpr const char* kSheets[] = {"h18_kursaalmonkey.plist", "h18_kursaalImages.plist",
                                          "h18_kursaalmonkey2.plist"};
inline constexpr const char* kBackdrop = "h18bg.png";
inline constexpr const char* kGrass = "h18grass.png";
inline constexpr const char* kHouse = "h18house.png";
inline constexpr const char* kFence = "h18fence.png";
// The horns' places, below the screen.
inline constexpr const char* kHorns = "h18_kursaal.plist";
inline constexpr const char* kBox = "h18box.png";
// The sparks over a right box's picture, from the pack's public pictures.
inline constexpr const char* kSparks = "res/PublicImage/xiao.plist";
// A horn, from closed (1) to popped (4).
inline std::string hornFrame(int step) {
    return fmt::format("h18horn{:04}.png", step);
}

inline constexpr const char* kMusic = "h18bg.mp3";
inline constexpr const char* kCreak = "h18monkey.mp3";
inline constexpr const char* kBow = "h18bow.mp3";
inline constexpr const char* kNo = "h18no.mp3";
inline constexpr const char* kYes = "h18yes.mp3";
inline constexpr const char* kYesAgain = "h18yes2.mp3";

}  // namespace game::kursaal
