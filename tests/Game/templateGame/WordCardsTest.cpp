/*
 * Checks the card game in two ways: by playing it on a device, and by dealing rounds straight from
 * CreatAnswer and comparing them with the full list of deals allowed. In play a card is right when
 * its picture name equals that of the hand; card() finds such a card or a wrong one, and kPlayer
 * taps the right one while isAsking holds. In the dealing tests words are numbers from 0, and
 * cards are sorted so that the order in which they lie does not matter.
 */
#include "Game/templateGame/selectCard/CardRounds.h"
#include "Game/templateGame/selectCard/VXM_NuvSelectCard.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::selectCard;

bool isAsking(Device& device) {
    const auto* game = device.first<VXM_NuvSelectCard>();
    return game && game->isTouchEnabled();
}

void waitForQuestion(Device& device) {
    device.waitUntil([&] { return isAsking(device); }, "the hand's question");
}

// A card that holds the hand's picture, or one that does not.
VXCardSprite* card(Device& device, bool right) {
    // The hand must be on the screen, for its name is read without a null check. Two cards may
    // both be right, as when 4, 4 and 5 are dealt and 4 is asked; the first one found is given.
    for (const auto& candidate : device.all<VXCardSprite>()) {
        if ((candidate->pictureName() == device.first<VXSelectCardTivko>()->pictureName()) == right)
            return candidate;
    }
    return nullptr;
}

const Player kPlayer("word-cards", [](Device& device) {
    if (isAsking(device)) device.tap(card(device, true));
});

using WordCards = OnBothDisplays;
ON_BOTH_DISPLAYS(WordCards);

TEST_P(WordCards, NineRoundsWithOneWrongEndInOneReport) {
    Device device(GetParam());
    device.startStep(1, 2, StepKind::WordCards);
    device.wait(1);
    device.shot("reading");

    waitForQuestion(device);
    device.shot("asking");
    device.tap(card(device, false));
    // The right card turns over within 1.1 s of the wrong tap.
    device.wait(1.1);
    EXPECT_FALSE(card(device, true)->isClosed()) << "a wrong tap reveals the right card";

    // The wrong tap has used up its round, so eight of the nine are left to be answered right.
    kPlayer.playToEnd(device);
    device.wait(5);
    device.shot("reward");
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    EXPECT_EQ(device.timesHeard(kRight), 8);
    EXPECT_THAT(device.reports(), ElementsAre("1 2 2 0 0 0"));
}

TEST(WordCardsRules, TheSizeOfTheDictionaryDecidesTheRounds) {
    // Eight words give 11 rounds, and twelve give no more than that; seven give a single round.
    for (auto [words, rounds] : {std::pair{8, 11}, {12, 11}, {7, 1}}) {
        Device device;
        // One word is erased at most, so the file may have no more than one word above the count.
        // Missing words are added under new keys, such as extra8 when there are eight, each with
        // the first word's entry.
        device.editPropertyList("l5_unit2Info.plist", [count = words](Value& dictionary) {
            if (count < dictionary.size()) dictionary.erase(std::string(dictionary.keys().back()));
            while (dictionary.size() < count)
                dictionary.set(fmt::format("extra{}", dictionary.size()), dictionary.at(0));
        });
        device.startStep(5, 2, StepKind::WordCards);
        kPlayer.playToEnd(device);
        EXPECT_EQ(device.timesHeard(kRight), rounds) << words << " words";
    }
}

// A deal as the cards' words, sorted, and the hand's word.
using Deal = std::pair<std::vector<int>, int>;

// The deals of `cards` with one more card of each word in `extras`, all asking for `target`.
std::set<Deal> withOneOf(std::vector<int> cards, std::vector<int> extras, int target) {
    // For example, withOneOf({4, 5}, {0, 1}, 4) gives the deals 0, 4, 5 and 1, 4, 5, both asking
    // for 4. The test sorts the cards it is dealt in the same way, so equal hands compare equal.
    std::set<Deal> deals;
    for (int extra : extras) {
        std::vector<int> dealt = cards;
        dealt.push_back(extra);
        std::ranges::sort(dealt);
        deals.insert({dealt, target});
    }
    return deals;
}

// The first set is taken by value, so the caller's own is left as it was.
std::set<Deal> both(std::set<Deal> one, const std::set<Deal>& other) {
    one.insert(other.begin(), other.end());
    return one;
}

struct RoundCase {
    int words;
    int round;
    std::set<Deal> deals;  // every one that may come, and no other
    Dealing dealing = Dealing::InPlay;
};

// Round 1 is tested twice for each number of words, at set-up and in play; without the suffix two
// cases would have the same name, which GoogleTest refuses.
std::string nameOf(const RoundCase& c) {
    return fmt::format("Words{}Round{}{}", c.words, c.round, c.dealing == Dealing::AtSetUp ? "AtSetUp" : "");
}

void PrintTo(const RoundCase& c, std::ostream* stream) {
    *stream << nameOf(c);
}

