// The zoo's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::zoo {

inline constexpr GameFiles kFiles{.folder = "qd_zoo/"};

// Each a sheet and a batch of its texture, by the name before ".plist".
inline constexpr const char* kSheets[] = {"h8_zooImages", "h8_image2", "h8_image1", "h8_image3", "h8_box"};
inline constexpr const char* kBackdrop = "h8_bg.png";
inline constexpr const char* kGlow = "h8_guang.png";
// The heads and boxes, the foods, the droppings and each animal's three foods.
inline constexpr const char* kScene = "h8_zooScene.plist";

// ---- Frames ----
inline constexpr const char* kHeadBoard = "h8_mb_1.png";
inline constexpr const char* kFoodBoard = "h8_mb_2.png";
inline constexpr const char* kBox = "h8_mx.png";
inline constexpr const char* kHand = "h8_shou.png";
// The crate, closed and then opened a little more at each tap.
inline std::string crateFrame(int opened) {
    return fmt::format("h8_xz_{:04}.png", opened);
}
inline constexpr const char* kAnyCrate = "h8_xz_000*";
inline constexpr const char* kBucket = "h8_tong2.png";
inline constexpr const char* kBrush = "h8_st_0001.png";
inline constexpr const char* kSweepingBrush = "h8_st_0002.png";
inline constexpr const char* kAnyFood = "h8_sw_00*";
// An animal's droppings, by its number.
inline std::string droppingFrame(auto animal) {
    return fmt::format("h8_fb_{}.png", animal);
}
// An animal's own frames, and those of it with its droppings, by its key.
inline std::string anyAnimalFrame(std::string_view key) {
    return fmt::format("h8_{}_000*", key);
}
inline std::string anyDungFrame(std::string_view key) {
    return fmt::format("h8_{}s_000*", key);
}

// ---- Clips ----
inline constexpr const char* kMusic = "h8bg.mp3";
inline constexpr const char* kSurroundings = "h8environment.mp3";
inline constexpr const char* kBoardDown = "h8wooddown.mp3";
// The mascot's welcome, and its help to pick a box and to open the crate.
inline constexpr const char* kWelcome = "h8_n1.mp3";
inline constexpr const char* kPickHelp = "h8_n2.mp3";
inline constexpr const char* kCrateHelp = "h8_n3.mp3";
inline constexpr const char* kClick = "h8click1.mp3";
inline constexpr const char* kBoxDown = "h8boxdown.mp3";
inline constexpr const char* kBoxMoves = "h8boxmove.mp3";
inline constexpr const char* kCrateTapped = "h8clickbox.mp3";
inline constexpr const char* kTurnEnds = "h8end.mp3";
inline constexpr const char* kHappy = "h8happy.mp3";
inline constexpr const char* kHealth = "h8health.wav";
inline constexpr const char* kVictory = "h8victory.mp3";
inline constexpr const char* kPoo = "h8poo.wav";
inline constexpr const char* kSweepHelp = "l5u2_man_help.mp3";
inline constexpr const char* kDislike = "h8dislike.mp3";
inline constexpr const char* kBrushTaken = "h8click.wav";
inline constexpr const char* kIntoTheBucket = "h8rubish.wav";
// What is said of an animal, by its number: its sentence, the prompt to feed it, and the mascot's lines as
// its crate opens and as it is fed.
inline std::string sentenceClip(auto animal) {
    return fmt::format("h8_juzi_{}.mp3", animal);
}
inline std::string feedPrompt(auto animal) {
    return fmt::format("h8_n4_{}.mp3", animal);
}
inline std::string crateOpened(auto animal) {
    return fmt::format("l5u2_man_{}c.mp3", animal);
}
inline std::string fed(auto animal) {
    return fmt::format("l5u2_man_{}f.mp3", animal);
}
inline std::string likes(auto animal, int which) {
    return fmt::format("h8_{}_like{}.mp3", animal, which);
}
inline std::string thanks(auto animal) {
    return fmt::format("h8_{}_thank1.mp3", animal);
}

}  // namespace game::zoo
