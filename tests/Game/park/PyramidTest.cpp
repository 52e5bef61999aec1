/*
 * Plays the pyramid game on a test device and checks what is seen and heard, and when. The helpers
 * read the live layer: brickFor picks a brick by its picture, isAsking tells whether one can be
 * taken, and kPlayer uses both to answer correctly. The tests open the game, wait for kBrick as
 * the start of a question, then act and compare sounds, score and bricks. Sound counts run from
 * the opening, so the ten kWrong of the crumbling places stay in the full game's later totals.
 */
#include "Game/park/pyramid/VXQDPyramidLayer.h"
#include "support/ParkScreens.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::pyramid;

using Pyramid = VXQDPyramidLayer;

Pyramid* game(Device& device) {
    return device.first<Pyramid>();
}

// A brick of the question that can be taken, with the word asked for or with another.
Sprite* brickFor(Device& device, bool target) {
    const Pyramid* pyramid = game(device);
    if (!pyramid) return nullptr;
    for (const Ref<Sprite>& brick : pyramid->bricks()) {
        const auto* picture = brick->child<Sprite>(Pyramid::kPictureTag);
        // A brick without a visible picture cannot be told right from wrong, so it is passed over
        // for either value of target.
        if (!brick->isVisible() || !picture || !picture->isVisible()) continue;
        // One comparison serves both searches: with target false, the first brick that shows
        // another picture than the asked one is returned. The pointer does not own the brick.
        if (picture->shows(pyramid->getObjImgBy(pyramid->target())) == target) return brick.get();
    }
    return nullptr;
}

bool isAsking(Device& device) {
    const Pyramid* pyramid = game(device);
    // The null check has to come first. The last condition means that a caller who sees true gets
    // a brick from brickFor(device, true); it promises nothing about a wrong one.
    return pyramid && pyramid->isTouchEnabled() && brickFor(device, true);
}

void waitForQuestion(Device& device) {
    device.waitUntil([&] { return isAsking(device); }, "the bricks to come in");
}

// Takes the brick with the picture of the word, and lets it go where it is.
const Player kPlayer("pyramid", [](Device& device) {
    // Does nothing while no question is open, so it can be run again and again during the
    // animations.
    if (isAsking(device)) device.tap(brickFor(device, true));
});

// Each place of the order holds a brick of its own shape, without a picture, and its outline is hidden.
void expectRebuilt(Device& device, const std::vector<int>& order) {
    const Pyramid* pyramid = game(device);
    // ASSERT leaves this helper but not the test that called it, so a wrong order skips the loop
    // and the test goes on.
    ASSERT_EQ(pyramid->slotOrder(), order);
    for (int slot : order) {
        const Node* place = pyramid->pyramid()->child(slot);
        const auto bricks = device.findAll(brickFrame(slot));
        // Counting catches two bricks on one place as well as none. The positions are compared
        // directly, so bricks and places must share one coordinate space.
        const auto here = std::ranges::count_if(bricks, [&](const Ref<Sprite>& brick) {
            return distance(brick->position(), place->position()) < 1 && brick->children().empty();
        });
        EXPECT_EQ(here, 1) << "slot " << slot;
        EXPECT_FALSE(place->isVisible()) << "slot " << slot;
    }
}

using PyramidGame = OnBothDisplays;
ON_BOTH_DISPLAYS(PyramidGame);

