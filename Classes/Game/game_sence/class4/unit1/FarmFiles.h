// The farm's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qdFarm {

inline constexpr GameFiles kFiles{.folder = "qd_farm/"};
// The unit's folder, below which the scene file names the lion's answers.
inline constexpr GameFiles kUnitFolder{.clips = ""};

// The sheets, each also drawn as a batch.
inline constexpr const char* kSheets[] = {"farmAnimalImages1", "farmAnimalImages2", "farmLionImages"};
// The animals of the farm and what the game knows of each.
inline constexpr const char* kScene = "h10farmScene.plist";
inline constexpr const char* kBackdrop = "h10bg.png";
inline constexpr const char* kBarn = "h10house.png";
inline constexpr const char* kDoor = "h10housemen.png";
inline constexpr const char* kHand = "res/PublicImage/pub_hand.png";
inline constexpr const char* kLion = "h10LionDa0001.png";
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang01.png";
// What the bubble says while the lion asks who is inside.
inline constexpr const char* kWhoAsked = "h10duihuakuangZI.png";
inline constexpr const char* kSign = "h10banzi.png";
inline constexpr const char* kSignPrompt = "h10banziZI0001.png";
inline constexpr const char* kWindmillStand = "h10windmill_shelf.png";
inline constexpr const char* kWindmill = "h10windmill.png";
inline constexpr const char* kHaystack = "h10_ haystack.png";
inline constexpr const char* kDarkBarn = "h10_black_house.png";
inline constexpr const char* kLamp = "h10_deng.png";
inline constexpr const char* kLampLight = "h10_dengguang.png";
// The chicken's first frame, on which it does not act when tapped.
inline constexpr const char* kChicken = "h10Chicken0001.png";

// An animal by its first frame, with its call while the lion asks and the clip of its action.
struct AnimalClips {
    const char* name;
    const char* call;
    const char* action;
};
inline constexpr AnimalClips kAnimals[] = {
    {kChicken, "h10chicken.mp3", "h10chickenact.mp3"},
    {"h10Cow0001.png", "h10cow.mp3", "h10cowact.mp3"},
    {"h10Duck0001.png", "h10duck.mp3", "h10duckact.mp3"},
    {"h10Hen0001.png", "h10hen.mp3", "h10henact.mp3"},
    {"h10Pig0001.png", "h10pig.mp3", "h10pigact.mp3"},
    {"h10Sheep0001.png", "h10sheep.mp3", "h10sheepact.mp3"},
};

inline constexpr const char* kMusic = "h10bg.mp3";
// The barn shakes to one of four clips, and the lion asks in one of three ways before "who".
inline std::string shakeClip(auto which) {
    return fmt::format("h10move{}.mp3", which);
}
inline std::string askClip(auto which) {
    return fmt::format("h10d{}.mp3", which);
}
inline constexpr const char* kWho = "h10who.mp3";
inline constexpr const char* kGrass = "grass.wav";
inline constexpr const char* kPowerOn = "power_on.mp3";
inline constexpr const char* kMill = "h10mill.mp3";
// The doors open a step at each of three taps, and close.
inline std::string openClip(int tap) {
    return fmt::format("h10open{}.mp3", tap);
}
inline constexpr const char* kClose = "h10close.mp3";
// The lion names an animal, as the sample scene file names the clip.
inline std::string answerClip(std::string_view animal) {
    return fmt::format("h10answer_{}.mp3", animal);
}

}  // namespace game::qdFarm
