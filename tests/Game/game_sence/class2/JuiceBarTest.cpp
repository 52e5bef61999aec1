/*
 * Serves eight juices, with a scripted child that taps a free cup, brings the goods to the funnel,
 * turns the handle and then deals with the straw. What to do next is read from the sprites,
 * including the marks lying near a cup or a good. The long test checks the order and colour of the
 * juices and the single report. The rule tests take one juice at a time, to check the juicer's
 * hiding place, what a turn of the handle does, and how long hints wait.
 */
#include "Game/game_sence/class2/unit1/QelColorfulJuiceFiles.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::qelColorfulJuice;

// Whether a tick, a lock or a done mark lies within reach of it.
bool isMarked(Device& device, const Sprite& sprite, std::string_view mark, float reach) {
    // Marks are matched by distance between world positions, so it does not matter which parent a
    // mark hangs on.
    return std::ranges::any_of(device.findAll(mark),
                               [&](const auto& each) { return distance(Spot(each), Spot(&sprite)) < reach; });
}

Spot funnel(Device& device) {
    return Spot(device.find(kBlock)) + Vec2{0, 150};
}

// Clockwise for a positive angle.
void turnHandle(Device& device, int degrees) {
    const Sprite* knob = device.find(kKnob);
    // The knob turns about its parent's position. That position is given in the grandparent's
    // space, so the grandparent has to convert it.
    const Vec2 pivot = knob->parent()->parent()->toWorld(knob->parent()->position());
    const Vec2 arm = Spot(knob) - pivot;
    device.press(knob);
    // Moves in steps of 10 degrees, rounding up: 360 takes 36 moves and 25 would take 3, ending at
    // 30. The angle from atan2 grows anticlockwise, so a clockwise turn is subtracted.
    for (int turned = 0; turned < std::abs(degrees); turned += 10) {
        const float angle = std::atan2(arm.y, arm.x) - toRadians(degrees > 0 ? turned + 10 : -turned - 10);
        device.moveTo(pivot + Vec2{std::cos(angle), std::sin(angle)} * arm.length());
    }
    device.release();
}

void play(Device& device) {
    for (const auto& cup : device.findAll(cupFrame("*"))) {
        // The reach is 200 for a done mark and 100 for a lock. The first cup without either is
        // tapped, and the call ends there.
        if (!isMarked(device, *cup, kDoneMark, 200) && !isMarked(device, *cup, kLock, 100))
            return device.tap(cup);
    }
    if (Sprite* circle = device.find(kCircle)) {
        device.press(circle);
        device.wait(2);
        return device.release();
    }
    Sprite* straw = device.find(stickFrame(4));
    // The drag is made while the big straw is not yet on the screen; afterwards the call goes on
    // to the checks below.
    if (straw && !device.find(bigStickFrame(4))) return device.drag(straw, {windowCentre().x - 280, 1100});
    // The funnel's place is worked out from the block, so the block must be there before any good
    // is dragged.
    if (!device.find(kKnob) || !device.find(kBlock)) return;
    if (!device.find(kGoodsPlank)) return turnHandle(device, 360);
    for (const auto& good : device.findAll(goodFrame("*"))) {
        // Goods are told apart by their shadow frame, and a tick within 50 means that one is
        // already in.
        if (matches(goodShadowFrame("*"), good->frameName()) && !isMarked(device, *good, kTick, 50))
            return device.drag(good, funnel(device));
    }
}

const Player kPlayer("juice-bar", play);

void choose(Device& device, const std::string& colour) {
    // These waits are fixed: the cups must be ready before the tap, and the goods need time to
    // arrive after it.
    device.wait(5);
    device.tap(device.find(cupFrame(colour)));
    device.wait(6.5);
}

using JuiceBar = OnBothDisplays;
ON_BOTH_DISPLAYS(JuiceBar);

TEST_P(JuiceBar, EightJuicesInTheirColoursEndInOneReport) {
    Device device(GetParam());
    device.startStep(2, 1, StepKind::UnitGame);
    device.wait(5);
    device.shot("1-board");
    device.tap(device.find(cupFrame("black")));
    EXPECT_EQ(device.timesHeard(kCupTapped), 0) << "black is locked";

    const std::pair<const char*, Colour> juices[] = {{"red", {250, 56, 61}},     {"yellow", {254, 232, 73}},
                                                     {"purple", {151, 46, 233}}, {"white", {251, 251, 251}},
                                                     {"black", {50, 50, 50}},    {"brown", {156, 80, 48}},
                                                     {"gray", {170, 170, 170}},  {"pink", {245, 120, 157}}};
    for (const auto& [name, colour] : juices) {
        const std::string word = name;
        // Plays on until this juice is named and reads the colour at that moment, before the next
        // juice can tint the same glass. The list is therefore also the expected order.
        kPlayer.playUntil(device, [&] { return device.timesHeard(theJuiceIs(word)); });
        EXPECT_EQ(device.first<Progress>()->sprite()->tint(), colour) << word;
        if (word != "gray") continue;
        device.shot("3-full");
        kPlayer.playUntil(device, [&] { return device.find(kCircle); });
        device.shot("4-straw");
    }
    kPlayer.playToEnd(device);
    // Tapping a cup once more after the end shows that the count stays at eight. The tap on the
    // locked black cup did not count either.
    device.tap(device.find(cupFrame("red")));
    device.wait(20);
    device.shot("5-reward");
    EXPECT_EQ(device.timesHeard(kCupTapped), 8) << "no juice starts under the reward";
    EXPECT_EQ(device.timesHeard(kStrawHint), 0) << "a child who takes a straw at once needs no hint";
    EXPECT_THAT(audio::loopingEffects(), IsEmpty());
    EXPECT_THAT(device.reports(), ElementsAre("2 1 3 0 0 0"));
}

