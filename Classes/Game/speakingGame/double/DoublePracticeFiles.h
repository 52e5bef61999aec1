// The child-and-parent practice's files, named once for the four games, their score boards and their test:
// the speaking games' shared folder, the words game's sounds and the issue's own folder.
#pragma once

#include "Game/publicClass/GameKit.h"
#include "Game/speakingGame/SpeakingFiles.h"

namespace game::doublePractice {

// ---- Sounds ----

inline constexpr const char* kStar = "double_h25star.mp3";  // the turn marker comes up
inline constexpr const char* kEnd = "double_end.mp3";       // the score board opens

// ---- Pictures and sheets ----

inline constexpr const char* kScoreSheet = "speakDoubleIpadScoreLayer.plist";
// The board's rule, the crown over the better average and the plate under each.
inline constexpr const char* kShareLine = "speakPubShare_line.png";
inline constexpr const char* kCrown = "speakPubShare_hat.png";
inline constexpr const char* kPlate = "speakPubShare_sboard.png";
// Among the public pictures.
inline constexpr const char* kBoardPanel = "promptBoard/alert_board.png";
inline constexpr const char* kThemeButton = "phone_video_showPush.png";
// The unscored tablet game's buttons, by their file names alone.
inline constexpr const char* kUnscoredBack = "fanhuiniu.png";
inline constexpr const char* kUnscoredBackPressed = "fanhuiniuPast.png";
inline constexpr const char* kLearn = "xuexiniu1.png";  // opens the issue's theme
inline constexpr const char* kLearnPressed = "xuexiniu2.png";

// ---- Frames of the tablet ----

inline constexpr const char* kScoredBack = "story_backi1.png";
inline constexpr const char* kScoredBackPressed = "story_backi2.png";
inline constexpr const char* kTabletRestart = "speakIpad_lvniu1.png";
inline constexpr const char* kTabletRestartPressed = "speakIpad_lvniu2.png";
inline constexpr const char* kSeparator = "speakIpad_huixian.png";  // below each item
inline constexpr const char* kDivider = "speakIpad_shuxian.png";    // between the two columns
inline constexpr const char* kNumberFrame = "speakIpad_zhangjiekuang.png";
inline constexpr const char* kTabletMarker = "speakIpad_baiban.png";  // behind the speaker's row
// 1 ready, 2 pressed, 3 the ring, 4 waiting for the grade.
inline constexpr Numbered tabletRecordButton{"speakIpad_recordBtn{}.png"};
// 1 good, 2 fair, 3 poor or silent.
inline constexpr Numbered tabletFace{"speakIpad_face{}.png"};
// 1 ready, 2 saying the item.
inline constexpr Numbered tabletHorn{"speakIpad_laba{}.png"};

// ---- Frames of the phone ----

inline constexpr const char* kPhoneRestart = "speak_doubleUpBtn.png";
inline constexpr const char* kPhoneRestartPressed = "speak_doubleDownBtn.png";
inline constexpr const char* kBlueStripe = "speak_doubleBlueTiao.png";
inline constexpr const char* kDashedLine = "speak_doubleXuLine.png";
// The horn: its disc, which takes the taps, the waves around it and its picture.
inline constexpr const char* kHornDisc = "speak_doubleLaba.png";
inline constexpr Numbered kHornWaves{"speak_doubleLabaline{}.png"};
inline constexpr const char* kHornPicture = "speak_doubleLabaVoice.png";
inline constexpr const char* kHornSaying = "speak_doubleLabaVoiceZong.png";
inline constexpr Numbered phoneRecordButton{"speak_doubleButton{}.png"};
inline constexpr Numbered phoneFace{"speak_doubleFace{}.png"};

// ---- Both ----

inline constexpr const char* kHeadFrame = "speak_double_head1.png";  // around a head
// The mascot's other animations: prefixes of numbered frames.
inline constexpr const char* kThumbsUp = "speakDouble_anynMuzhi";
inline constexpr const char* kTalk = "speakDouble_anynSpeak";
// The board's buttons.
inline constexpr const char* kShare = "speakIpad_hongniu1.png";
inline constexpr const char* kSharePressed = "speakIpad_hongniu2.png";
inline constexpr const char* kClose = "speakIpad_shut.png";
inline constexpr const char* kRibbon = "speakIpad_hongduandai.png";

// The issue's folder, its two files and the info file's name.
std::string issuePath(int issue, std::string_view name);
inline std::string infoName(int issue) {
    return fmt::format("speakPublic_nper{}info.plist", issue);
}
std::string infoFile(int issue);
std::string frameSheet(int issue);

}  // namespace game::doublePractice
