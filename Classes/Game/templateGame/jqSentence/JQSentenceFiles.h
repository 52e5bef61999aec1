// The sentence building's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::jqSentence {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "JQ_sentenceGame/"};
// The themes name their landscapes from the folder of all the template games.
inline constexpr GameFiles kTemplateShelf{.shelf = Shelf::Template};

inline constexpr const char* kSheets[] = {
    "JQ_sentence.plist",      "home_shizi.plist",        "dangao.plist",
    "Sentence_buchong.plist", "Sentence_buchong2.plist", "newL1U4.plist"};
// The clothes unit's pictures.
inline constexpr const char* kClothesSheet = "cloth_collect.plist";
// The sentences' pictures, among the unit's words.
inline std::string sentenceSheet(int level, int unit) {
    return fmt::format("Sentence_L{}U{}.plist", level, unit);
}
// The three themes, and the six sentences of every unit.
inline constexpr const char* kThemes = "SentenceBg.plist";
inline constexpr const char* kSentences = "LineList.plist";
// What the themes' cards and stones have in common ("i0_card.png" and on).
inline constexpr const char* kAnyCard = "i?_card.png";
inline constexpr const char* kAnyStone = "i?_shitou.png";
// The cake theme's middle ground and floor.
inline constexpr const char* kCakeHills = "i1_cake_bg_small.png";
inline constexpr const char* kCakeFloor = "i1_cake_bottom_bg.png";
// The sky theme's finished stones, by stone.
inline constexpr const char* kSkyPlanks[] = {"i1_sky_ban2.png", "i1_sky_ban3.png", "i1_sky_ban4.png",
                                             "i1_sky_ban5.png", "i1_sky_ban2.png", "i1_sky_ban2.png"};
// The sentence button, and the bubble of a sentence on one line and on two.
inline constexpr const char* kButton = "daoju_0006.png";
inline constexpr const char* kBubble = "kuang.png";
inline constexpr const char* kTallBubble = "daoju_0007.png";
// The mascot's greeting of the theme, "i0_dazhaohu_0001.png" and on.
inline constexpr const char* kGreeting = "i{}_dazhaohu_0001.png";
// Plain paths: the teaching hand, and the bubbles of the mascot's question.
inline constexpr const char* kHand = "res/PublicImage/pub_hand.png";
inline constexpr const char* kQuestionBubble = "res/PublicImage/h24_kuang02.png";
inline constexpr const char* kTallQuestionBubble = "res/PublicImage/h24_kuang03.png";
inline constexpr const char* kPlainPictures[] = {kHand, kQuestionBubble, kTallQuestionBubble};

inline constexpr const char* kMusic = "h13_bg.mp3";
inline constexpr const char* kHello = "hi.mp3";
inline constexpr const char* kCardsUp = "h18monkey.mp3";
inline constexpr const char* kRight = "h18yes2.mp3";
inline constexpr const char* kJump = "jump1.mp3";
inline constexpr const char* kWrong = "h37no.mp3";
inline constexpr const char* kNotThat = "h47_d_juzi_no.mp3";
inline constexpr const char* kCheer = "end.mp3";

}  // namespace game::jqSentence
