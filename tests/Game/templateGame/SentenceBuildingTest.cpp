/*
 * Plays the sentence game, in which one of three cards completes the sentence just read and is
 * dragged to the next stone. The tests learn the right card as a child would, from the sound:
 * answer() matches the sounds heard against the unit's sentence list, and card() looks for the
 * picture that it names. kPlayer drags that card whenever touch is on, and stonesDone() counts the
 * right sounds to tell how far the game has come. Since nothing is remembered between turns,
 * wrong, cancelled or hurried drags can be mixed in before kPlayer goes on.
 */
#include <ranges>

#include "Game/templateGame/jqSentence/VXM_JQSentence.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::jqSentence;

struct Unit {
    int level;
    int unit;
};

// The lists are keyed by level and unit, "L1U4" for level 1 unit 4.
Value sentencesOf(Unit unit) {
    return Value::load(kFiles.picture(kSentences))[fmt::format("L{}U{}", unit.level, unit.unit)];
}

bool isOpen(Device& device) {
    const auto* game = device.first<VXM_JQSentence>();
    return game && game->isTouchEnabled();
}

// The picture that completes the sentence read last.
std::string answer(Device& device) {
    const auto* game = device.first<VXM_JQSentence>();
    if (!game) return "";
    const Value sentences = sentencesOf({game->level, game->unit});
    // Goes backwards, so the newest sentence wins and any word or effect played after it is passed
    // over. Only the end of the name is compared, so a sound may carry a folder in front. Empty
    // until a first sentence has been read.
    for (const std::string& sound : std::views::reverse(device.sounds())) {
        for (const Value& sentence : sentences)
            if (sound.ends_with(sentence["audio"].text())) return sentence["dituo"].text();
    }
    return "";
}

// Cards that are still moving are left out; a test that wants one of those has to search kAnyCard
// itself.
std::vector<Ref<Sprite>> cards(Device& device) {
    std::vector<Ref<Sprite>> found;
    for (const auto& sprite : device.findAll(kAnyCard))
        if (sprite->isIdle()) found.push_back(sprite);
    return found;
}

// The picture is the card's first child. A card without children gives an empty name.
std::string pictureOn(const Sprite& card) {
    const auto children = card.children();
    return children.empty() ? "" : children.front()->as<Sprite>()->frameName();
}

// A card that has risen, with the answer or without.
Sprite* card(Device& device, bool right) {
    // Call this only once a sentence has been read. With an empty answer no card that shows a
    // picture would count as right, and each of them would be taken for a wrong one.
    const std::string wanted = answer(device);
    for (const auto& candidate : cards(device))
        if ((pictureOn(*candidate) == wanted) == right) return candidate;
    return nullptr;
}

Sprite* nextStone(Device& device) {
    return device.find(kAnyStone);
}

// Does nothing while touch is off, while the right card is still rising, or when no stone is left,
// so it can be repeated through the scenes between rounds.
const Player kPlayer("sentence-building", [](Device& device) {
    Sprite* right = isOpen(device) ? card(device, true) : nullptr;
    Sprite* stone = nextStone(device);
    if (right && stone) device.drag(right, stone);
});

// Counts over the whole session and never goes down, so it also gives the number of the last round
// finished.
int stonesDone(Device& device) {
    return device.timesHeard(kRight);
}

void waitForCards(Device& device) {
    // All three conditions are needed: touch on, the three cards at rest, and a sentence heard,
    // without which card() could not tell right from wrong.
    device.waitUntil([&] { return isOpen(device) && cards(device).size() == 3 && !answer(device).empty(); },
                     "the cards");
}

using Shown = std::tuple<Display, Unit>;
class SentenceBuilding : public TestWithParam<Shown> {};

// Gives names ending like "L6U5". GoogleTest accepts letters, digits and underscores in them, so
// the parts are joined without a dash or a space.
std::string nameOf(const TestParamInfo<Shown>& info) {
    const auto& [display, unit] = info.param;
    return fmt::format("{}L{}U{}", display.name, unit.level, unit.unit);
}

// Level 1 units 4 and 5 place their pictures by rules of their own; 1-1 and 6-5 ask questions, and 6-5 has
// sentences of two lines.
INSTANTIATE_TEST_SUITE_P(, SentenceBuilding,
                         Combine(Values(kTablet, kPhone),
                                 Values(Unit{1, 1}, Unit{1, 4}, Unit{1, 5}, Unit{6, 5})),
                         nameOf);

