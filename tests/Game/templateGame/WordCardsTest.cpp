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
    device.wait(1.1);
    EXPECT_FALSE(card(device, true)->isClosed()) << "a wrong tap reveals the right card";

    kPlayer.playToEnd(device);
    device.wait(5);
    device.shot("reward");
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    EXPECT_EQ(device.timesHeard(kRight), 8);
    EXPECT_THAT(device.reports(), ElementsAre("1 2 2 0 0 0"));
}

TEST(WordCardsRules, TheSizeOfTheDictionaryDecidesTheRounds) {
    for (auto [words, rounds] : {std::pair{8, 11}, {12, 11}, {7, 1}}) {
        Device device;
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

// The first round is dealt before the size of the unit is known: in a unit of eight its second card is still
// one of the first six words. Later rounds follow the rules of eight.
TEST(WordCardsRules, TheFirstRoundOfEightWordsFollowsTheRulesOfSix) {
    std::set<int> seconds, laterCards;
    for (int deal = 0; deal < 300; ++deal) {
        const Round first = CreatAnswer(8, 1);
        ASSERT_EQ(first.target, 0);
        ASSERT_EQ(first.cards.size(), 2u);
        seconds.insert(first.cards[0] + first.cards[1]);
        for (int card : CreatAnswer(8, 7).cards) laterCards.insert(card);
    }
    EXPECT_EQ(seconds, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(laterCards.contains(6) || laterCards.contains(7));
}

TEST(WordCardsRules, AnIdleRoundIsDealtAgainAndTakesNoTapMeanwhile) {
    Device device;
    device.startStep(1, 1, StepKind::WordCards);
    waitForQuestion(device);
    const double asked = device.now();
    device.waitToHear(kCardsOut);
    EXPECT_NEAR(device.now() - asked, 15, 0.05);

    device.tap(card(device, true));
    EXPECT_EQ(device.timesHeard(kRight), 0);
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard(kRight), 9);
}

TEST(WordCardsRules, OverlappingCardsAreJudgedOnce) {
    Device device({"Narrow", 300, 768, true});
    device.startStep(1, 1, StepKind::WordCards);
    waitForQuestion(device);
    const Vec2 between{windowCentre().x, 900};
    for (const auto& dealt : device.all<VXCardSprite>()) ASSERT_TRUE(dealt->bounds().contains(between));
    device.tap(between);
    EXPECT_EQ(device.timesHeard(kRight) + device.timesHeard(kWrong), 1);
}

}  // namespace
}  // namespace test
