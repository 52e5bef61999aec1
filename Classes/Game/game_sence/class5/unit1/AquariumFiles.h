// The aquarium's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::aquarium {

inline constexpr GameFiles kFiles{.folder = "nuv_Aquarium/"};

inline constexpr const char* kSheets[] = {"h32pics1.plist", "h32pics2.plist", "bg_List.plist"};
inline constexpr const char* kTank = "yugang1.png";
inline constexpr const char* kGlass = "yugang2.png";
inline constexpr const char* kContinue = "niou.png";
inline constexpr const char* kBubbles = "h32_shuipao_list.plist";
// Where the dirt spots lie in the tank.
inline constexpr const char* kDirtSpots = "h32posInfo.plist";
// The bubble of the narrator's sentences.
inline constexpr const char* kSentenceBubble = "res/PublicImage/h24_kuang01.png";

// ---- Frames ----
inline constexpr const char* kHand = "h32_wabrishou0002.png";
inline constexpr const char* kShelf = "h32_gezi.png";
inline constexpr const char* kBigCoral = "h32_shanhu_da1.png";
inline constexpr const char* kBigCoralSway = "h32_shanhu_da2.png";
inline constexpr const char* kSmallCoral = "h32_shanhu_xiao1.png";
inline constexpr const char* kSmallCoralSway = "h32_shanhu_xiao2.png";
inline constexpr const char* kBigStar = "h32_haixing_da.png";
inline constexpr const char* kSmallStar = "h32_haixing_xiao.png";
// Both shells, big and small, show it; the open one is shown as a shell is tapped.
inline constexpr const char* kShell = "h32_beike_da1.png";
inline constexpr const char* kOpenShell = "h32_beike_da2.png";
inline constexpr const char* kBottle = "h32_yushi.png";
inline constexpr const char* kFallingPellet = "h32_yushixiao.png";
inline constexpr const char* kCloth = "h32_qingjiebu.png";
inline constexpr const char* kClothShadow = "h32_qingjiebu_shadow.png";
inline constexpr const char* kBag = "h32_suliaodai_0001.png";
inline constexpr const char* kBagOpening = "h32_suliaodai_{:04}.png";
// A creature's frames, numbered from 1; the fish's by its kind first.
inline constexpr const char* kCrab = "h32_pangxie{:04}.png";
inline constexpr const char* kTurtle = "h32_wugui{:04}.png";
inline std::string fishFrames(int kind) {
    return fmt::format("h32_yu{}{{:04}}.png", kind);
}
inline constexpr const char* kSnail = "h32_woniu{:04}.png";
inline constexpr const char* kOctopus = "h32_wuzei{:04}.png";
// Any frame of a fish of any kind.
inline constexpr const char* kAnyFish = "h32_yu?000*";
// The frames of a creature's animation, as a pattern of its frame names.
inline std::string anyFrameOf(std::string_view frames) {
    return fmt::format("{}*", frames.substr(0, frames.find('{')));
}
inline constexpr const char* kInkBlot = "h32_wuzeimodou.png";
inline constexpr const char* kAlgae = "h32_qingtai.png";
inline constexpr const char* kDirtSpotLooks[] = {"h32_lv1.png", "h32_lv2.png"};

// ---- Clips ----
inline constexpr const char* kMusic = "h32_bgaudio.mp3";
inline constexpr const char* kHandMoves = "h32_xiaoyuansu.wav";
inline constexpr const char* kRubbing = "h32_cayugang.wav";
inline constexpr const char* kPellet = "h32_daoyushi.wav";
inline constexpr const char* kCoralOffered = "l5u1_man_coral.mp3";
inline constexpr const char* kStarOffered = "l5u1_man_star.mp3";
inline constexpr const char* kShellOffered = "l5u1_man_shell.mp3";
inline constexpr const char* kFoodGiven = "l5u1_man_feed.mp3";
inline constexpr const char* kOctopusGiven = "l5u1_man_octopus.mp3";
inline constexpr const char* kOh = "l5u1_man_oh.mp3";
inline constexpr const char* kCleanThanks[] = {"l5u1_man_clean1.mp3", "l5u1_man_clean2.mp3"};
// The narrator's sentence of "big", "small", "fast", "slow", "clean", "dirty" and "them".
inline std::string narrator(std::string_view sentence) {
    return fmt::format("h32_narrator_{}.mp3", sentence);
}
inline constexpr const char* kAnyNarrator = "h32_narrator_*";
// Loaded with the game though nothing plays them.
inline constexpr const char* kBubblePops = "h32_dianposhuipao.mp3";
inline constexpr const char* kFishSentence = "h32_narrator_fish.mp3";

}  // namespace game::aquarium