TEST_P(SentenceBuilding, SixStonesWithWrongCardsOnTheWayEndInOneReport) {
    const auto& [display, unit] = GetParam();
    Device device(display);
    device.startStep(unit.level, unit.unit, StepKind::SentenceGame);
    waitForCards(device);
    device.shot("0-start");
    std::vector<float> places;
    for (const auto& each : cards(device)) places.push_back(each->worldBounds().centre().x);
    // The device need not find the cards from left to right, and the order may change from round
    // to round. Sorted, the places can be compared one by one.
    std::ranges::sort(places);

    // A tap picks nothing up, a right card dropped far off goes back silently, and a wrong one on the stone
    // is answered by the mascot and the sentence again.
    Sprite* right = card(device, true);
    const Vec2 start = right->position();
    device.tap(right);
    device.drag(right, Vec2{windowSize().width * 0.75f, windowSize().height * 0.75f});
    EXPECT_EQ(right->position(), start);
    Sprite* wrong = card(device, false);
    const Vec2 wrongStart = wrong->position();
    // Taken before the wrong drop, which makes sounds of its own; until then the last sound is the
    // sentence.
    const std::string sentence = device.sounds().back();
    const int read = device.timesHeard(sentence);
    device.drag(wrong, nextStone(device));
    device.wait(0.3);
    device.shot("1-wrong");
    EXPECT_EQ(wrong->position(), wrongStart);
    EXPECT_EQ(device.timesHeard(kNotThat), 1);
    device.wait(1);
    // The sentence follows the mascot's answer after a pause, which is why the count is read a
    // second later.
    EXPECT_EQ(device.timesHeard(sentence), read + 1) << "read again";
    EXPECT_EQ(stonesDone(device), 0);

    for (int stone = 1; stone <= 6; ++stone) {
        waitForCards(device);
        std::vector<float> shown;
        for (const auto& each : cards(device)) shown.push_back(each->worldBounds().centre().x);
        std::ranges::sort(shown);
        // The three cards must stand in the same places in all six rounds, to within one point,
        // though the landscape moves on between them.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(shown[k], places[k], 1) << "round " << stone;
        if (stone == 4) device.shot("2-middle");
        kPlayer.playUntil(device, [&] { return stonesDone(device) == stone; });
    }
    device.wait(3);
    device.shot("3-end");
    // Finishing the last stone is not yet the end: the report must come with the reward, and not
    // before it.
    EXPECT_THAT(device.reports(), IsEmpty());
    device.waitForReward(5);
    EXPECT_EQ(device.timesHeard(kCheer), 1);
    EXPECT_EQ(device.timesHeard(kJump), 6);
    // Each sentence names its word by "type", and the file ending in _2 must have been played
    // exactly once for each.
    for (const Value& sentence : sentencesOf(unit))
        EXPECT_EQ(device.timesHeard(fmt::format("*_{}_2.mp3", sentence["type"].text())), 1)
            << "each word once";
    EXPECT_THAT(device.reports(), ElementsAre(fmt::format("{} {} 7 0 0 0", unit.level, unit.unit)));
}

// The right card was told by its place, which a card picked up while it still rose never matched.
TEST(SentenceBuildingRules, ACardCaughtRisingOrCancelledStillCounts) {
    Device device;
    device.startStep(1, 4, StepKind::SentenceGame);
    waitForCards(device);
    device.press(card(device, true));
    device.moveTo(Vec2{windowSize().width / 2, windowSize().height / 2});
    // The card is in the middle of the window when the touch is lost. That must count neither as a
    // drop nor as a mistake, and the card must be usable again.
    device.cancel();
    device.wait(0.1);
    EXPECT_EQ(device.timesHeard(kWrong), 0) << "a cancel is silent";
    kPlayer.playUntil(device, [&] { return stonesDone(device) == 1; });

    // The right card of round two is known by its tag here, because cards() does not show a card
    // that is still rising.
    constexpr int kRoundTwosRightCard = 80;
    Sprite* rising = nullptr;
    device.waitUntil(
        [&] {
            for (const auto& each : device.findAll(kAnyCard))
                if (each->tag() == kRoundTwosRightCard && !each->isIdle() && isOpen(device)) rising = each;
            return rising != nullptr;
        },
        "round 2's right card to rise");
    // A quick drag of 0.1 seconds. The card must count as right although it never reached its
    // resting place.
    device.drag(rising, nextStone(device), 0.1);
    device.wait(0.1);
    EXPECT_EQ(stonesDone(device), 2);
    kPlayer.playToEnd(device);
    EXPECT_THAT(device.reports(), SizeIs(1));
}

