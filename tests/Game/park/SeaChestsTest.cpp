/*
 * Plays the sea chest game on a test device and checks its questions, sounds, timing and score.
 * The helpers find the chests on screen and compare their pictures with the asked word; isOpen
 * tells whether a tap would count, and kPlayer joins the two to take the right chest. A question
 * runs from kChestIn through the spoken word to open touch, and a right answer raises
 * progressCount, which the tests use to know how far the game has come. Actions wait for isOpen
 * first, since the chests are on screen before they can be taken.
 */
#include <ranges>

#include "Game/park/seaCatchBox/VXPubSeaCatchBox.h"
#include "support/Heard.h"
#include "support/ParkScreens.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::seaCatchBox;

VXPubSeaCatchBox* game(Device& device) {
    return device.first<VXPubSeaCatchBox>();
}

bool isOpen(Device& device) {
    // A missing layer reads as closed, so this can be polled before the game has appeared.
    return game(device) && game(device)->isTouchEnabled();
}

// The chests on the screen, with their pictures.
std::vector<Ref<VXSeaBoxSprite>> chests(Device& device) {
    // A chest without a picture is left out, which lets the callers use picture() without a check
    // of their own.
    std::vector<Ref<VXSeaBoxSprite>> found;
    for (const auto& chest : device.all<VXSeaBoxSprite>())
        if (Device::canSee(*chest) && chest->picture()) found.push_back(chest);
    return found;
}

Sprite* chest(Device& device, bool right) {
    // The picture is named after the asked word, so a word "cat" would look for "cat.png". The
    // name is built anew on each call because the word changes with the question.
    const std::string picture = askedWord(device) + ".png";
    for (const auto& each : chests(device))
        if (each->picture()->shows(picture) == right && each->picture()->isVisible()) return each->picture();
    return nullptr;
}

const Player kPlayer("sea-chests", [](Device& device) {
    // A step taken while the chests are closed does nothing. With no wrong chest tapped here, a
    // mistake in the score can come only from the test itself.
    if (!isOpen(device)) return;
    if (Sprite* right = chest(device, true)) device.tap(right);
});

void waitUntilOpen(Device& device) {
    device.waitUntil([&] { return isOpen(device); }, "the chests to be tappable");
}

using SeaChests = OnBothDisplays;
ON_BOTH_DISPLAYS(SeaChests);

TEST_P(SeaChests, TenQuestionsWithOneWrongChestEndOnThreeStars) {
    Device device(GetParam());
    device.open("sea-chests");
    // The number of host calls once the game is open, kept so that the check at the end can tell
    // later calls from those of the opening.
    const size_t callsBefore = device.host().allCalls().size();
    device.wait(2);
    device.shot("0-arriving");
    EXPECT_FALSE(isOpen(device));
    waitUntilOpen(device);
    device.shot("1-asking");
    ASSERT_EQ(chests(device).size(), 2);
    // One sound for each of the two chests; the short game below counts on the same pair per
    // question.
    EXPECT_EQ(device.timesHeard(kChestIn), 2);
    EXPECT_EQ(device.timesHeard("audio/*_1.mp3"), 2) << "the word is said twice at once";
    for (const auto& each : chests(device)) EXPECT_LT(each->worldBounds().right(), windowSize().width);

    // A tap on the water takes nothing.
    device.tap({windowSize().width * 0.6f, windowSize().height * 0.5f});
    // No net means that the touch was not taken for a chest, though the game was open.
    EXPECT_EQ(device.timesHeard(kNet), 0);

    // A wrong chest opens on a squid and goes; the word shows in a bubble, and the question goes on.
    device.tap(chest(device, false));
    EXPECT_EQ(device.timesHeard(kNet), 1);
    EXPECT_FALSE(isOpen(device));
    device.wait(0.3);
    device.shot("2-claw");
    device.waitToHear(kWrong, 0.5);
    device.wait(0.5);
    device.shot("3-squid");
    EXPECT_TRUE(device.find(fmt::format("{}*", kSquid)));
    waitUntilOpen(device);
    EXPECT_TRUE(device.find("pub_Bubble.png"));
    // The wrong chest is gone and only the right one is left, so the next tap cannot miss.
    EXPECT_EQ(chests(device).size(), 1);

    // The right one glows and is drawn to the submarine; it counts, but does not score.
    device.tap(chest(device, true));
    device.waitToHear(kRight, 1);
    device.wait(0.5);
    device.shot("4-glow");
    EXPECT_TRUE(device.find(fmt::format("{}*", kGlow)));
    EXPECT_TRUE(device.find("*_word.png"));
    device.waitUntil([&] { return game(device)->progressCount == 1; }, "the next question", 6);
    EXPECT_EQ(game(device)->score, 0);

    // Six answers given means that the seventh question is on. The wait that follows is needed
    // because the count goes up before the new chests can be tapped.
    kPlayer.playUntil(device, [&] { return game(device)->progressCount == 6; });
    waitUntilOpen(device);
    device.shot("5-three-chests");
    EXPECT_EQ(chests(device).size(), 3) << "three chests from the seventh question on";
    EXPECT_EQ(game(device)->stage(), 2);

    kPlayer.playUntil(device, [&] { return game(device)->progressCount == 10; });
    device.wait(0.7);
    device.shot("6-end-chest");
    EXPECT_TRUE(device.find(kEndChest));
    EXPECT_EQ(device.timesHeard(kBurst), 1);
    device.waitForReward(2.5);
    device.wait(4);
    device.shot("7-reward");
    // Ten questions less the one with a wrong chest give 9, still worth three stars.
    EXPECT_EQ(game(device)->score, 9);
    EXPECT_EQ(starsShown(device), 3);
    expectAQuietWayBackToTheWheel(device, callsBefore);
}

