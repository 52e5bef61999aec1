// The files of the course's own screens, the loading screens and the reward, named once for them and their
// tests. They are the pack's public files, the same for every unit. The games build on these screens, so the
// screens cannot use the games' kit, and name whole paths.
#pragma once

#include "Prelude.h"

namespace game::course {

// ---- The loading screens ----

inline constexpr const char* kLoadingSheet = "res/PublicImage/functionLayer/loading.plist";
inline constexpr const char* kLoadingBackdrop = "load_bg.png";
// The letters of "loading", by their number from 1.
inline std::string letterFrame(int number) {
    return fmt::format("loading_{}.png", number);
}
inline constexpr const char* kDot = "dot.png";
inline constexpr const char* kShadow = "shodow.png";
inline constexpr const char* kMascot = "tivko.png";

// What the loading screens say as they name a step.
inline std::string prompt(std::string_view clip) {
    return fmt::format("res/PublicAudio/loading/{}", clip);
}
inline constexpr const char* kReviewPrompt = "pub_title_review.mp3";
inline constexpr const char* kStoryPrompt = "res/storybook/Every_Story.mp3.mp3";

// Which listening and which sentence game each unit plays: a dictionary of levels, each of units.
inline std::string selectionTable(std::string_view name) {
    return fmt::format("res/PublicImage/model_plist/{}", name);
}
inline constexpr const char* kListeningGames = "ModelMatch.plist";
inline constexpr const char* kSentenceGames = "SentenceMatch.plist";

// ---- The reward ----

// The mascot, loaded as a game that ends with it sets up, and what it plays.
inline constexpr const char* kRewardMascot = "res/PublicImage/functionLayer/jiesuan_wabri.ExportJson";
inline constexpr const char* kRewardLight = "sucess_bg1.png";
inline constexpr const char* kVictory = "res/PublicAudio/functionLayer/pubshengli.mp3";
inline constexpr const char* kClap = "res/PublicAudio/functionLayer/pub_d_jizhang.mp3";
inline constexpr const char* kCheer = "res/PublicAudio/functionLayer/pub_d_cheer1.mp3";

}  // namespace game::course