// The card's box must meet the stone's; near it but not on it, even the right card is wrong.
TEST(SentenceBuildingRules, TheRightCardJustBelowTheStoneIsWrong) {
    Device device;
    device.startStep(2, 2, StepKind::SentenceGame);
    waitForCards(device);
    Sprite* right = card(device, true);
    const Sprite* stone = nextStone(device);
    // Half of both heights is the distance at which the boxes touch, and 20 more keeps them apart.
    // Heights of 200 and 100 would give 150 + 20 = 170.
    const float gap = (right->height() + stone->height()) / 2 + 20;  // the boxes do not meet
    // The drop has to stay near the stone. Let go far away, a right card goes back in silence, and
    // the mascot's answer expected below would not come.
    ASSERT_LT(gap, 300);
    device.drag(right, stone->worldBounds().centre() - Vec2{0, gap});
    EXPECT_EQ(device.timesHeard(kNotThat), 1);
    EXPECT_EQ(stonesDone(device), 0);
    EXPECT_TRUE(nextStone(device)) << "the stone is not finished";
    device.wait(1.1);
    kPlayer.playUntil(device, [&] { return stonesDone(device) == 1; });
    device.wait(0.1);
    EXPECT_FALSE(device.find(fmt::format("*{}", kHand))) << "the teaching hand goes at the first right drop";
    // Looks once more after the next round has had time to begin, since the hand must not come
    // back with it.
    device.wait(3);
    EXPECT_FALSE(device.find(fmt::format("*{}", kHand)));

    // The landscape has scrolled under the back button, which stays where it was and still works.
    Sprite* back = device.find("*pub_back_1.png");
    ASSERT_TRUE(back);
    // World coordinates show where the button stands in the window, whatever has scrolled beneath
    // it.
    EXPECT_LT(back->worldBounds().centre().x, 150);
    device.tap(back);
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST(SentenceBuildingRules, AUnitOfFewerThanSixSentencesStartsNothing) {
    Device device;
    device.editPropertyList(kFiles.picture(kSentences), [](Value& lists) {
        Value list = lists["L1U1"];
        list.erase("");
        // Five sentences are one short of the six stones, the largest list that must still be
        // refused.
        Value five = Value::array();
        for (int i = 0; i < 5; ++i) five.append(list.at(i));
        lists.set("L1U1", five);
    });
    device.startStep(1, 1, StepKind::SentenceGame);
    device.wait(10);
    // The refusal is logged once, and the layer stays without cards but still lets the player
    // leave.
    EXPECT_EQ(device.timesLogged("*the sentence game needs 6 sentences*"), 1);
    EXPECT_FALSE(device.find(kAnyCard));
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The sky's stones stand smaller, and its finished ones are planks of their own.
TEST(SentenceBuildingRules, EachOfTheThreeLandscapesCanBeDrawnAndPlayed) {
    std::set<std::string> themes;
    // The seed decides the landscape, so new games are started until three different ones have
    // appeared. The limit of 39 seeds keeps the search from running on if one never does.
    for (uint32_t seed = 1; seed < 40 && themes.size() < 3; ++seed) {
        Device device(kTablet, seed);
        device.startStep(2, 2, StepKind::SentenceGame);
        waitForCards(device);
        const std::string stone = nextStone(device)->frameName();
        // The frame of the first stone tells the landscapes apart. One seen already is dropped
        // before the slow part of the test.
        if (!themes.insert(stone).second) continue;
        device.shot(stone);
        kPlayer.playUntil(device, [&] { return stonesDone(device) == 1; });
        device.wait(2);
        const std::string finished = device.first<VXM_JQSentence>()->child<Sprite>(21)->frameName();
        // The sky has a plank frame of its own. Elsewhere the finished stone keeps the first three
        // characters of the stone's name, so one beginning "i2_" becomes "i2_qiaodun.png".
        EXPECT_EQ(finished, stone == "i1_shitou.png" ? kSkyPlanks[0] : stone.substr(0, 3) + "qiaodun.png");
    }
    EXPECT_EQ(themes.size(), 3);
}

}  // namespace
}  // namespace test
