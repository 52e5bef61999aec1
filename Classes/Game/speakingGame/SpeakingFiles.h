// The speaking games' files, named once for the games and their tests: the words game's and the sentence
// game's below the template games' "record/" folder, the teacher's numbered prompts, and the folder that
// the speaking games share with the duels.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::speaking {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "record/", .pictures = "image/"};
inline constexpr GameFiles kSentenceFiles{
    .shelf = Shelf::Template, .folder = "record/", .pictures = "sentenceImg/", .clips = "sen_av/"};
inline constexpr GameFiles kPrompts{.shelf = Shelf::Template, .folder = "record/", .clips = "pubAudio/"};
// The pictures and sounds that every kind of screen shares.
inline constexpr GameFiles kPublic{
    .shelf = Shelf::Pack, .folder = "res/", .pictures = "PublicImage/", .clips = "PublicAudio/"};

// The teacher's prompts, by number.
inline constexpr Numbered promptName{"speak_PubAudio{}.mp3"};

// ---- Shared ----

inline constexpr const char* kMicrophone = "speak_pubMacFengLiang.wav";  // the microphone opens
// A white picture one pixel high, stretched into bands.
inline constexpr const char* kWhiteBand = "speak_doublewhite.png";
inline constexpr const char* kBluePanel = "speakIpad_bluebg.png";
inline constexpr const char* kTabletSheet = "speakDoubleIpadFrame.plist";
inline constexpr const char* kPhoneSheet = "speakDoubleIphoneFrame.plist";
inline constexpr const char* kPracticeMascotSheet = "Tivoks_IpadIphoneFrame.plist";
inline constexpr const char* kPhoneBack = "phone_past_back.png";  // among the public pictures
// The practice's mascot: the prefix of its smile's frames, and its rest.
inline constexpr const char* kPracticeSmile = "speakDouble_anynSmile";
inline constexpr const char* kPracticeMascot = "speakDouble_anynSmile1.png";
// The heads that stand in for the family's photos.
inline constexpr const char* kChildHead = "speak_double_head2.png";
inline constexpr const char* kParentHead = "speak_double_head3.png";

// ---- The words game's sounds: the energy bars, a picture, a score, no voice, a voice ----

inline constexpr const char* kEnergy = "speak_pubNengliang.mp3";
inline constexpr const char* kPictureShows = "speak_pubShowPicEfc.mp3";
inline constexpr const char* kScoreShows = "speak_pubShowScroe.mp3";
inline constexpr const char* kNoVoice = "speak_pubNo.mp3";
inline constexpr const char* kVoice = "speak_pubYes.mp3";

// ---- The words game's pictures ----

inline constexpr const char* kWordSheet = "h37imagesFrame.plist";
inline constexpr const char* kMascotSheet = "h37Speak100Tivoks.plist";
inline constexpr const char* kBackdrop = "h37_bg.png";
inline constexpr const char* kPanel = "h37_blackBg.png";  // behind the word
// The three loudspeakers: by the teacher, by the child, under the word.
inline constexpr Numbered loudspeaker{"h37_yinxiang{}.png"};
inline constexpr Numbered teacherFrame{"h37_teacher{}.png"};
// The mascot's animations: prefixes of numbered frames.
inline constexpr const char* kSmile = "speak100_anynSmile";
inline constexpr const char* kThumbsUp = "speak100_anynMuzhi";
inline constexpr const char* kTalk = "speak100_anynSpeak";
inline constexpr const char* kEar = "speak100_anynear";  // listens for a voice it did not hear
inline constexpr const char* kMascotFirstFrame = "speak100_anynSmile1.png";
inline constexpr const char* kSpeaker = "h37_voiceBtn5.png";  // says the word again
inline constexpr const char* kMicrophoneFrame = "h37_voiceBtn1.png";
inline constexpr const char* kRingFrame = "h37_voiceBtn2.png";
inline constexpr const char* kGlow = "h37_voiceBtn3.png";
inline constexpr const char* kStudyMark = "h37_study2.png";
inline constexpr const char* kStudyFrame = "h37_study3.png";
inline constexpr const char* kWaves = "h37bigVoice";
inline constexpr const char* kWavesStill = "h37bigVoice7.png";
inline constexpr Numbered barFrame{"h37_tiaotiao{}.png"};
inline constexpr Numbered digitFrame{"h37shuzi{}.png"};
// 1 good, 2 fair, 3 poor or silent.
inline constexpr Numbered faceFrame{"h37_face{}.png"};

// ---- The sentence game ----

inline constexpr const char* kSentenceBackdrop = "speakSen_bg.png";
inline constexpr const char* kSentenceFloor = "speakSen_sonbg.png";
inline constexpr const char* kSentenceSheet = "speakSenceFrame.plist";
inline constexpr const char* kEnlarges = "sen_pingmubig.mp3";
inline constexpr const char* kRunsIn = "sen_runin1.mp3";
inline constexpr const char* kRunsInAgain = "sen_runin2.mp3";
inline constexpr const char* kPanelShows = "sen_showMac.wav";
inline constexpr const char* kScreen = "speakSen_pingmu1.png";
inline constexpr const char* kScreenPicture = "speakSen_pingmuL_8.png";
inline constexpr const char* kScreenSpeaker = "speakSen_voiceBtn5.png";
inline constexpr const char* kWire = "speakSen_diaoxian.png";
inline constexpr const char* kPanelFrame = "speakSen_shenchubg.png";  // drops below a screen for the take
inline constexpr const char* kSentenceRing = "speakSen_voiceBtn3.png";
inline constexpr const char* kBeam = "speakSen_i5_line.png";  // from the teachers to the second set
inline constexpr const char* kSentenceWaves = "speakSen_voice";
inline constexpr Numbered sentenceTeacher{"speakSen_teacher{}.png"};
inline constexpr Numbered panelButton{"speakSen_voiceBtn{}.png"};
// The bars either side of a screen: "L" or "R", 1 to 8.
inline constexpr Numbered sentenceBar{"speakSen_pingmu{}_{}.png"};
// The unit's own sentence pictures, among its words' pictures.
inline std::string sentenceSheet(int level, int unit) {
    return fmt::format("Sentence_L{}U{}.plist", level, unit);
}

}  // namespace game::speaking
