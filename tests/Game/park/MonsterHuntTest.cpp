#include <ranges>

#include "Game/park/beatMonster/VXQDBeatMonsterLayer.h"
#include "support/Heard.h"
#include "support/ParkScreens.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::beatMonster;

using Monster = VXQDBeatMonsterLayer;

Monster* game(Device& device) {
    return device.first<Monster>();
}

bool isOpen(Device& device) {
    return game(device) && game(device)->isTouchEnabled();
}

// The monsters that are up, in the order that a touch tries them.
std::vector<Sprite*> monsters(Device& device) {
    std::vector<Sprite*> found;
    if (!game(device)) return found;
    for (int tag = Monster::kFirstMonsterTag; tag < Monster::kFirstMonsterTag + 3; ++tag) {
        auto* monster = game(device)->child<Sprite>(tag);
        if (monster && monster->isVisible()) found.push_back(monster);
    }
    return found;
}

Sprite* pictureOf(Sprite* monster) {
    return monster->child<Sprite>(Monster::kPictureTag);
}

bool holds(Sprite* monster, const std::string& word) {
    return pictureOf(monster)->isVisible() && pictureOf(monster)->shows(word + ".png");
}

// The middle of the picture held up by the monster with the word, or by one without it that a touch there
// reaches (no monster tried before it covers the spot).
std::optional<Vec2> spotFor(Device& device, bool right) {
    const std::string word = askedWord(device);
    const auto up = monsters(device);
    for (size_t i = 0; i < up.size(); ++i) {
        if (holds(up[i], word) != right || !pictureOf(up[i])->isVisible()) continue;
        const Vec2 spot = pictureOf(up[i])->toWorld(pictureOf(up[i])->middle());
        const bool covered = std::ranges::any_of(up | std::views::take(i), [&](Sprite* before) {
            return before->bounds().contains(game(device)->toLocal(spot));
        });
        if (!covered) return spot;
    }
    return {};
}

const Player kPlayer("monster-hunt", [](Device& device) {
    if (!isOpen(device)) return;
    if (const auto spot = spotFor(device, true)) device.tap(*spot);
});

void waitUntilOpen(Device& device) {
    device.waitUntil([&] { return isOpen(device) && !monsters(device).empty(); },
                     "the monsters to be tappable");
}

using MonsterHunt = OnBothDisplays;
ON_BOTH_DISPLAYS(MonsterHunt);

TEST_P(MonsterHunt, TenQuestionsWithOneWrongTapEndOnThreeStars) {
    Device device(GetParam());
    device.open("monster-hunt");
    const size_t callsBefore = device.host().allCalls().size();
    waitUntilOpen(device);
    device.shot("0-start");
    ASSERT_EQ(monsters(device).size(), 3);
    EXPECT_EQ(device.timesHeard(kUp), 1);
    EXPECT_EQ(device.timesHeard("audio/*_1.mp3"), 1) << "the prompt says the word";
    for (Sprite* monster : monsters(device)) EXPECT_TRUE(Device::canSee(*pictureOf(monster)));

    // A wrong monster laughs and sinks, the word shows in a bubble, and the others stay up.
    const auto wrong = spotFor(device, false);
    ASSERT_TRUE(wrong);
    device.tap(*wrong);
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    device.wait(0.3);
    EXPECT_TRUE(device.find(fmt::format("{}*", kLaughing)));
    device.shot("1-laughing");
    device.wait(0.5);
    EXPECT_TRUE(device.find("pub_Bubble.png"));
    EXPECT_EQ(monsters(device).size(), 2);
    device.wait(6);
    EXPECT_EQ(monsters(device).size(), 2) << "after a wrong tap nobody times out";

    // The right one is hammered and its word shows.
    ASSERT_TRUE(spotFor(device, true));
    device.tap(*spotFor(device, true));
    EXPECT_EQ(device.timesHeard(kRight), 1);
    device.wait(0.25);
    device.shot("2-hammer");
    EXPECT_TRUE(device.find(kBeatenFrame));
    EXPECT_TRUE(device.find("*_word.png"));
    EXPECT_EQ(device.timesHeard("audio/*_2.mp3"), 1);
    EXPECT_EQ(game(device)->score, 0) << "a question with a wrong tap does not score";
    EXPECT_EQ(game(device)->progressCount, 1);

    kPlayer.playUntil(device, [&] { return device.showsReward(); });
    device.wait(4);
    device.shot("3-reward");
    EXPECT_EQ(device.timesHeard(kRight), 10);
    EXPECT_EQ(game(device)->score, 9);
    EXPECT_EQ(game(device)->progressTotal, 10);
    EXPECT_EQ(starsShown(device), 3);
    expectAQuietWayBackToTheWheel(device, callsBefore);
}

