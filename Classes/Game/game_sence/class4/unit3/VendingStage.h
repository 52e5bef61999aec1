// What the vending machine's stages share: its goods and prices, and the moves and squares they all use.
#pragma once

#include "Game/game_sence/class4/unit3/VendingFiles.h"

namespace game::jqVending {

struct Goods {
    const char* word;
    const char* verb;  // of the consumption clip
    bool lies;         // on its side in the outlet
};
// By goods number 1-12.
inline constexpr Goods kGoods[] = {
    {"cola", "drink", true},     {"milk", "drink", false},  {"juice", "drink", true},
    {"chocolate", "eat", false}, {"water", "drink", false}, {"juice", "drink", true},
    {"cola", "drink", true},     {"coffee", "drink", true}, {"tea", "drink", true},
    {"tea", "drink", true},      {"candy", "eat", false},   {"cookies", "eat", false}};
inline constexpr const char* kPrices[] = {"one",   "two",   "three", "four", "five",   "six",
                                          "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
inline constexpr int kTen = 200, kOne = 202;  // the five is 201
inline constexpr float kStripTop = 3666;
inline constexpr float kPurseHomeY = -192;

inline const Goods& goods(int n) {
    return kGoods[std::clamp(n, 1, 12) - 1];
}

// Grows and settles, twice or for ever.
inline Action pulse(float high, float low, int times = 0) {
    const Action once = sequence(scaleTo(0.2f, high), scaleTo(0.2f, low));
    return times ? repeat(times, once) : forever(once);
}

// The square of a slot or a price tag that takes a touch or a tag.
inline Rect pricingSquare(const Node& node) {
    return Rect{node.position() - Vec2{0.75f * node.width(), 0.5f * node.height()}, Size{300, 300}};
}

}  // namespace game::jqVending