// The chests left when the right one is taken drift out of the window with the sea, also on the widest.
TEST(SeaChestsRules, TheChestsLeftBehindLeaveEveryWindow) {
    for (const Display& window : kWindows) {
        SCOPED_TRACE(window.name);
        Device device(window);
        device.open("sea-chests");
        kPlayer.playToEnd(device, 300);
        // This list also holds chests that are not shown, which are skipped. The others must lie
        // wholly beyond the left edge, so it is the right side of their bounds that is compared
        // with 0.
        for (const auto& each : device.all<VXSeaBoxSprite>()) {
            if (!each->isShown()) continue;
            EXPECT_LT(each->worldBounds().right(), 0);
        }
    }
}

TEST(SeaChestsRules, AShortGameOfSixAsksInBubblesAndSaysTheWordWithThem) {
    Device device;
    openShortGame(device, "sea-chests");
    for (int question = 1; question <= 6; ++question) {
        // Two chests come in for each question, so the count names the question: 2 for the first,
        // 12 for the sixth. The loop relies on no question having three chests, which the full
        // game brings in from the seventh.
        device.waitUntil([&] { return device.timesHeard(kChestIn) == 2 * question; }, "the chests");
        device.wait(0.8);
        EXPECT_TRUE(device.find("pub_Bubble.png")) << "question " << question;
        waitUntilOpen(device);
        EXPECT_EQ(chests(device).size(), 2);
        // The pattern matches any word, so the total grows by two a question, and a word said once
        // or three times would show.
        EXPECT_EQ(device.timesHeard("audio/*_1.mp3"), 2 * question) << "the bubble's and the game's own";
        // Answers just this question; going further would put the sounds ahead of the loop's
        // count.
        kPlayer.playUntil(device, [&] { return game(device)->progressCount == question; });
    }
    device.waitForReward(3);
    EXPECT_EQ(game(device)->progressTotal, 6);
    EXPECT_EQ(game(device)->score, 6);
    EXPECT_EQ(starsShown(device), 3);
}

TEST(SeaChestsRules, TheTimesOfAQuestion) {
    Device device;
    device.open("sea-chests");
    const double start = device.now();
    device.waitToHear(kChestIn, 5);
    EXPECT_NEAR(device.now() - start, 4, 0.05) << "the submarine comes in first";
    // Later times are measured from the first chest, not from the opening: the word at 0.7 s and
    // touch at 2.2 s, which is about 6.2 s after the game opens.
    const double in = device.now();
    device.waitToHear("audio/*_1.mp3", 1);
    EXPECT_NEAR(device.now() - in, 0.7, 0.05);
    waitUntilOpen(device);
    EXPECT_NEAR(device.now() - in, 2.2, 0.05);

    device.tap(chest(device, true));
    // The tap is the new zero: kRight comes 0.6 s after it, and the next chest 5.1 s after it.
    const double tapped = device.now();
    device.waitToHear(kRight, 1);
    EXPECT_NEAR(device.now() - tapped, 0.6, 0.05);
    device.waitToHear(kChestIn, 6);
    EXPECT_NEAR(device.now() - tapped, 5.1, 0.05) << "the next question";
}

TEST(SeaChestsRules, TheSpeakerRepeatsTheWord) {
    Device device;
    device.open("sea-chests");
    waitUntilOpen(device);
    const std::string word = askedWord(device);
    // The question itself has already said the word, so the taps are counted from here.
    const int said = device.timesHeard(word + "_1.mp3");
    Node* speaker = game(device)->child(parkGameBaseLayer::kSpeakerTag);
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard(word + "_1.mp3"), said + 1);
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard(word + "_1.mp3"), said + 1) << "not while it pulses";
    // One second is enough for the pulse to end and the speaker to answer again.
    device.wait(1);
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard(word + "_1.mp3"), said + 2);
    EXPECT_TRUE(isOpen(device));
}

}  // namespace
}  // namespace test
