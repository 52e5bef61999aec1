// The juice bar's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelColorfulJuice {

inline constexpr GameFiles kFiles{.folder = "Qel_ColorfulJuice/"};

inline constexpr const char* kSheets[] = {
    "h36_cups.plist", "h36_faceanimation.plist", "h36_goods.plist", "h36_sticks.plist",
    "h36_juzi.plist", "h36_pub_words.plist",     "bg_List.plist"};
// The cups on the board, the goods that each juice may take, and the sticks.
inline constexpr const char* kJuiceMenu = "h36_juiceMenuList.plist";
inline constexpr const char* kGoodsSlots = "h36_goodsPropertys.plist";
inline constexpr const char* kSticks = "h36_stickproperty.plist";
inline constexpr const char* kBoard = "h36_G_board.png";
inline constexpr const char* kLockMask = "h36_G_boardmask.png";
inline constexpr const char* kLock = "h36_lock.png";
inline constexpr const char* kGoodsPlank = "h36_Plank.png";
inline constexpr const char* kStickPlank = "h36_Plank2.png";
inline constexpr const char* kJuicer = "h36_Juicer.png";
// A good on the plank that the juice takes.
inline constexpr const char* kTick = "h36_dui.png";
inline constexpr const char* kJuiceDone = "h36_particel1.plist";
inline constexpr const char* kHappy = "h36_particel2.plist";
// The bubble of the sentence that names the juice.
inline constexpr const char* kSentenceBubble = "res/PublicImage/h24_kuang01.png";

// Frames. A cup ("h36_cup_red.png"), as the menu names them, and its mark when its juice is done.
inline std::string cupFrame(auto colour) {
    return fmt::format("h36_cup_{}.png", colour);
}
inline constexpr const char* kDoneMark = "h36_done.png";
inline constexpr const char* kHand = "h36_Hand.png";
inline constexpr const char* kBlock = "h36_Block.png";
inline constexpr const char* kKnob = "h36_Handle_liu.png";
// A good on the plank, and its shadow where it waits.
inline std::string goodFrame(auto number) {
    return fmt::format("h36_Goods{}.png", number);
}
inline std::string goodShadowFrame(auto number) {
    return fmt::format("h36_Goodsyingzi{}.png", number);
}
// A stick on its plank and in the glass; from 4 on they are straws, with a circle to hold.
inline std::string stickFrame(auto number) {
    return fmt::format("h36_Stick{}.png", number);
}
inline std::string smallStickFrame(int number) {
    return fmt::format("h36_Stick_small{}.png", number);
}
inline std::string bigStickFrame(auto number) {
    return fmt::format("h36_Stick_big{}.png", number);
}
inline constexpr const char* kCircle = "h36_Circle.png";

inline constexpr const char* kMusic = "h36_bg.mp3";
inline constexpr const char* kBoardDown = "h36_down.mp3";
inline constexpr const char* kThereIsColour = "h36_n1.mp3";
inline constexpr const char* kNowYouCan = "h36_n2.mp3";
inline constexpr const char* kStrawHint = "h36_n4.mp3";
inline constexpr const char* kEnjoyJuice = "h36_n5.mp3";
inline constexpr const char* kCupTapped = "h36_click1.mp3";
inline constexpr const char* kStepDone = "h36_stepcompli.mp3";
inline constexpr const char* kPlankMoves = "h36_wooddown.mp3";
inline constexpr const char* kCupIn = "h36_cupin.mp3";
inline constexpr const char* kDropIn = "h36_dropin.mp3";
inline constexpr const char* kIntoJuicer = "h36_juice1.mp3";
inline constexpr const char* kJuiceFlows = "h36_juice2.mp3";
inline constexpr const char* kJuicerBlinks = "h36_juicerblink.mp3";
inline constexpr const char* kHandleTurns = "h36_work2.mp3";
inline constexpr const char* kMixing = "h36_mixbar.mp3";
inline constexpr const char* kStrawIn = "h36_straw.mp3";
inline constexpr const char* kFirstSip = "h36_drink1.mp3";
inline constexpr const char* kDrinking = "h36_drink2.mp3";
inline constexpr const char* kDrunk = "h36_drinkover.mp3";
inline constexpr const char* kAhh = "h36_drink_ahh.mp3";
inline constexpr int kCheers = 3, kHappies = 5;
// One of the cheers, from 1, and of the happy sounds.
inline std::string cheers(int which) {
    return fmt::format("h36_pub_d_cheers{}.mp3", which);
}
inline std::string happy(int which) {
    return fmt::format("h36_pub_d_happy{}.mp3", which);
}
// The sentence that asks for a juice, and the one that names it when it is made.
inline std::string juiceSentence(auto colour) {
    return fmt::format("h36_juzi_{}.mp3", colour);
}
inline std::string theJuiceIs(auto colour) {
    return fmt::format("h36_n3_{}.mp3", colour);
}
// A colour's word: learnt in level 1, among the game's clips; else among the unit's words.
inline std::string knownColourWord(auto colour) {
    return fmt::format("pub_unit1_{}_audio1.mp3", colour);
}
inline std::string unitColourWord(auto colour) {
    return fmt::format("pub_unit5_{}_audio1.mp3", colour);
}

}  // namespace game::qelColorfulJuice
