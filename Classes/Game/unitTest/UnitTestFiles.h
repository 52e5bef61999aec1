// The unit test's files, named once for the test and its own test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::unitTest {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "TestScene/"};

// A unit's own files, in its folder of words: its sentences' sheet, its words' sheet and its dictionary.
std::string sentenceSheet(auto level, auto unit) {
    return fmt::format("images/Sentence_L{}U{}.plist", level, unit);
}
std::string wordSheet(auto level, auto unit) {
    return fmt::format("images/pub_l{}_unit{}.plist", level, unit);
}
std::string unitDictionary(auto level, auto unit) {
    return fmt::format("images/l{}_unit{}Info.plist", level, unit);
}

// The plan of every level, and the numbers of the letters' pictures; among the pictures.
inline constexpr const char* kTable = "TestScene.plist";
inline constexpr const char* kSheet = "TestSceneImage.plist";
inline constexpr const char* kFont = "Marker Felt";

// The bar that counts the questions off.
inline constexpr const char* kBarBack = "i8_jindutiao.png";
inline constexpr const char* kBarFill = "i8_jindutiao2.png";

// The boards, the cards and their marks.
inline constexpr const char* kWordBoard = "i8_citiaoban.png";
inline constexpr const char* kSentenceBoard = "i8_juziban2.png";
inline constexpr const char* kWordCard = "i8_citiaoban_fang.png";
inline constexpr const char* kSentenceCard = "i8_juziban3.png";
inline constexpr const char* kSpeaker = "i8_laba0002.png";
inline constexpr const char* kCross = "i8_chazi.png";
inline constexpr const char* kTick = "i8_duigou.png";

// Reading aloud.
inline constexpr const char* kMicrophone = "i8_maikefeng0001.png";
inline constexpr const char* kRecording = "i8_maikefeng0002.png";
inline constexpr const char* kRing = "i8_lvquan.png";
inline constexpr const char* kWordPictureCard = "i8_luyin_tupianban1.png";
inline constexpr const char* kSentencePictureCard = "i8_luyin_tupianban3.png";
inline constexpr const char* kHappyFace = "h37_face2.png";
inline constexpr const char* kSadFace = "h37_face3.png";

// Spelling: a letter tile, a blank, and a letter's picture and outline by its number in the table.
inline constexpr const char* kTile = "i8_danciban.png";
inline constexpr const char* kBlank = "i8_danciban_xuxian.png";
std::string letterFrame(auto number) {
    return fmt::format("i8_shuzi_{}.png", number);
}
std::string letterOutline(auto number) {
    return fmt::format("i8_shuzi_s{}.png", number);
}

// A question slides in; a take is about to start; an answer is right or wrong.
inline constexpr const char* kSlideIn = "tanchu2.wav";
inline constexpr const char* kTakeComing = "h6_wenhao2.mp3";
inline constexpr const char* kYes = "h37yes.mp3";
inline constexpr const char* kNo = "h37no.mp3";
// What the first question of a reading style says: repeat after the model, or say it unaided.
inline constexpr const char* kFollowWord = "followWord.mp3";
inline constexpr const char* kSelfWord = "selfWord.mp3";
inline constexpr const char* kFollowSentence = "followSentence.mp3";
inline constexpr const char* kSelfSentence = "selfSentence.mp3";

}  // namespace game::unitTest
