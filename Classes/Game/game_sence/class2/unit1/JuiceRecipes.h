// What goes into each juice, and what colour comes out.
#pragma once

#include "Prelude.h"

namespace game::juiceBar {

// In the order of the cups' tags, which count from 1.
enum class Juice { Red, Yellow, Black, Brown, Purple, White, Gray, Pink };
constexpr int kJuiceCount = 8;

struct Recipe {
    std::string_view colour;
    bool lockedAtFirst;
    bool ticksGoods;
    // The word was learnt in level 1, so its clip is the game's and not the unit's.
    bool knownWord;
    Vec2 sentenceAt;
};
const Recipe& recipeOf(Juice juice);

// The numbers are those in the names of the frames.
enum Good {
    kTomato = 1,
    kMango,
    kChocolate,
    kCoffeeBeans,
    kBlueberry,
    kGrapes,
    kLitchi,
    kCoconut,
    kWatermelon,
    kPineapple,
    kWater,
    kStrawberry,
    kMilk,
    kPurpleCabbage,
};

// Empty for water, which is not named.
std::string wordClipOf(Good good);
unsigned colourBitOf(Good good);
// One good for each colour that the juice is mixed from.
std::vector<Good> drawGoods(Juice juice);
// Tints the node with the mix of these colour bits; none leaves it as it is.
void updateColor(Node& node, unsigned mask);

}  // namespace game::juiceBar