// The first round is dealt at set-up, before the size of the unit is known, so a unit of eight deals it by
// the rules of six: its second card is one of the first six words. Dealt again after the idle wait, it
// follows the rules of eight.
const std::vector<int> kFirstOtherFive{1, 2, 3, 4, 5}, kFirstFour{0, 1, 2, 3}, kFirstSix{0, 1, 2, 3, 4, 5};
const std::vector<int> kFirstOtherSeven{1, 2, 3, 4, 5, 6, 7};
// The words other than 4 and 5, the two that rounds 7 and 8 deal in any case.
const std::vector<int> kOthersOfEight{0, 1, 2, 3, 6, 7};
// Round 3 asks for 0 or 1 next to the word 2, and doubles one of the two words dealt: 0 0 2, 0 2
// 2, 1 1 2 or 1 2 2.
const std::set<Deal> kRound3 = both(both(withOneOf({0, 0}, {2}, 0), withOneOf({0, 2}, {2}, 0)),
                                    both(withOneOf({1, 1}, {2}, 1), withOneOf({1, 2}, {2}, 1)));
// The 3 is asked in either deal, whether it or the 4 comes twice.
const std::set<Deal> kRound4{{{3, 4, 4}, 3}, {{3, 3, 4}, 3}};
// The same three cards each time; 1 or 3 is asked, never 4.
const std::set<Deal> kRound6{{{1, 3, 4}, 1}, {{1, 3, 4}, 3}};

class WordCardsRounds : public TestWithParam<RoundCase> {};
INSTANTIATE_TEST_SUITE_P(
    , WordCardsRounds,
    Values(RoundCase{6, 1, withOneOf({0}, kFirstOtherFive, 0), Dealing::AtSetUp},
           RoundCase{8, 1, withOneOf({0}, kFirstOtherFive, 0), Dealing::AtSetUp},
           RoundCase{6, 1, withOneOf({0}, kFirstOtherFive, 0)},
           RoundCase{8, 1, withOneOf({0}, kFirstOtherSeven, 0)}, RoundCase{6, 2, {{{0, 1}, 1}}},
           RoundCase{8, 2, {{{0, 1}, 1}}}, RoundCase{6, 3, kRound3}, RoundCase{8, 3, kRound3},
           RoundCase{6, 4, kRound4}, RoundCase{8, 4, kRound4}, RoundCase{6, 5, {{{4, 4, 5}, 4}}},
           RoundCase{8, 5, {{{4, 4, 5}, 4}}}, RoundCase{6, 6, kRound6}, RoundCase{8, 6, kRound6},
           RoundCase{6, 7, withOneOf({4, 5}, kFirstFour, 4)},
           RoundCase{8, 7, withOneOf({4, 5}, kOthersOfEight, 4)},
           RoundCase{6, 8, withOneOf({4, 5}, kFirstFour, 5)},
           RoundCase{8, 8, withOneOf({4, 5}, kOthersOfEight, 5)},
           RoundCase{6, 9, both(withOneOf({4, 4}, kFirstFour, 4), withOneOf({5, 5}, kFirstFour, 5))},
           RoundCase{8, 9, both(withOneOf({4, 4}, {6, 7}, 4), withOneOf({5, 5}, {6, 7}, 5))},
           RoundCase{8, 10, withOneOf({6, 7}, kFirstSix, 6)},
           RoundCase{8, 11, withOneOf({6, 7}, kFirstSix, 7)}),
    [](const auto& info) { return nameOf(info.param); });

TEST_P(WordCardsRounds, DealEveryCardTheRulesAllowAndNoOther) {
    const RoundCase& c = GetParam();
    std::set<Deal> seen;
    std::set<std::vector<int>> orders;
    // The largest set expected holds eight deals, for six words in round 9. If they come about
    // equally often, each turns up some 125 times in 1000, so one that is missing points to the
    // rules and not to chance.
    for (int deal = 0; deal < 1000; ++deal) {
        const Round round = CreatAnswer(c.words, c.round, c.dealing);
        orders.insert(round.cards);
        std::vector<int> cards = round.cards;
        std::ranges::sort(cards);
        seen.insert({cards, round.target});
    }
    EXPECT_EQ(seen, c.deals);
    // Round 2 has one deal, 0 and 1, but two orders; the count is greater only if both orders
    // came.
    EXPECT_GT(orders.size(), seen.size()) << "the cards are shuffled";
}

TEST(WordCardsRules, AnIdleRoundIsDealtAgainAndTakesNoTapMeanwhile) {
    Device device;
    device.startStep(1, 1, StepKind::WordCards);
    waitForQuestion(device);
    const double asked = device.now();
    device.waitToHear(kCardsOut);
    EXPECT_NEAR(device.now() - asked, 15, 0.05);

    // The cards are on their way out, so even the right one must not count.
    device.tap(card(device, true));
    EXPECT_EQ(device.timesHeard(kRight), 0);
    kPlayer.playToEnd(device);
    // The idle round is not lost: all nine are still answered right.
    EXPECT_EQ(device.timesHeard(kRight), 9);
}

TEST(WordCardsRules, OverlappingCardsAreJudgedOnce) {
    Device device({"Narrow", 300, 768, true});
    device.startStep(1, 1, StepKind::WordCards);
    waitForQuestion(device);
    const Vec2 between{windowCentre().x, 900};
    // If the point missed a card, a single verdict would prove nothing about overlapping ones.
    for (const auto& dealt : device.all<VXCardSprite>()) ASSERT_TRUE(dealt->bounds().contains(between));
    device.tap(between);
    EXPECT_EQ(device.timesHeard(kRight) + device.timesHeard(kWrong), 1);
}

}  // namespace
}  // namespace test
