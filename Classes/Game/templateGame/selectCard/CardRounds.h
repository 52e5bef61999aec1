// Which words stand on the cards of each round of the word-card game.
#pragma once

#include <vector>

namespace game::selectCard {

// Words by their places in the unit's dictionary.
struct Round {
    std::vector<int> cards;  // in dealing order; a word may stand on two
    int target = 0;
};

constexpr int kLeastWords = 6;

// 0 for a dictionary of an odd size, which plays its first round only.
int roundCount(int wordCount);

// The deal at set-up comes before the game knows the size of its unit, so it follows the rules of six; a
// round dealt again after the child has not tapped for a while, and every later round, follows the unit's.
enum class Dealing { AtSetUp, InPlay };

// Rounds are numbered from 1, and each call draws afresh.
Round CreatAnswer(int wordCount, int round, Dealing dealing = Dealing::InPlay);
Round CreatGameType6Answer(int round);
Round CreatGameType8Answer(int round);

}  // namespace game::selectCard
