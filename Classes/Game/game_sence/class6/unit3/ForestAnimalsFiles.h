// The forest animals' files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::forest {

inline constexpr GameFiles kFiles{.folder = "QD_ForestAnimals/"};

inline constexpr const char* kSheets[] = {"h29animal_pics1.plist", "h29animal_pics2.plist",
                                          "h29animal_pics3.plist"};
// The scenery, and where the animals hide and come out.
inline constexpr const char* kInfo = "s129InfoList.plist";
inline constexpr const char* kFlash = "s129flashOne.plist";
// The burst over a wild animal's word.
inline constexpr const char* kWordBurst = "res/PublicImage/pub_par_right.plist";
// The bubbles of what the lion and the girl say, the woodpecker's wider.
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang01a.png";
inline constexpr const char* kWideBubble = "res/PublicImage/h24_kuang03a.png";
// The logo that a found animal's card brings.
inline constexpr const char* kLogo = "res/PublicImage/logo_brown.png";
// The cards that a found animal shows on.
inline constexpr const char* kGreenCard = "h29_greenbg.png";
inline constexpr const char* kPinkCard = "h29_pinkbg.png";
// The clump of grass that stands a second time, in front of the animals.
inline constexpr const char* kFrontGrass = "h29_grasscluster_3.png";
inline constexpr const char* kGirlFrames = "h41_girl_{:04}.png";
inline constexpr const char* kLionWondering = "h29_lion_wen_{}.png";
inline constexpr const char* kQuestion = "unit15_whatsthat_juzi.png";
// What the lion says of an animal, as a sentence and as a clip.
inline std::string sentenceFrame(std::string_view animal) {
    return fmt::format("unit15_{}_juzi.png", animal);
}
inline std::string namingClip(std::string_view animal) {
    return fmt::format("h29_d_{}.mp3", animal);
}
// The animal's word, among the course's words.
inline std::string wordFrame(std::string_view animal) {
    return fmt::format("pub_unit14_{}_word.png", animal);
}
inline std::string wordClip(std::string_view animal) {
    return fmt::format("pub_unit14_{}_audio1.mp3", animal);
}

inline constexpr const char* kMusic = "s129backgroundmusic.mp3";
inline constexpr const char* kBirds = "s129birdvoice.mp3";
inline constexpr const char* kAnimalAdded = "s129addanimal.wav";
inline constexpr const char* kAnimalPointed = "s129pointanimal.wav";
inline constexpr const char* kWhatsThat = "h29_rabbit_what.mp3";
inline constexpr const char* kWin = "h29_win.wav";
// Loaded, though nothing plays them.
inline constexpr const char* kUnplayed[] = {"s129flyin.mp3", "s129flyout.mp3", "s129lionout.WAV",
                                            "s129animalout.wav"};
// The animals whose naming and word are loaded ahead.
inline constexpr const char* kNamed[] = {"bat", "bear", "fox", "lion", "panda", "snake", "tiger", "wolf"};
inline constexpr const char* kWordsLoaded[] = {"panda", "bear"};

}  // namespace game::forest
