// The pyramid's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::pyramid {

inline constexpr GameFiles kFiles{.shelf = Shelf::Park, .folder = "pyramid/"};

// The sheet, and the list of the pyramid's places on it.
inline constexpr const char* kSheet = "h13pyramidImages";
inline constexpr const char* kPlaces = "h13pyramid.plist";
inline constexpr const char* kBackdrop = "h13_bj_0001.png";
inline constexpr const char* kBall = "h13_qiu_0001.png";
inline constexpr const char* kPharaoh = "falao.plist";

// A place of the pyramid, empty or built.
inline std::string outlineFrame(int slot) {
    return fmt::format("h13_xian_{:04d}.png", slot);
}
inline std::string brickFrame(int slot) {
    return fmt::format("h13_zhuan_{:04d}.png", slot);
}

inline constexpr const char* kMusic = "h13_bg.mp3";
inline constexpr const char* kHammer = "h13_hammer.mp3";
inline constexpr const char* kHeavyHammer = "h13_hammer2.mp3";
inline constexpr const char* kWrong = "h13_wrong.mp3";
inline constexpr const char* kBrick = "h13_brick.mp3";
inline constexpr const char* kClick = "h13_click.mp3";
inline constexpr const char* kRight = "h13_ok.mp3";
inline constexpr const char* kEnd = "h13_end.mp3";

}  // namespace game::pyramid
