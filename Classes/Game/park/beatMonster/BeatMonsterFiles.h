// The monster hunt's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::beatMonster {

inline constexpr GameFiles kFiles{.shelf = Shelf::Park, .folder = "beatMonster/"};

// The sheet, and the list of the scenery's sprites on it.
inline constexpr const char* kSheet = "h12beatmonsterimages";
inline constexpr const char* kScenery = "h12beatmonster.plist";
inline constexpr const char* kBackdrop = "h12_bg.png";
inline constexpr const char* kHammer = "h12_cz.png";
inline constexpr const char* kSparks = "xiao.plist";

inline constexpr const char* kUpFrame = "h12_guaishou0001.png";
inline constexpr const char* kDownFrame = "h12_guaishou0002.png";
inline constexpr const char* kBeatenFrame = "h12_guaishoubeat.png";
// The two frames of a monster laughing at a wrong tap: "h12_guaishouXiao1.png" and on.
inline constexpr const char* kLaughing = "h12_guaishouXiao";

inline constexpr const char* kMusic = "h12_bg.mp3";
inline constexpr const char* kUp = "h12_up.mp3";
inline constexpr const char* kDown = "h12_down.mp3";
inline constexpr const char* kRight = "h12_ok.mp3";
inline constexpr const char* kWrong = "h12_wrong.mp3";

}  // namespace game::beatMonster
