// The word duels' files, named once for the duels and their test. Each duel has a folder of its own, with the
// same subfolders and names in both; a name carries its subfolder.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::wordDuel {

inline constexpr GameFiles kFirstFiles{
    .shelf = Shelf::Pack, .folder = "res/game_dancidatiaozhan/", .pictures = "", .clips = ""};
inline constexpr GameFiles kSecondFiles{
    .shelf = Shelf::Pack, .folder = "res/game_paternity/", .pictures = "", .clips = ""};

// The two sheets of every frame below but the issue's, and the photo heads' sheet.
inline constexpr const char* kBasicSheet = "jiChuUI/jiChu.plist";
inline constexpr const char* kEndSheet = "jiChuUI/jieShu.plist";
inline constexpr const char* kHeadSheet = "res/doubleItem/image/speakDoubleIphoneFrame.plist";

inline constexpr const char* kBackdrop = "beiJing/bg.png";
inline constexpr const char* kCrossPlate = "jiChuUI/shizipan.png";
// A frame in the first duel; the second draws the picture of the same name.
inline constexpr const char* kPause = "fZanTing.png";
inline constexpr const char* kPausePicture = "jiChuUI/fZanTing.png";
// The menu's buttons, and the texts below them.
inline constexpr const char* kReplay = "jiChuUI/home2.png";
inline constexpr const char* kHome = "jiChuUI/home3.png";
inline constexpr const char* kResume = "jiChuUI/home4.png";
inline constexpr const char* kShare = "jiChuUI/home5.png";
inline constexpr const char* kReplayText = "jiChuUI/home2_zi.png";
inline constexpr const char* kHomeText = "jiChuUI/home3_zi.png";
inline constexpr const char* kResumeText = "jiChuUI/home4_zi.png";
inline constexpr const char* kShareText = "jiChuUI/home5_zi.png";
// The second duel's bursts: a stage won, and the end.
inline constexpr const char* kStageBurst = "jiChuUI/pisa_mian_ok.plist";
inline constexpr const char* kWinBurst = "jiChuUI/pisa_win.plist";
// The course's own, from the resource root.
inline constexpr const char* kRightBurst = "res/PublicImage/pub_par_right.plist";

inline constexpr const char* kReadyMusic = "beiJingMusic/zhunbei.mp3";
inline constexpr const char* kBoardMusic = "beiJingMusic/fBgMusic.mp3";
// Something slides in; a side is ready; the countdown's ticks, and its end.
inline constexpr const char* kSlide = "readyEffect/mHuaDongMusic.mp3";
inline constexpr const char* kParentReady = "readyEffect/bu1ZhunBeiMusic.mp3";
inline constexpr const char* kChildReady = "readyEffect/bu2ZhunBeiMusic.mp3";
inline constexpr const char* kTick = "readyEffect/dang.mp3";
inline constexpr const char* kGo = "readyEffect/d_ang.mp3";
// A turn: a wrong plate, a side that scores, a won word, a turn that runs out, a stage won.
inline constexpr const char* kWrongPlate = "jiChuEffect/fCuoWuMusic.mp3";
inline constexpr const char* kParentScores = "jiChuEffect/fFenBuBu.mp3";
inline constexpr const char* kChildScores = "jiChuEffect/fLanBuBu.mp3";
inline constexpr const char* kGood = "jiChuEffect/fGoodMusic.mp3";
inline constexpr const char* kWon = "jiChuEffect/fFDJMusic.mp3";
inline constexpr const char* kTimeUp = "jiChuEffect/fTime0.mp3";
inline constexpr const char* kTimeUpToo = "jiChuEffect/fTime2_2.mp3";
inline constexpr const char* kStageWon = "jiChuEffect/zuoDeHaoMusic.mp3";
// The end: the last word, a result shown, a character comes in; a tie, the winner and the loser.
inline constexpr const char* kEnd = "jiChuEffect/shengli.mp3";
inline constexpr const char* kResult = "jiChuEffect/buttonMusic.mp3";
inline constexpr const char* kCharacterIn = "jiChuEffect/jinglingtanM.mp3";
inline constexpr const char* kTie = "endEffect/pingshouM.mp3";
inline constexpr const char* kWinner = "endEffect/xiaoM.mp3";
inline constexpr const char* kLoser = "endEffect/kuM.mp3";

// ---- Frames ----

// The ready screen: its bar, a character by its number from 1, the heads' frames on the characters and the
// boards, and a side's sign, blinking and tapped.
inline constexpr const char* kBar = "baitiao.png";
std::string readyCharacter(auto number) {
    return fmt::format("mKuang{}.png", number);
}
inline constexpr const char* kParentHead = "mBuBu01.png";
inline constexpr const char* kChildHead = "mBuBu02.png";
inline constexpr const char* kSign = "ready1.png";
inline constexpr const char* kSignLit = "ready2.png";
inline constexpr const char* kSignTapped = "ready3.png";

// The board.
inline constexpr const char* kBoard = "banzi.png";
inline constexpr const char* kPlate = "panzi.png";
inline constexpr const char* kTimer = "jindutiao.png";
inline constexpr const char* kSpeaker = "laba1.png";
inline constexpr const char* kSpeakerOn = "laba2.png";
// The second duel's quarter pieces on the cross plate.
inline constexpr const char* kQuarter = "guard.png";

// The end: the menu's panel, the heads' frames on the characters, the results.
inline constexpr const char* kPanel = "home1.png";
inline constexpr const char* kParentEndHead = "tou1.png";
inline constexpr const char* kChildEndHead = "tou2.png";
inline constexpr const char* kWin = "j_win.png";
inline constexpr const char* kLose = "j_lose.png";
// A frame of a character's celebrating or moping, as "j_cat_right_0001.png".
inline std::string characterFrame(const char* character, bool won, int frame) {
    return fmt::format("j_{}_{}_{:04}.png", character, won ? "right" : "wrong", frame);
}

inline constexpr const char* kTitleFont = "FZY4JW--GB1-0";
inline constexpr const char* kScoreFont = "Arial Rounded Bold";
inline constexpr const char* kFloatFont = "Arial-BoldMT";

// ---- The issue's files, in its own folder ----

inline constexpr const char* kWordList = "ziFuDuan.txt";
inline constexpr const char* kIssueSheet = "yuanSu.plist";
// Word 1 to 6: its voice, its picture in colour and in grey.
std::string wordVoice(auto word) {
    return fmt::format("sheng{}.mp3", word);
}
std::string wordPicture(auto word) {
    return fmt::format("cai{}.png", word);
}
std::string greyPicture(auto word) {
    return fmt::format("hui{}.png", word);
}

}  // namespace game::wordDuel