TEST(MonsterHuntRules, AShortGameOfSixAsksInBubbles) {
    Device device;
    openShortGame(device, "monster-hunt");
    for (int question = 1; question <= 6; ++question) {
        waitUntilOpen(device);
        EXPECT_TRUE(device.find("pub_Bubble.png")) << "question " << question;
        if (question == 1) device.shot("bubble");
        kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == question; });
    }
    device.waitForReward(6);
    EXPECT_EQ(game(device)->progressTotal, 6);
    EXPECT_EQ(starsShown(device), 3);
    EXPECT_EQ(device.timesHeard(kUp), 6);
}

// Prompt, touch and time-out are each counted from the monsters' rise; a repeat's prompt and time-out from
// the repeat.
TEST(MonsterHuntRules, TheTimesOfAQuestion) {
    Device device;
    device.open("monster-hunt");
    ASSERT_EQ(device.timesHeard(kUp), 1) << "they rise as the game enters";
    const double risen = device.now();
    device.waitToHear("audio/*_1.mp3", 1);
    EXPECT_NEAR(device.now() - risen, 0.7, 0.05);
    waitUntilOpen(device);
    EXPECT_NEAR(device.now() - risen, 1, 0.05);
    device.waitToHear(kDown, 5);
    EXPECT_NEAR(device.now() - risen, 5, 0.05);
    device.waitToHear(kUp, 2);
    EXPECT_NEAR(device.now() - risen, 6.2, 0.05);
    EXPECT_TRUE(game(device)->isTouchEnabled());
    device.waitToHear("audio/*_1.mp3", 1);
    EXPECT_NEAR(device.now() - risen, 6.4, 0.05);
    device.waitToHear(kDown, 5);
    EXPECT_NEAR(device.now() - risen, 10.2, 0.05);

    // After a right tap: the monsters go down 2 s after the hammer, and the next question rises 1.5 s later.
    device.waitToHear(kUp, 2);
    kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == 1; });
    const double hit = device.now();
    device.waitToHear(kDown, 3);
    EXPECT_NEAR(device.now() - hit, 2.2, 0.05);
    device.waitToHear(kUp, 2);
    EXPECT_NEAR(device.now() - hit, 3.7, 0.05);
}

TEST(MonsterHuntRules, UntappedMonstersMoveAndTheQuestionNoLongerScores) {
    Device device;
    device.open("monster-hunt");
    waitUntilOpen(device);
    const std::string word = askedWord(device);
    device.waitToHear(kDown, 5);
    EXPECT_FALSE(game(device)->isTouchEnabled());
    device.waitToHear(kUp, 1.3);
    device.wait(0.25);
    EXPECT_EQ(askedWord(device), word) << "the prompt again, for the same word";
    EXPECT_TRUE(std::ranges::any_of(monsters(device), [&](Sprite* monster) { return holds(monster, word); }));
    device.waitToHear(kDown, 4.1);
    device.waitToHear(kUp, 1.3);

    // The speaker says the word again and is no monster tap.
    const int said = device.timesHeard(word + "_1.mp3");
    device.tap(game(device)->child(parkGameBaseLayer::kSpeakerTag));
    EXPECT_EQ(device.timesHeard(word + "_1.mp3"), said + 1);
    EXPECT_EQ(device.timesHeard(kWrong) + device.timesHeard(kRight), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == 1; });
    EXPECT_EQ(game(device)->score, 0);
    EXPECT_EQ(game(device)->progressCount, 1);
}

// A finger held on a monster through its time-out keeps the question going; a cancelled one lets it go,
// and the monsters time out again.
TEST(MonsterHuntRules, AHeldOrCancelledTouchLeavesTheQuestionPlayable) {
    Device device;
    device.open("monster-hunt");
    waitUntilOpen(device);
    const auto right = spotFor(device, true);
    ASSERT_TRUE(right);
    device.press(*right);
    device.wait(6);
    EXPECT_EQ(device.timesHeard(kDown), 0) << "no time-out under a held finger";
    EXPECT_TRUE(game(device)->isTouchEnabled());
    device.release();
    EXPECT_EQ(device.timesHeard(kRight), 1);
    EXPECT_EQ(game(device)->score, 1);

    device.waitUntil([&] { return device.timesHeard(kUp) == 2; }, "the next question");
    waitUntilOpen(device);
    device.press(*spotFor(device, false));
    device.cancel();
    EXPECT_EQ(device.timesHeard(kWrong), 0) << "a cancel is no tap";
    device.waitToHear(kDown, 4.2);
    device.waitToHear(kUp, 1.3);
    kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == 2; });
    EXPECT_EQ(game(device)->progressCount, 2);
}

}  // namespace
}  // namespace test
