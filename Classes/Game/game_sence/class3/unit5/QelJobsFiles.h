// The jobs game's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelJobs {

inline constexpr GameFiles kFiles{.folder = "Qel_Jobs/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"QelJobs_uiThings.plist", "QelJobs_uiThings2.plist",
                                          "QelJobs_uiThings3.plist", "QelJobs_Sentence.plist",
                                          "bg_List.plist"};
inline constexpr const char* kPublicSheet = "res/PublicImage/pub_pics1.plist";
inline constexpr const char* kBackdrop = "c3u5_bg.png";
inline constexpr const char* kHand = "res/PublicImage/pub_hand.png";
inline constexpr const char* kMascot = "i6_wabri_damuzhi0000.png";
inline constexpr const char* kPlus = "i6_jiahao.png";
inline constexpr const char* kEquals = "i6_jianhao.png";
inline constexpr const char* kSpeaker = "i6_laba.png";
// The frames of the sum: a person and a thing, and the worker they make.
inline constexpr const char* kSummandFrame = "i6_kuang1.png";
inline constexpr const char* kWorkerFrame = "i6_kuang2.png";
inline constexpr const char* kQuestionMark = "i6_wenhao.png";
inline constexpr const char* kSentenceBoard = "i6_changfang.png";
inline constexpr const char* kWordBoard = "pub_Word_board1.png";

// A person by sex (0 a boy, 1 a girl) and variant, the thing of a job, and the person in the job.
inline std::string personFrame(int sex, int variant) {
    return fmt::format("c3u5_{}_{}.png", sex, variant);
}
inline std::string thingFrame(int job) {
    return fmt::format("c3u5_{}.png", job);
}
inline std::string workerFrame(int sex, int variant, int job) {
    return fmt::format("c3u5_{}_{}_{}.png", sex, variant, job);
}
inline std::string sentenceFrame(int sex, int job) {
    return fmt::format("l3_u5_sentence_{}_{}.png", sex, job);
}

struct Job {
    const char* name;
    const char* wordFrame;
};
inline constexpr Job kJobs[] = {{"driver", "l3_u5_driver_word.png"},  {"farmer", "l3_u5_farmer_word.png"},
                                {"nurse", "l3_u5_nurse_word.png"},    {"pilot", "l3_u5_pilot_word.png"},
                                {"teacher", "l3_u5_techer_word.png"}, {"doctor", "l3_u5_doctor_word.png"}};

inline constexpr const char* kMusic = "l3u5_yinxiao_bg.mp3";
// A picture comes up or is picked, and a question mark comes up.
inline constexpr const char* kPicture = "l3u5_yinxiao_tupian.mp3";
inline constexpr const char* kQuestion = "l3u5_yinxiao_wenhao.mp3";
inline constexpr const char* kRight = "l3u5_yinxiao_right.mp3";
inline constexpr const char* kWrong = "l3u5_yinxiao_wrong.mp3";
// The sentence of a sum ("she" or "he" and the job).
inline std::string sentenceClip(int sex, std::string_view job) {
    return fmt::format("pub_l3u5_{}{}_juzi.mp3", sex == 0 ? "s" : "h", job);
}
// A job's word, among the unit's words.
inline std::string wordClip(std::string_view job) {
    return fmt::format("pub_l3u5_{}_audio1.mp3", job);
}

}  // namespace game::qelJobs
