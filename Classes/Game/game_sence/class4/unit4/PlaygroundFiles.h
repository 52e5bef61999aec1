// The playground's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelPlayground {

inline constexpr GameFiles kFiles{.folder = "Qel_Playground/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"uiThings.plist",
                                          "h41ImageList.plist",
                                          "h41ImageList2.plist",
                                          "h41_shengli.plist",
                                          "qel_Playground_Sentence.plist",
                                          "bg_List.plist"};
// The backdrop in its layers; the second carries the bulbs.
inline std::string backdropFrame(int layer) {
    return fmt::format("c4u4_BG_{}.png", layer);
}
inline constexpr const char* kBackdropFront = "c4u4_BG_3.png";
inline constexpr const char* kBulbFrames = "c4u4_bulb_{}.png";
inline std::string bulbFrame(int lit) {
    return fmt::format(kBulbFrames, lit);
}
inline std::string deskFrame(auto desk) {
    return fmt::format("c4u4_desk_{}.png", desk);
}
// A question's picture at the top, and the picture of its answer, which the desks carry too.
inline std::string questionFrame(auto question) {
    return fmt::format("c4u4_{}_1.png", question);
}
inline std::string answerFrame(int question) {
    return fmt::format("c4u4_{}_0.png", question);
}
// The mascot's sentence of a question.
inline std::string sentenceFrame(int question) {
    return fmt::format("i4_u4_sentence_{}.png", question);
}
inline constexpr const char* kAnySentenceFrame = "i4_u4_sentence_*.png";
// The girl's question of a she and a he.
inline constexpr const char* kAskingFrames[] = {"i4_u4_sdoing_juzi.png", "i4_u4_hdoing_juzi.png"};
inline constexpr const char* kAnyAskingFrame = "i4_u4_?doing_juzi.png";
inline constexpr const char* kAskingBubble = "res/PublicImage/h24_kuang02.png";
inline constexpr const char* kAnsweringBubble = "res/PublicImage/h24_kuang02a.png";
inline constexpr const char* kWordBoard = "pub_Word_board2.png";
inline constexpr const char* kMascot = "h41_tivok_0001.png";
inline constexpr const char* kMascotFrames = "h41_tivok_{:04}.png";
inline constexpr const char* kMascotIdle = "h41_tivok_0002.png";
inline constexpr const char* kGirl = "h41_girl_0001.png";
inline constexpr const char* kGirlFrames = "h41_girl_{:04}.png";
inline constexpr const char* kGirlIdle = "h41_girl_0002.png";
// A character behind a desk ('A', 'B' or 'C') at rest, happy or hit, and the flash of a hit.
inline std::string roleFrames(char letter, std::string_view kind) {
    return fmt::format("h41_monster{}_{}{{:04}}.png", letter, kind);
}
inline std::string roleFrame(char letter, std::string_view kind, int number) {
    return fmt::format(fmt::runtime(roleFrames(letter, kind)), number);
}
inline constexpr const char* kHitFlash = "h41_hit_0001.png";
inline constexpr const char* kHitFlashFrames = "h41_hit_{:04}.png";

// The activity of each question, by its number; up to 5 a she does it, above 5 a he.
inline constexpr const char* kWords[] = {"cycling", "boxing",  "sailing",  "swimming", "jumping", "running",
                                         "boxing",  "sailing", "swimming", "running",  "cycling"};
inline std::string wordFrame(std::string_view word) {
    return fmt::format("l4_u4_{}_word.png", word);
}
// An activity's word, among the unit's words.
inline std::string wordClip(std::string_view word) {
    return fmt::format("pub_l4u4_{}_audio1.mp3", word);
}

inline constexpr const char* kMusic = "h41_bgaudio.mp3";
inline constexpr const char* kPicturesIn = "h41_xuanxiang.wav";
inline constexpr const char* kCheer = "h41_huanhu.mp3";
inline constexpr const char* kHit = "h41_da.mp3";
inline constexpr const char* kWelcome = "l4u4_girl_welcome.mp3";
inline constexpr const char* kOk = "l4u4_tivok_ok.mp3";
// The girl bids the child look, in one of two ways, and asks what she or he is doing.
inline constexpr const char* kLooks[] = {"l4u4_girl_look.mp3", "l4u4_gir_guess.mp3"};
inline constexpr const char* kWhatsDoing[] = {"l4u4_girl_whatshe.mp3", "l4u4_girl_whathe.mp3"};
inline constexpr const char* kAnyWhatsDoing = "l4u4_girl_what*.mp3";
// The mascot's answer to a question, and the girl's praise and sorrow.
inline std::string answerClip(auto question) {
    return fmt::format("l4u4_tivok_{}.mp3", question);
}
inline std::string rightClip(int which) {
    return fmt::format("l4u4_gir_right_{}.mp3", which);
}
inline std::string wrongClip(int which) {
    return fmt::format("l4u4_gir_wrong_{}.mp3", which);
}

}  // namespace game::qelPlayground
