// The zoo's eight animals and the plain rules about them and the scene file.
#pragma once

#include "Prelude.h"

namespace game::zoo {

struct Animal {
    const char* key;  // in frame names and in the cookbook
    const char* word;
    Vec2 place;
    Vec2 mouth;
    Vec2 bubble;
    int likeFrames;
    std::array<int, 6> happy;
};

// Numbered 1-8 in frame and clip names.
constexpr Animal kAnimals[] = {
    {"dx", "elephant", {1326, 634}, {1112, 543}, {736, 986}, 5, {1, 2, 3, 2, 3, 1}},
    {"hz", "monkey", {1474, 605}, {1424, 598}, {957, 895}, 6, {1, 2, 1, 2, 1, 1}},
    {"xiong", "bear", {1345, 714}, {1078, 619}, {739, 951}, 8, {1, 2, 3, 6, 7, 1}},
    {"cjl", "giraffe", {1436, 610}, {1263, 1068}, {871, 1288}, 6, {1, 2, 5, 6, 5, 1}},
    {"bm", "zebra", {1428, 620}, {1094, 757}, {845, 1108}, 6, {1, 2, 5, 6, 5, 1}},
    {"xm", "panda", {1387, 506}, {1337, 560}, {925, 896}, 7, {1, 2, 5, 6, 7, 1}},
    {"she", "snake", {1285, 570}, {1465, 650}, {957, 895}, 7, {1, 2, 3, 6, 2, 1}},
    {"lu", "deer", {1305, 605}, {1236, 681}, {845, 1108}, 6, {1, 2, 5, 6, 5, 1}},
};

inline std::string foodFrame(int food) {
    return fmt::format(fmt::runtime(food <= 9 ? "h8_sw_000{}.png" : "h8_sw_00{}.png"), food);
}

// The crunch that a food makes, or nothing.
std::string_view eatClip(std::string_view foodFrame);

// Whether the scene file holds six heads and boxes, the three food slots, the nine dropping spots and three
// foods for every animal. It logs what is missing.
bool isComplete(const Value& scene);

}  // namespace game::zoo
