/*
 * Plays the playground question game on a simulated device and checks both its course and its
 * layout. The helpers keep no record of the game: they read the current question and the desks off
 * the sprites on screen, and the player taps whichever desk fits at that moment. One test plays a
 * whole game on both displays, with a wrong tap first. The layout tests go through a list of
 * windows and compare bounds or pixels of what is shown there.
 */
#include "Game/game_sence/class4/unit4/PlaygroundFiles.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::qelPlayground;

// The question's number, read off the picture at the top.
int asked(Device& device) {
    // Eleven questions are possible, 0 to 10. With none of their pictures on screen the result is
    // -1, which desk() turns into a null pointer.
    for (int q = 0; q <= 10; ++q)
        if (device.find(questionFrame(q))) return q;
    return -1;
}

Sprite* desk(Device& device, bool right) {
    const int q = asked(device);
    // A desk carries its answer as tag 1000 + number. With question 3, the right desk has tag
    // 1003, while a desk with 1007 is a wrong one. Sprites tagged below 1000 match the same frame
    // pattern but are passed over in both cases.
    if (q < 0) return nullptr;
    for (const auto& each : device.findAll(deskFrame("*")))
        if ((each->tag() == q + 1000) == right && each->tag() >= 1000) return each.get();
    return nullptr;
}

// Does nothing while no question or no matching desk is shown.
void play(Device& device) {
    if (Sprite* right = desk(device, true)) device.tap(right);
}

const Player kPlayer("playground", play);

using Playground = OnBothDisplays;
ON_BOTH_DISPLAYS(Playground);

TEST_P(Playground, TenActivitiesAreFoundOnTheDesks) {
    Device device(GetParam());
    device.startStep(4, 4, StepKind::UnitGame);
    device.waitToHear(kAnyWhatsDoing);
    device.wait(1.2);
    device.shot("1-asking");

    device.tap(desk(device, false));
    EXPECT_EQ(device.timesHeard(kHit), 1);
    device.wait(0.2);
    device.shot("2-wrong");
    // Only 0.2 seconds have passed since the wrong tap, so this one falls into the locked second.
    // After the further wait of 1 second the same tap counts.
    device.tap(desk(device, true));
    EXPECT_EQ(device.timesHeard(kCheer), 0) << "no tap counts for a second after a wrong one";
    device.wait(1);
    device.tap(desk(device, true));
    EXPECT_EQ(device.timesHeard(kCheer), 1);
    device.wait(3);
    device.shot("3-answer");

    kPlayer.playToEnd(device);
    // The count covers the whole game: the answer tapped by hand above and the nine that the
    // player gives.
    int answers = 0;
    for (int q = 0; q <= 10; ++q) answers += device.timesHeard(answerClip(q));
    EXPECT_EQ(answers, 10) << "ten questions of eleven, all different";
    EXPECT_EQ(device.timesHeard(wordClip("*")), 10);
    EXPECT_THAT(device.reports(), ElementsAre("4 4 3 0 0 0"));
}

// The picture at the top, shown at twice its size; the desks show smaller copies of the answers.
Sprite* bigPicture(Device& device, const std::string& frame) {
    for (const auto& each : device.findAll(frame))
        if (each->scale() > 1) return each.get();
    return nullptr;
}

// A failed ASSERT leaves only this helper, so the caller still goes on to its next step and its
// next window.
void expectBesides(Device& device, std::initializer_list<const char*> bubble, const Sprite* picture) {
    ASSERT_NE(picture, nullptr);
    const Rect window(Vec2{}, windowSize());
    for (const char* frame : bubble) {
        const Sprite* part = device.find(frame);
        ASSERT_NE(part, nullptr) << frame;
        const Rect box = part->worldBounds();
        EXPECT_FALSE(box.intersects(picture->worldBounds())) << frame;
        // Two opposite corners are enough: both boxes are upright rectangles, so the part lies
        // inside when these corners do.
        EXPECT_TRUE(window.contains(box.origin()) &&
                    window.contains(box.origin() + Vec2{box.width, box.height}))
            << frame;
    }
}

TEST(PlaygroundLayout, TheBubblesLeaveThePictureInSightOnEveryWindow) {
    for (const Display& window : kWindows) {
        SCOPED_TRACE(window.name);
        Device device(window);
        device.startStep(4, 4, StepKind::UnitGame);
        device.waitToHear(kAnyWhatsDoing);
        device.wait(0.5);
        // The question is read before the player answers it, since its number is needed again
        // below to find the answer's picture.
        const int q = asked(device);
        device.shot(fmt::format("{}-asking", window.name));
        expectBesides(device, {kAnyAskingFrame, "h24_kuang02.png"}, bigPicture(device, questionFrame(q)));

        kPlayer.playUntil(device, [&] { return device.timesHeard(answerClip("?")) > 0; });
        device.wait(1);
        device.shot(fmt::format("{}-answer", window.name));
        expectBesides(device, {kAnySentenceFrame, "h24_kuang02a.png"}, bigPicture(device, answerFrame(q)));
    }
}

// The ten score lamps on the board stand clear of the lion and the girl at the window's sides.
TEST(PlaygroundLayout, TheSpeakersLeaveTheScoreLampsInSightOnEveryWindow) {
    for (const Display& window : kWindows) {
        SCOPED_TRACE(window.name);
        Device device(window);
        device.startStep(4, 4, StepKind::UnitGame);
        device.wait(2);
        const auto bulbs = device.findAll(bulbFrame(0));
        // No question has been answered yet, so all ten lamps still show the frame 0.
        ASSERT_THAT(bulbs, SizeIs(10));
        for (const char* speaker : {"h41_tivok_000?.png", "h41_girl_000?.png"}) {
            Sprite* figure = device.find(speaker);
            ASSERT_TRUE(figure) << speaker;
            // Bounds would be too strict here, as a figure's frame has transparent parts that may
            // lie over a lamp. Three points at half the lamp's height are tested instead: a lamp
            // 50 wide at x 100 is probed at 110, 125 and 140.
            for (const auto& bulb : bulbs) {
                const Rect box = bulb->worldBounds();
                for (float across : {0.2f, 0.5f, 0.8f})
                    EXPECT_EQ(pixelOf(*figure, {box.x + across * box.width, box.centre().y}).alpha, 0)
                        << speaker << " over the lamp at " << box.x;
            }
        }
    }
}

// The tree that a 20:9 window shows beside the girl stands below her feet: she stood on its crown.
TEST(PlaygroundLayout, TheGirlStandsClearOfTheTreeOnEveryWindow) {
    // Windows without the tree check nothing, so the count keeps the test from passing when the
    // tree shows up in none of them.
    int treesSeen = 0;
    for (const Display& window : kWindows) {
        SCOPED_TRACE(window.name);
        Device device(window);
        device.startStep(4, 4, StepKind::UnitGame);
        device.wait(1);
        Sprite* girl = device.find("h41_girl_000?.png");
        ASSERT_TRUE(girl);
        if (Sprite* tree = device.find(kBackdropFront)) {
            ++treesSeen;
            EXPECT_FALSE(tree->worldBounds().intersects(girl->worldBounds()));
        }
    }
    EXPECT_GT(treesSeen, 0);
}

}  // namespace
}  // namespace test
