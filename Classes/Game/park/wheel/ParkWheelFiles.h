// The park wheel's files, named once for the wheel, its cards, its backdrops and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::wheel {

inline constexpr GameFiles kFiles{.shelf = Shelf::Pack, .folder = "res/rotate/", .pictures = ""};
// The park's own sounds, shared with its games.
inline constexpr GameFiles kParkSounds{.shelf = Shelf::Pack, .folder = "res/PublicAudio/", .clips = ""};

// ---- The wheel ----
inline constexpr const char* kLeftFlag = "qi_zuo.png";
inline constexpr const char* kRightFlag = "qi_you.png";
inline constexpr const char* kTitle = "youxileyuan.png";
// The phone's strip that joins the title to the edge.
inline constexpr const char* kTitleExtension = "yanChang.png";
inline constexpr const char* kClouds[] = {"yun1.png", "yun2.png", "yun2.png"};
inline constexpr const char* kAnyCloud = "yun*.png";

inline constexpr const char* kMusic = "park_bg.mp3";
inline constexpr const char* kTitleSound = "park_leyuanqizi.mp3";
inline constexpr const char* kHandsSound = "park_jubanzi.mp3";
inline constexpr const char* kLegsSound = "park_jiaoluo.mp3";
inline constexpr const char* kShakeSound = "park_duosuo.mp3";
inline constexpr const char* kSpringSound = "park_gunback.mp3";
inline constexpr const char* kEnterSound = "park_ingame.mp3";
inline constexpr const char* kBackSound = "pubclick2.mp3";

// ---- A card ----
inline constexpr const char* kFace = "kuang_lian.png";
inline constexpr const char* kHands = "kuang_shou.png";
inline constexpr const char* kLegs = "kuang_tui.png";

// ---- Files of the pack's root ----
inline constexpr const char* kTabletBack[] = {"fanhui1.png", "fanhui2.png"};
inline constexpr const char* kPhoneBack[] = {"phone_my_fanhui_1.png", "phone_my_fanhui_2.png"};
// A card's veil until its game is downloaded, and the ring that shows the download.
inline constexpr const char* kVeil = "parkMengBan.png";
inline constexpr const char* kRingBase = "chengQuan.png";
inline constexpr const char* kRingHolder = "heiQuan2.png";
inline constexpr const char* kRing = "heiQuan.png";
inline constexpr const char* kDownloadIcon = "xiazai.png";
// The prompt about the network.
inline constexpr const char* kPromptPanel = "tixing_bg2.png";
inline constexpr const char* kPromptClose = "Z-guanbiniu.png";
inline constexpr const char* kPromptButton[] = {"huangniu_new1.png", "huangniu_new2.png"};

}  // namespace game::wheel
