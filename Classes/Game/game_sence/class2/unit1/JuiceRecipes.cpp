/*
 * Looks up what a juice needs and what a good adds to it. Both tables are read by enum value, so
 * their rows must stay in the order of Juice and Good. A colour bit links the two halves:
 * colourBitOf gives the bit of a good, and updateColor turns a mask of such bits into a tint.
 */
#include "Game/game_sence/class2/unit1/JuiceRecipes.h"

namespace game::juiceBar {
namespace {

constexpr Recipe kRecipes[kJuiceCount] = {
    {"red", false, false, true, {296, 978}},    {"yellow", false, false, true, {590, 980}},
    {"black", true, true, false, {982, 980}},   {"brown", true, true, false, {1350, 980}},
    {"purple", false, false, true, {312, 556}}, {"white", false, true, false, {618, 556}},
    {"gray", true, true, false, {1042, 556}},   {"pink", true, true, false, {1362, 558}},
};

// Pale and liquid get the same tint alone, yet need separate bits: liquid with brown has a mix of
// its own, and pale with brown has none.
constexpr unsigned kRed = 0x01, kYellow = 0x02, kPurple = 0x04, kPale = 0x08, kLiquid = 0x10, kBrown = 0x20;

struct GoodKind {
    std::string_view word;
    unsigned colourBit;
};
// Row n - 1 belongs to good n, as the goods count from 1: kMango is 2 and reads row 1.
constexpr GoodKind kGoods[] = {
    {"tomato", kRed},       {"mango", kYellow},         {"chocolate", kBrown}, {"coffeebeans", kBrown},
    {"blueberry", kPurple}, {"grapes", kPurple},        {"litchi", kPale},     {"coconut", kPale},
    {"watermelon", kRed},   {"pineapple", kYellow},     {"", kLiquid},         {"strawberry", kRed},
    {"milk", kLiquid},      {"purplecabbage", kPurple},
};

// The last mix whose bits are all there wins.
struct Mix {
    unsigned bits;
    Colour colour;
};
// Larger mixes must stand below the smaller ones that they contain. Red, yellow and purple
// together (0x07) match three single colours and three pairs before {50, 50, 50}; were that row
// higher, a pair would win.
constexpr Mix kMixes[] = {
    {kRed, {250, 56, 61}},
    {kYellow, {254, 232, 73}},
    {kPurple, {151, 46, 233}},
    {kPale, {251, 251, 251}},
    {kLiquid, {251, 251, 251}},
    {kBrown, {117, 56, 2}},
    {kRed | kYellow, {253, 103, 32}},
    {kRed | kPurple, {197, 31, 132}},
    {kRed | kPale, {245, 120, 157}},
    {kYellow | kPurple, {156, 80, 48}},
    {kYellow | kPale, {248, 250, 190}},
    {kPurple | kPale, {232, 190, 250}},
    {kLiquid | kBrown, {156, 80, 48}},
    {kRed | kYellow | kPale, {254, 156, 61}},
    {kRed | kPurple | kPale, {251, 98, 195}},
    {kYellow | kPurple | kPale, {225, 144, 79}},
    {kRed | kYellow | kPurple, {50, 50, 50}},
    {kRed | kYellow | kPurple | kPale, {170, 170, 170}},
};

}  // namespace

const Recipe& recipeOf(Juice juice) {
    return kRecipes[int(juice)];
}

std::string wordClipOf(Good good) {
    const std::string_view word = kGoods[good - 1].word;
    return word.empty() ? "" : fmt::format("h36_goods_{}_audio.mp3", word);
}

unsigned colourBitOf(Good good) {
    return kGoods[good - 1].colourBit;
}

std::vector<Good> drawGoods(Juice juice) {
    using Group = std::vector<Good>;
    const Group red{kTomato, kStrawberry, kWatermelon}, yellow{kMango, kPineapple},
        purple{kPurpleCabbage, kGrapes}, dark{kPurpleCabbage, kBlueberry, kGrapes}, pale{kLitchi, kCoconut},
        brown{kChocolate, kCoffeeBeans}, liquid{kWater, kMilk};
    // One row for each juice, in enum order, and one good comes from each group in it. Gray has
    // four groups and so gets four goods. The groups within a row share no good, so none is drawn
    // twice.
    const std::vector<Group> menus[kJuiceCount] = {
        {red},    {yellow}, {red, yellow, dark},       {brown, liquid},
        {purple}, {pale},   {red, yellow, dark, pale}, {red, pale},
    };
    std::vector<Good> goods;
    for (const Group& group : menus[int(juice)]) goods.push_back(group[rng::freshBelow(int(group.size()))]);
    return goods;
}

void updateColor(Node& node, unsigned mask) {
    for (const auto& [bits, colour] : kMixes) {
        // There is no early exit, as a later match must overwrite an earlier one. Mask 0x03 is
        // tinted red, then yellow, and ends as {253, 103, 32}.
        if ((mask & bits) == bits) node.setTint(colour);
    }
}

}  // namespace game::juiceBar
