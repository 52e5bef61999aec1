// The sea chests' files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::seaCatchBox {

inline constexpr GameFiles kFiles{.shelf = Shelf::Park, .folder = "seaCatchBox/"};

inline constexpr const char* kSheets[] = {"h3seaImages.plist", "h3seaImages1.plist", "h3seaImages2.plist",
                                          "h3seaImages3.plist"};
inline constexpr const char* kSky = "h3xd.png";
inline constexpr const char* kSeaBed = "h3hs.png";
// Read by its full name, whatever number the game has.
inline constexpr const char* kEndBurst = "res/parkGame/park_game_2/seaCatchBox/images/1943.plist";

// The three looks of a chest, closed and open; the end chest is the second open one.
inline constexpr const char* kClosedChests[] = {"h3bxz0001.png", "h3bxz0002.png", "h3bxz0003.png"};
inline constexpr const char* kOpenChests[] = {"h3bxz0004.png", "h3bxz0008.png", "h3bxz0012.png"};
inline constexpr const char* kEndChest = kOpenChests[1];
// What a chest shows inside: a squid ("h3wz0001.png" and on) for a wrong word, a glow for the right one.
inline constexpr const char* kSquid = "h3wz";
inline constexpr const char* kGlow = "h3_guang_";

inline constexpr const char* kMusic = "h3_bg.mp3";
inline constexpr const char* kOpen = "h3_open.mp3";
inline constexpr const char* kRight = "h3_ok.mp3";
inline constexpr const char* kWrong = "h3_wrong.mp3";
inline constexpr const char* kBurst = "h3endpar.wav";
inline constexpr const char* kEngine = "h3_submarine.mp3";
inline constexpr const char* kNet = "h3_net.mp3";
inline constexpr const char* kChestIn = "h3_in.mp3";

}  // namespace game::seaCatchBox
