// The spoken duel's files, named once for its screens and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::spokenGame {

inline constexpr GameFiles kFiles{
    .shelf = Shelf::Pack, .folder = "res/spokenGame/", .pictures = "", .clips = "yinXiao/"};
// The recording games' prompts ("speak_PubAudio1.mp3" and on) and effects.
inline constexpr GameFiles kPrompts{.shelf = Shelf::Template, .folder = "record/", .clips = "pubAudio/"};
inline constexpr GameFiles kRecordEffects{.shelf = Shelf::Template, .folder = "record/"};

// An issue's own files, as the host downloads them: its list of sentences and their pictures and clips.
inline std::string issueFile(int issue, std::string_view name) {
    return fmt::format("updateRes/ti_{}/{}", issue, name);
}
inline constexpr const char* kSentences = "img/speakinfo.plist";
inline std::string sentencePicture(int issue, std::string_view name) {
    return issueFile(issue, fmt::format("img/{}", name));
}

inline std::string promptClip(int number) {
    return fmt::format("speak_PubAudio{}.mp3", number);
}
inline constexpr const char* kPictureShows = "speak_pubShowPicEfc.mp3";
inline constexpr const char* kScoreShows = "speak_pubShowScroe.mp3";
inline constexpr const char* kMicrophoneSound = "speak_pubMacFengLiang.wav";

inline constexpr const char* kHeadSheet = "speakDoubleIphoneFrame.plist";
inline constexpr const char* kTivokSheet = "Tivoks_IpadIphoneFrame.plist";
// The mascot's frames, "tivok1.png" and on.
inline constexpr const char* kMascotSheet = "spokenGame_tivokSay.plist";
inline constexpr const char* kMascotFrames = "tivok";
inline constexpr const char* kMascot = "tivok1.png";

// Files of the pack's root.
inline constexpr const char* kBack = "my_back_btn1.png";
inline constexpr const char* kBackPressed = "my_back_btn.png";

// ---- The title ----
inline constexpr const char* kTitleBackdrop = "spokenGame_bg.png";
inline constexpr const char* kTitle = "spokenGame_title.png";
inline constexpr const char* kPlay = "spokenGame_playbutton1.png";
inline constexpr const char* kPlayPressed = "spokenGame_playbutton2.png";
inline constexpr const char* kParentWalker = "spokenGame_tivok1.png";
inline constexpr const char* kChildWalker = "spokenGame_tivok2.png";
inline constexpr const char* kBubble = "spokenGame_qipao.png";
inline constexpr const char* kHello = "spokenGame_hello.png";
inline constexpr const char* kParentWalksIn = "SG_zuoJin.mp3";
inline constexpr const char* kChildWalksIn = "SG_youJin.mp3";
// Also the end's buttons.
inline constexpr const char* kStart = "SG_kaiShi.wav";

// ---- The duel ----
inline constexpr const char* kScoreBack = "spokenGame_jifen1.png";
inline constexpr const char* kScoreFilling = "spokenGame_jifen2.png";
inline constexpr const char* kParentHeadFrame = "spokenGame_tivok_tou2.png";
inline constexpr const char* kChildHeadFrame = "spokenGame_tivok_tou4.png";
inline constexpr const char* kVersus = "spokenGame_vs.png";
// The device edition's corner heads.
inline constexpr const char* kDeviceHeads[] = {"spokenGame_zup_vap_head1.png",
                                               "spokenGame_zup_vap_head2.png"};
inline constexpr const char* kBoard = "spokenGame_board.png";
inline constexpr const char* kSpeaker = "spokenGame_laba1.png";
inline constexpr const char* kWaves[] = {"spokenGame_laba2.png", "spokenGame_laba3.png",
                                         "spokenGame_laba4.png"};
inline constexpr const char* kRingBack = "spokenGame_circle1.png";
inline constexpr const char* kRing = "spokenGame_circle2.png";
// The microphone recording, waiting for a take, and at rest.
inline constexpr const char* kMicRecording = "spokenGame_recordbutton1.png";
inline constexpr const char* kMicWaiting = "spokenGame_recordbutton2.png";
inline constexpr const char* kMicResting = "spokenGame_recordbutton3.png";
inline constexpr const char* kMicIcon = "huaTongDiXia.png";
inline constexpr const char* kStar = "spokenGame_star.png";
inline constexpr const char* kTakeStarts = "SG_luYinAnXia.mp3";
inline constexpr const char* kStarRises = "SG_xingXing.wav";
inline constexpr const char* kBoardFliesOff = "SG_kaFeiZou.mp3";

// ---- The end ----
inline constexpr const char* kEndSheet = "endAction.plist";
// The results board, on the tablet and on the phone.
inline constexpr const char* kResults = "spokenGame_cj.png";
inline constexpr const char* kPhoneResults = "spokenGame_cj2.png";
inline constexpr const char* kResultsClose = "spokenGame_endX2.png";
inline constexpr const char* kLessons = "spokenGame_banAnNiu1.png";
inline constexpr const char* kLessonsPressed = "spokenGame_banAnNiu2.png";
inline constexpr const char* kPodium = "spokenGame_jt.png";
inline constexpr const char* kGlow = "spokenGame_g.png";
inline constexpr const char* kShare = "spokenGame_fx1.png";
inline constexpr const char* kSharePressed = "spokenGame_fx2.png";
inline constexpr const char* kResultsAgain = "spokenGame_cjb.png";
inline constexpr const char* kLeave = "spokenGame_endX1.png";
inline constexpr const char* kLeavePressed = kResultsClose;
inline constexpr const char* kResultsShow = "SG_tiaozhanwaijiao.mp3";
inline constexpr const char* kPodiumShows = "SG_jieShu.mp3";

// The podium's poses, 17 frames each: the parent (1) or the child (2) winning on the high step, the parent
// (3) or the child (4) on the low one.
inline std::string poseFrame(int pose, std::string_view frame) {
    return fmt::format("end_tivok{}_{}.png", pose, frame);
}

}  // namespace game::spokenGame
