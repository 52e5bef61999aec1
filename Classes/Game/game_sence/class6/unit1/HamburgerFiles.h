// The hamburger shop's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelHamburger {

inline constexpr GameFiles kFiles{.folder = "Qel_hamburger/", .pictures = "image/"};

// Each "<name>.plist" among the pictures; the word frames come from the unit's sheets that the base loads.
inline constexpr const char* kSheets[] = {"uiThings",
                                          "uiFoods",
                                          "uiWords",
                                          "bigFoodPng",
                                          "shizi_dengdai",
                                          "shizi_zoulu",
                                          "shizi_shuohua",
                                          "shizi_xiao",
                                          "hujiaoping_zhima",
                                          "hujiaoping_taoxin",
                                          "hujiaoping_xingxing",
                                          "bg_List"};
// A customer's sheets: its prefix and one of these, walk, talk, spicy, smile, heart and eat.
inline constexpr const char* kRoleSheets[] = {"zoulu", "shuohua", "la", "xiao", "taoxin", "chi"};
inline std::string roleSheet(std::string_view prefix, std::string_view sheet) {
    return fmt::format("{}{}.plist", prefix, sheet);
}

inline constexpr const char* kTopBar = "top_bar.png";
inline constexpr const char* kMenuBoard = "menu.png";
inline constexpr const char* kPlate = "guowan.png";
inline constexpr const char* kHand = "tip.png";
// The sparkle of a tick and of a served hamburger, and the burst when a hamburger is ready or eaten.
inline constexpr const char* kSparkle = "particle1.plist";
inline constexpr const char* kBurst = "particle2.plist";

inline constexpr const char* kBackdrop = "background.png";
// The top bar's places for the five hamburgers, and a served one.
inline constexpr const char* kBurgerSlot = "top_space.png";
inline constexpr const char* kServedBurger = "top_hum.png";
inline constexpr const char* kCounter = "zhuozi.png";
inline constexpr const char* kPlateBox = "box.png";
inline constexpr const char* kTivokIdle = "shizi_shuohua0015.png";
// The order board, and the top, the rows and the bottom of its list.
inline constexpr const char* kOrderBoard = "banzi.png";
inline constexpr const char* kListTop = "list_0.png";
inline constexpr const char* kListRow = "list_1.png";
inline constexpr const char* kListBottom = "list_2.png";
inline constexpr const char* kTick = "gou.png";
// The bubbles of the customer's order and of what the lion and a customer say, and their sentences.
inline constexpr const char* kOrderBubble = "duihua_1.png";
inline constexpr const char* kTalkBubble = "duihua_2.png";
inline constexpr const char* kGreeting = "jvzi0001.png";
inline constexpr const char* kOrder = "jvzi0002.png";
inline constexpr const char* kThanks = "jvzi0018.png";
inline constexpr const char* kBunBoard = "pub_Word_board2.png";
inline constexpr const char* kBunWord = "bread.png";

// An item as the menus and the order board show it, and as it is held and stacked on the plate.
inline constexpr int kOnMenu = 2, kHeld = 1;
inline std::string ingredientFrame(std::string_view name, auto look) {
    return fmt::format("imgDgn-{}_{}.png", name, look);
}
// A bun of a kind, 1 or 2.
inline std::string bottomBunFrame(auto kind, auto look) {
    return fmt::format("itemDgn-Hamburger-Bottom{}_{}.png", kind, look);
}
inline std::string topBunFrame(auto kind, auto look) {
    return fmt::format("itemDgn-Hamburger-Top{}_{}.png", kind, look);
}
// Any bun or ingredient.
inline std::string anyItemFrame(auto look) {
    return fmt::format("*Dgn-*_{}.png", look);
}

inline constexpr const char* kMusic = "background.mp3";
inline constexpr const char* kBell = "s134bell.wav";
inline constexpr const char* kCanIHelpYou = "s134canihelpyou.mp3";
inline constexpr const char* kWaitAMoment = "s134waitmoment.mp3";
inline constexpr const char* kHamburgerReady = "s135hamburgerready.mp3";
inline constexpr const char* kBoardRotates = "effect-boardrotate.mp3";
inline constexpr const char* kToppingShaken = "effect-item-zhima.mp3";
inline constexpr const char* kSizeChanges = "effect-changesize.mp3";
inline constexpr const char* kEating = "effect-eat.mp3";
inline constexpr const char* kHearts = "effect-item-taoxin.mp3";
inline constexpr const char* kCustomerWalk = "effcec-customerwalk.mp3";
inline constexpr const char* kTivokSteps = "effect-wabriwalk.mp3";
inline constexpr const char* kRight = "h1_right.mp3";
inline constexpr const char* kWrong = "effect-wrongback.mp3";
inline constexpr const char* kServed = "effect-afterEat.mp3";
inline constexpr const char* kAllServed = "allsuccess.mp3";
inline constexpr const char* kBunClip = "pubbread.mp3";
// What a customer says, after its voice prefix.
inline constexpr const char* kLike = "like.mp3";
inline constexpr const char* kAha = "aha.mp3";
inline constexpr const char* kWow = "wow.mp3";
inline constexpr const char* kAwesome = "awesome.mp3";
inline constexpr const char* kYummy = "yummy.mp3";
inline constexpr const char* kThankYou = "ty.mp3";
inline constexpr const char* kGood = "good.mp3";
inline constexpr const char* kVoices[] = {kLike, kAha, kWow, kAwesome, kYummy, kThankYou, kGood};

}  // namespace game::qelHamburger
