// The pair-matching game's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::tivokMatch {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "tivokMatch/"};

inline constexpr const char* kShapes = "h1boxthings.plist";
inline constexpr const char* kSheet = "h1fruitsImage.plist";
// The plates' places, by level.
inline constexpr const char* kPoints = "h1pointsDic.plist";
inline constexpr const char* kBox = "h1_box.png";
// How thick the box's side walls are drawn at its outer edges, on the window.
inline constexpr float kBoxWall = 110;
inline constexpr const char* kStars = "puzzleStar.plist";
inline std::string unitSheet(int level, int unit) {
    return fmt::format("tivokMatch_L{}U{}.plist", level, unit);
}

inline constexpr const char* kMusic = "h1_bg.mp3";
inline constexpr const char* kOpen = "h1_tivokdakai.mp3";
inline constexpr const char* kClose = "h1_tivokguanbi.mp3";
inline constexpr const char* kRight = "h1_right.mp3";
inline constexpr const char* kFuse = "h1_ranshaobaozha.mp3";
inline constexpr const char* kBurst = "h1_bomb2.mp3";
// Loaded, though nothing plays them.
inline constexpr const char* kUnplayed[] = {"h1_bomb.mp3", "h1_pengzhuang1.mp3", "h1_pengzhuang2.mp3"};

}  // namespace game::tivokMatch
