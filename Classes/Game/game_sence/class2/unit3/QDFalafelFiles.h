// The fruit salad's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qdFalafel {

inline constexpr GameFiles kFiles{.folder = "qd_falafel/"};

inline constexpr int kFruitSheets = 4;
inline std::string fruitSheet(int number) {
    return fmt::format("h33_fruitimage{}.plist", number);
}
inline constexpr const char* kBackground = "h33_bg.png";
// The bubble of the man's sentences.
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang03a.png";
// The hand that shows what to drag and where to tap.
inline constexpr const char* kHand = "res/PublicImage/pub_hand.png";
// Each fruit's word board, word and clips, the clips among the unit's words.
inline constexpr const char* kFruitInfo = "h33_falafelInfo.plist";
// The streams of honey from the spoon, and one of them, from 1.
inline constexpr int kHoneyStreams = 3;
inline std::string honeyStream(size_t number) {
    return fmt::format("h33_honey_{:04}.png", number);
}

// Frames. A fruit, by its number from 1, as a whole (1), on a plate (2) and cut (4).
inline std::string fruitFrame(auto fruit, int look) {
    return fmt::format("h33_fruits{}_{:04}.png", fruit, look);
}
// The salad in the bowl, with watermelon (1), with orange (2) or with neither (3).
inline std::string saladFrame(int which) {
    return fmt::format("h33_fruits_mass{}.png", which);
}
inline constexpr const char* kPlate = "h33_plate_0001.png";
inline constexpr const char* kBigPlate = "h33_plate_0002.png";
inline constexpr const char* kHandleUp = "h33_handle_0001.png";
inline constexpr const char* kHandleDown = "h33_handle_0002.png";
inline constexpr const char* kBowl = "h33_pail_0002.png";
inline constexpr const char* kDipper = "h33_bottle_0002.png";

inline constexpr const char* kMusic = "h33bg.mp3";
// The man's words.
inline constexpr const char* kMakeSalad = "l2u3_man_makesalad.mp3";
inline constexpr const char* kPicks[] = {"l2u3_man_pick1.mp3", "l2u3_man_pick2.mp3"};
inline constexpr const char* kHoney = "l2u3_man_honey.mp3";
inline constexpr const char* kFinished = "l2u3_man_finished.mp3";
inline constexpr const char* kDelicious = "l2u3_man_delicious.mp3";
// What he says of the fruit being cut, and after its plate is in: both by the fruit's number.
inline std::string cuttingSentence(auto fruit) {
    return fmt::format("h33_n_juzi_{}.mp3", fruit);
}
inline std::string plateSentence(auto fruit) {
    return fmt::format("h33_n2_{}.mp3", fruit);
}
inline constexpr const char* kPlateIn = "h33plate.mp3";
inline constexpr const char* kFruitTapped = "h33clickefruit.wav";
inline constexpr const char* kDrag = "h33drag.wav";
inline constexpr const char* kMachineIn = "h33machine.mp3";
inline constexpr const char* kHandIn = "h33handin.mp3";
inline constexpr const char* kPlateDragged = "h33dragplate.wav";
inline constexpr const char* kHandlePressed = "h33down.wav";
inline constexpr const char* kMachineEars = "h33machineear.wav";
inline constexpr const char* kPlateOut = "h33plateout.mp3";
inline constexpr const char* kHoneyShows = "h33falafelshow.wav";
inline constexpr const char* kBowlIn = "h33bowl.mp3";
inline constexpr const char* kSpoon = "h33spoon.wav";
inline constexpr const char* kPush = "h33push.wav";
inline constexpr const char* kHoneyOn = "h33ok.mp3";
inline constexpr const char* kSpoonOut = "h33out.wav";
inline constexpr const char* kEat = "h33eat.wav";

}  // namespace game::qdFalafel
