// The conveyor belt's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::conveyorbelt {

// Its pictures, sheets and round table all lie in one folder.
inline constexpr GameFiles kFiles{
    .shelf = Shelf::Template, .folder = "JQ_conveyorbelt/", .pictures = "images/"};

// The six rows of each unit: a word, its two pictures and, in the first, the trays' frame.
inline constexpr const char* kRowTable = "LineList.plist";
inline constexpr const char* kSheets[] = {"ConveyorImage.plist", "Conveyorbelt2.plist",
                                          "Conveyorbelt1.plist"};
// The pictures of the units past the first level.
inline std::string unitSheet(int level, int unit) {
    return fmt::format("Conveyorbelt_L{}U{}.plist", level, unit);
}
inline constexpr const char* kBackdrop = "h57_bg.png";
inline constexpr const char* kStrip = "h57_conveyor_1.png";
inline constexpr const char* kBeltEnd = "h57_conveyor_2.png";
inline constexpr const char* kRollers[] = {"h57_conveyor_3.png", "h57_conveyor_4.png"};
inline constexpr const char* kBasket = "h5_new_basket.png";
// The loudspeaker of the listening round, resting, and its four frames from "laba_0001.png" on.
inline constexpr const char* kSpeaker = "laba_0001.png";
inline constexpr const char* kSpeaking = "laba_";

// A plain path, outside the game's folder.
inline constexpr const char* kMusic = "Conveyorbelt/audio/h5_bg.mp3";

}  // namespace game::conveyorbelt
