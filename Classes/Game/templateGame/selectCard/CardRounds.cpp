/*
 * Picks the words of a round from fixed cases and a few random draws. CreatAnswer is the way in:
 * it chooses the six-word or eight-word rules, reorders their cards and hands on the target, which
 * is a word and not a position, so the reordering cannot upset it.
 */
#include "Game/templateGame/selectCard/CardRounds.h"

#include "common/PersonalApi.h"

namespace game::selectCard {
namespace {

bool coin() {
    return rng::fresh() & 1;
}

// Any word below `end`, except these.
int otherWord(int end, std::initializer_list<int> taken) {
    // The taken words must leave at least one below `end`, since the draw indexes this list. With
    // end 6 and 4 and 5 taken, it draws from 0 to 3.
    std::vector<int> others;
    for (int word = 0; word < end; ++word) {
        if (!std::ranges::count(taken, word)) others.push_back(word);
    }
    return others[rng::freshBelow(int(others.size()))];
}

// Rounds 1-8 are the same for six words and for eight, but for the choice of the odd one out.
Round commonRound(int round, int wordCount) {
    switch (round) {
        case 1:
            return {{0, otherWord(wordCount, {0})}, 0};
        case 2:
            return {{1, 0}, 1};
        case 3: {
            const int target = coin() ? 0 : 1;
            // The middle card repeats one of the outer two, so target 1 gives 1, 1, 2 or 1, 2, 2.
            return {{target, coin() ? target : 2, 2}, target};
        }
        case 4:
            return {{3, coin() ? 4 : 3, 4}, 3};
        case 5:
            return {{4, 4, 5}, 4};
        case 6:
            return {{1, 3, 4}, coin() ? 1 : 3};
        default:
            // Rounds 7 and 8 share this: 7 asks for word 4 and 8 for word 5.
            return {{4, 5, otherWord(wordCount, {4, 5})}, round == 7 ? 4 : 5};
    }
}

bool followsEightWordRules(int wordCount) {
    return wordCount == 8 || wordCount == 12;
}

}  // namespace

int roundCount(int wordCount) {
    return wordCount == 6 ? 9 : followsEightWordRules(wordCount) ? 11 : 0;
}

Round CreatAnswer(int wordCount, int round, Dealing dealing) {
    // Twelve words play as eight do, so words 8 to 11 are not dealt.
    const bool eight = followsEightWordRules(wordCount) && dealing == Dealing::InPlay;
    Round drawn = eight ? CreatGameType8Answer(round) : CreatGameType6Answer(round);
    return {PersonalApi::drawAll(drawn.cards, rng::freshBelow), drawn.target};
}

Round CreatGameType6Answer(int round) {
    if (round < 9) return commonRound(round, 6);
    const int doubled = coin() ? 5 : 4;
    return {{doubled, doubled, otherWord(4, {})}, doubled};
}

Round CreatGameType8Answer(int round) {
    if (round < 9) return commonRound(round, 8);
    if (round > 9) return {{6, 7, otherWord(6, {})}, round == 10 ? 6 : 7};
    const int single = coin() ? 6 : 7, doubled = coin() ? 4 : 5;
    return {{doubled, doubled, single}, doubled};
}

}  // namespace game::selectCard