TEST_P(PyramidGame, TenBricksWithAWrongOneEndOnThreeStars) {
    Device device(GetParam());
    // Taken before the game opens, so the opening is part of the 5.42 s that the sum below adds up
    // to.
    const double opened = device.now();
    device.open("pyramid");
    device.wait(2.3);
    device.shot("0-ball");
    device.waitToHear(kBrick);
    const double asked = device.now();
    EXPECT_NEAR(asked - opened, 1.5 + 0.91 + 0.1 + 0.91 + 2, 0.05);
    EXPECT_EQ(device.timesHeard(kWrong), 10) << "every place to rebuild crumbles";
    Pyramid* pyramid = game(device);
    // Slot 14 heads the order checked at the end. Touch is still off because the bricks have only
    // begun to come in.
    EXPECT_EQ(pyramid->slot(), 14);
    EXPECT_TRUE(pyramid->pyramid()->child<Sprite>(14)->shows(outlineFrame(14)));
    EXPECT_FALSE(pyramid->isTouchEnabled());

    const std::string word = pyramid->getObjAudioBy(pyramid->target());
    // The word follows kBrick by 1 s and touch by 2 s, so 1.05 s lands just past the word and
    // waitForQuestion covers the remaining 0.95 s.
    device.wait(1.05);
    EXPECT_EQ(device.timesHeard(word), 1) << "the word is said 1 s after the bricks come";
    waitForQuestion(device);
    EXPECT_NEAR(device.now() - asked, 2, 0.05);
    device.shot("1-asking");

    // A wrong brick drops into the place wherever it is let go, shakes, and the ball smashes it.
    Sprite* wrong = brickFor(device, false);
    const Vec2 place = pyramid->pyramid()->child(14)->position();
    device.drag(wrong, {300, 900});
    EXPECT_LT(distance(wrong->position(), place), 1);
    // Ten crumbles at the start and this one mistake make 11.
    EXPECT_EQ(device.timesHeard(kWrong), 11);
    EXPECT_EQ(device.find(kBall), nullptr) << "the ball waits above the screen";
    // The parts add up to 1.7 s, when the ball is expected on the bottom row; a change of pace in
    // the shake or the fall shifts what the next lines see.
    device.wait(0.2 + 0.72 + 0.78);
    const Sprite* ball = device.find(kBall);
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->x(), place.x, 1);
    EXPECT_NEAR(ball->y(), 1080, 40) << "down on the bottom row";
    device.shot("2-smash");
    waitForQuestion(device);
    // The pointer is read after the smash, so the layer must hide the brick and keep it alive.
    EXPECT_FALSE(wrong->isVisible());
    EXPECT_TRUE(device.find("pub_Bubble.png")) << "the word is shown after the smash";

    // The right brick after a wrong one counts, but does not score.
    device.tap(brickFor(device, true));
    const double right = device.now();
    EXPECT_EQ(device.timesHeard(kRight), 0);
    EXPECT_EQ(pyramid->progressCount, 1);
    EXPECT_EQ(pyramid->score, 0);
    device.wait(1);
    device.shot("3-right");
    device.waitToHear(kBrick);
    EXPECT_NEAR(device.now() - right, 0.2 + 0.6 + 2, 0.05) << "the next brick comes";

    // Questions count from 1: the tenth is the last and belongs to slot 1, the end of the order.
    kPlayer.playUntil(device, [&] { return pyramid->question() == 10 && isAsking(device); });
    EXPECT_EQ(pyramid->slot(), 1);
    device.shot("4-top");
    kPlayer.playToEnd(device, 60);
    device.wait(3);
    device.shot("5-end");
    // Ten questions less the one with a mistake give 9, for the score and for kRight alike, and
    // still earn three stars.
    EXPECT_EQ(pyramid->score, 9);
    EXPECT_EQ(pyramid->gameScoreCount, 9);
    EXPECT_EQ(device.timesHeard(kRight), 9);
    EXPECT_EQ(device.timesHeard(kEnd), 1);
    EXPECT_EQ(starsShown(device), 3);
    expectRebuilt(device, {14, 12, 9, 7, 6, 5, 4, 3, 2, 1});
    EXPECT_THAT(device.reports(), IsEmpty());
    EXPECT_THAT(device.host().calls("updateTestScore"), IsEmpty());
}

// With both settings at 0: six bricks, and each word comes in a bubble, which says it too. The reward's tap
// leads to the wheel.
TEST(PyramidRules, TheShortGameAsksWithBubbles) {
    Device device;
    openShortGame(device, "pyramid");
    device.waitToHear(kBrick);
    const std::string word = game(device)->getObjAudioBy(game(device)->target());
    device.wait(1.05);
    EXPECT_TRUE(device.find("pub_Bubble.png"));
    EXPECT_EQ(device.timesHeard(word), 1);
    device.shot("bubble");
    kPlayer.playToEnd(device, 120);
    EXPECT_EQ(game(device)->score, 6);
    EXPECT_EQ(starsShown(device), 3);
    // The short order leaves out the places 7, 5, 3 and 1 of the full one.
    expectRebuilt(device, {14, 12, 9, 6, 4, 2});
    device.tapReward();
    EXPECT_TRUE(showsWheel()) << "the reward leads back to the wheel";
}

TEST(PyramidRules, TheSpeakerSaysTheWordAgainOnlyAfterASecondAndAHalf) {
    Device device;
    device.open("pyramid");
    device.waitToHear(kBrick);
    const std::string word = game(device)->getObjAudioBy(game(device)->target());
    waitForQuestion(device);
    Sprite* speaker = device.find("h12_niou0002.png");
    // Touch opens 1 s after the word, so this tap is too early. Another 0.55 s makes 1.55 s, past
    // the limit of 1.5 s, and the word is repeated.
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard(word), 1) << "1 s after the prompt";
    device.wait(0.55);
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard(word), 2);
    device.wait(0.3);
    EXPECT_GT(speaker->scale(), 1);
    // The limit also runs from a repeat: 0.3 s after it, the tap is refused.
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard(word), 2);
    EXPECT_TRUE(isAsking(device)) << "a tap on the speaker takes no brick";
}

TEST(PyramidRules, ACancelledTouchPutsTheBrickBackUnjudged) {
    Device device;
    device.open("pyramid");
    waitForQuestion(device);
    Sprite* right = brickFor(device, true);
    const Vec2 start = right->position();
    device.press(right);
    device.moveTo({1024, 900}, 0.2);
    device.cancel();
    EXPECT_EQ(right->position(), start);
    // The sum would show a judgement either way; the 10 are the crumbles from the opening.
    EXPECT_EQ(device.timesHeard(kRight) + device.timesHeard(kWrong), 10);
    device.tap(right);
    EXPECT_EQ(device.timesHeard(kRight), 1);
    // The point is still given, so the cancelled try does not count as a mistake.
    EXPECT_EQ(game(device)->score, 1);
}

}  // namespace
}  // namespace test
