// The airport clothes game's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"
#include "Game/publicClass/StepGameKit.h"

namespace game::airportClothes {

inline constexpr GameFiles kFiles{.folder = StepGameKit::kClothesDialect.folder, .pictures = "image/"};

// Each a sheet, by the name before ".plist".
inline constexpr const char* kSheets[] = {"game_ui",      "role_pz", "rw_luo",
                                          "styleCollect", "renwu",   "Clothes_airport1"};
inline constexpr const char* kBackdrop = "airportClothesBg.png";
inline constexpr const char* kExit = "h47_exit.png";
// The effects of a press, of a good find and of the game's end.
inline constexpr const char* kPressOk = "press_ok.plist";
inline constexpr const char* kGood = "good.plist";
inline constexpr const char* kGameEnd = "game_end.plist";

// ---- Frames ----
// A traveller's frames; the two of the showing levels are "rw00" and so on.
inline constexpr const char* kAnyTraveller = "rw?_?.png";
// The figures of the showing levels: the friend of each, and the one who is not.
inline constexpr const char* kShowingFriends[] = {"rw00_0.png", "rw03_0.png"};
inline constexpr const char* kShowingStranger = "rw02_0.png";
inline constexpr const char* kFirstSkirts = "style1_qunzi_*";
// The picture of a garment that the mascot names in a search level, by its slot: top, bottom, shoes.
inline std::string anyGarmentPicture(int slot) {
    return fmt::format("ui_zb{}?.png", slot);
}

// ---- Clips ----
inline constexpr const char* kMusic = "h47_bg.mp3";
inline constexpr const char* kHelp = "h47_d_juzi_help.mp3";
inline constexpr const char* kCannotFind = "h47_d_juzi_cantfind.mp3";
inline constexpr const char* kSwearing = "h47_d_juzi_swearing.mp3";
inline constexpr const char* kWrongPerson = "h47_wrongperson.mp3";
inline constexpr const char* kRightPerson = "h47_rightperson.mp3";
inline constexpr const char* kTurnAround = "h47_turnaround.mp3";

}  // namespace game::airportClothes
