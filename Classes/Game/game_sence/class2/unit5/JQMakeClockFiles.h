// The clock game's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::jqMakeClock {

inline constexpr GameFiles kFiles{.folder = "jq_clock/", .pictures = "image/", .clips = "voice/"};

inline constexpr const char* kSheets[] = {"ClockImage.plist", "ClockImage2.plist", "ClockImage3.plist",
                                          "ClockImage4.plist"};
inline constexpr const char* kBackground = "h34_bg0.png";
inline constexpr const char* kPartSparkles = "h34_zhongbiao_list.plist";
// The bubbles of the lion's question and of the animal's answer.
inline constexpr const char* kQuestionBubble = "res/PublicImage/h24_kuang01.png";
inline constexpr const char* kAnswerBubble = "res/PublicImage/h24_kuang02.png";

// Frames. The parts of the machine.
inline constexpr const char* kBigGear = "h34_gear1.png";
inline constexpr const char* kSmallGear = "h34_gear2.png";
inline constexpr const char* kLowerBattery = "h34_battery2.png";
inline constexpr const char* kUpperBattery = "h34_battery1.png";
// The pictures of the four faces, four to a face from 1; some have a variant ("a", "b").
inline std::string clockFrame(int number, std::string_view variant = "") {
    return fmt::format("h34_clock_{:04}{}.png", number, variant);
}
// A number of the face, and its place.
inline std::string numberFrame(int number) {
    return fmt::format("h34_number_{:04}.png", number);
}
inline constexpr const char* kAnyNumber = "h34_number_*";
inline std::string numberSlotFrame(int number) {
    return fmt::format("h34_numshadow_{:04}.png", number);
}
// A hand of the face: the hour hands have the odd numbers.
inline std::string needleFrame(int number) {
    return fmt::format("h34_needle_{:04}.png", number);
}
// The dashed line that the hour hand is turned to, one for each face.
inline std::string lineFrame(auto number) {
    return fmt::format("h34_line{}.png", number);
}

// The music of the machine, and of the clock.
inline constexpr const char* kMachineMusic = "h34_bgaudio1.mp3";
inline constexpr const char* kClockMusic = "h34_bgaudio2.mp3";
inline constexpr const char* kWhat = "h34_what.mp3";
inline constexpr const char* kDrag = "h34_drag.mp3";
inline constexpr const char* kMake = "h34_make.mp3";
inline constexpr const char* kNumbersFall = "h34_number2.mp3";
inline constexpr const char* kWhatTime = "h34_whattime.mp3";
inline constexpr const char* kBigGearIn = "h34_dachilun.mp3";
inline constexpr const char* kSmallGearIn = "h34_xiaochilun.mp3";
inline constexpr const char* kBatteryIn = "h34_dianchi.mp3";
inline constexpr const char* kMachineTurns = "h34_xuanzhuan.mp3";
inline constexpr const char* kFaceMounted = "h34_biaopan.wav";
inline constexpr const char* kNumberPlaced = "h34_number1.wav";
inline constexpr const char* kHandsOn = "h34_zhizhen.wav";
inline constexpr const char* kTurningHand = "h34_bodongzhizhen.mp3";
inline constexpr const char* kHandOnLine = "h34_zhizhenxuxian.mp3";
// Praise for a part in place, and for a finished clock.
inline constexpr const char* kPraises[] = {"h34_great.mp3",    "h34_welldone.mp3", "h34_awesome.mp3",
                                           "h34_perfect.mp3",  "h34_good.mp3",     "h34_verygood.mp3",
                                           "h34_fantastic.mp3"};
inline constexpr const char* kClockPraises[] = {"h34_beautiful.mp3", "h34_pretty.mp3", "h34_cool.mp3",
                                                "h34_nice.mp3"};
// A number's word ("one" and so on), in the game's own clips.
inline std::string numberWord(std::string_view word) {
    return fmt::format("pub_unit3_{}_audio1.mp3", word);
}
// What the rabbit or the mouse says of an hour ("rabbit", "ten"); one file has a space in its name.
inline std::string timeClip(std::string_view animal, std::string_view hour, bool spaced = false) {
    return fmt::format("h34_{}_{}{}.mp3", animal, hour, spaced ? " " : "");
}

}  // namespace game::jqMakeClock
