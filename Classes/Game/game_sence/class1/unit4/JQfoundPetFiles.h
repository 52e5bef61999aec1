// The dark room's files, named once for the game and its test. What differs between the pets is in their
// table, Pets.cpp.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::jqFoundPet {

inline constexpr GameFiles kFiles{.folder = "jq_foundPet/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"foundpetImage.plist", "foundpetImage2.plist",
                                          "foundpetImage3.plist"};
inline constexpr const char* kRoom = "h19_bg1.png";
inline constexpr const char* kDarknessMask = "h19_heisezhezhao.png";
inline constexpr const char* kSofaPicture = "h19_shafa.png";
inline constexpr const char* kLampPicture = "h19_taideng.png";
inline constexpr const char* kTablePicture = "h19_zhuozi.png";
inline constexpr const char* kSmiles = "h19_xiao_list.plist";
inline constexpr const char* kBoardSparkles = "h19_banzi_list.plist";
// The bubble of what a found pet says.
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang01a.png";

// Frames. A running pet's all begin so.
inline constexpr const char* kRunningPet = "h19_dwzd_";
inline constexpr const char* kTowelFrame = "h19_maojin.png";
// The mouse's second dish, emptied.
inline constexpr const char* kEmptyDish = "h19_shu_20004.png";
// A pet's head on the board, and from 7 on the same ticked off.
inline std::string boardHead(int number) {
    return fmt::format("h19_touxiang{:04}.png", number);
}

inline constexpr const char* kMusic = "h19_bgaudio.mp3";
inline constexpr const char* kLookingFor = "h19_lookingfor.mp3";
inline constexpr const char* kHush = "h19_shi.mp3";
inline constexpr const char* kWhoIsComing = "h19_coming.mp3";
inline constexpr const char* kFound = "h19_beifaxian.mp3";
inline constexpr const char* kTableComes = "h19_canzhuo.mp3";
inline constexpr const char* kFoodComes = "h19_canpan.mp3";
inline constexpr const char* kCatDrinks = "h17_maohenai.mp3";
// The lion's reminder to wipe the mouth.
inline constexpr const char* kForget = "l1u4_tivok_forget.mp3";
inline constexpr const char* kWipe = "h19_cazui.wav";
inline constexpr const char* kTick = "h19_dagou.mp3";

}  // namespace game::jqFoundPet