// Off the left edge, however wide the window: centred, a 20:9 phone showed half of it.
TEST(JuiceBarRules, TheJuicerWaitsAndLeavesOutOfSightOnEveryWindow) {
    for (const Display& window : kWindows) {
        Device device(window);
        device.open("juice-bar");
        device.wait(2);
        // Found whether in sight or not.
        const auto rightEdge = [&] {
            for (const Ref<Sprite>& sprite : device.all<Sprite>()) {
                if (matches(fmt::format("*{}", kJuicer), sprite->frameName()))
                    return sprite->worldBounds().x + sprite->worldBounds().width;
            }
            // ADD_FAILURE records the failure and goes on, which a lambda with a return value
            // needs, as FAIL would return nothing.
            ADD_FAILURE() << "no juicer";
            return 0.0f;
        };
        EXPECT_LE(rightEdge(), 0) << "waiting, on " << window.width << " x " << window.height;
        choose(device, "red");
        EXPECT_GT(rightEdge(), 0) << "it jumps in";
        // Calls play directly until the straws appear. The limit of 200 seconds ends the loop if
        // they do not.
        while (!device.find(stickFrame(4)) && device.now() < 200) {
            play(device);
            device.wait(0.5);
        }
        device.wait(2);
        EXPECT_LE(rightEdge(), 0) << "gone, on " << window.width << " x " << window.height;
    }
}

TEST(JuiceBarRules, OnlyClockwiseTurnsFillTheGlassAndOnlyAfterTheLastGood) {
    Device device;
    device.open("juice-bar");
    choose(device, "red");
    device.wait(1);
    device.shot("2-goods");
    const Progress* juice = device.first<Progress>();
    // A full turn before any good is in must leave the glass at its starting 1 percent.
    turnHandle(device, 360);
    EXPECT_EQ(juice->percent(), 1);

    const Spot good = device.find(goodShadowFrame("*"));
    // The first drag misses the funnel on purpose, and the second follows at once, while the good
    // cannot be picked up again.
    device.drag(good, good + Vec2{0, -600});
    device.drag(good, funnel(device));
    device.wait(2.5);
    EXPECT_EQ(device.timesHeard(kDropIn), 0) << "the second pick came too soon";
    device.press(good);
    // Held for 3 seconds before it goes to the funnel, then dragged a second time straight after
    // the drop. Neither may make the good fall in twice.
    device.wait(3);
    device.moveTo(funnel(device), 0.2);
    device.release();
    device.drag(good, funnel(device));
    device.wait(7);
    EXPECT_EQ(device.timesHeard(kDropIn), 1) << "the good goes in once";

    turnHandle(device, -360);
    EXPECT_EQ(juice->percent(), 1);
    // 500 degrees are 50 moves of 10, and they raise the glass by 30 points, from 1 to 31.
    turnHandle(device, 500);
    EXPECT_EQ(juice->percent(), 31);

    const Sprite* knob = device.find(kKnob);
    // The x comes to 449, level with the pivot, so the sideways distance is zero. Dividing by it
    // would give a rotation that is not finite.
    device.drag(knob, {856 - 440 + 33, 1000}, 0);
    EXPECT_TRUE(std::isfinite(knob->parent()->rotation())) << "straight above the pivot";
}

TEST(JuiceBarRules, AfterTheFirstJuiceHintsWaitForFifteenIdleSeconds) {
    Device device;
    device.open("juice-bar");
    device.waitFor(kHand, 5);
    kPlayer.playUntil(device, [&] { return device.timesHeard(juiceSentence("yellow")); });
    // No hand after 13 seconds but one within the next 3 puts the hint between 13 and 16 seconds.
    device.wait(13);
    EXPECT_FALSE(device.find(kHand));
    device.waitFor(kHand, 3);
    EXPECT_EQ(device.timesHeard(kJuicerBlinks), 1);
}

}  // namespace
}  // namespace test
