/*
 * Plays the clock game from loose parts to the reward, with a scripted child whose play() makes at
 * most one move per call and reads from the sprites in sight which move is due. The long test
 * steps in between those moves to drop things in wrong places and checks that they come back
 * before play goes on. Heights grow upwards, so a small y means the tray near the lower edge. The
 * last test needs no device and calls RemoveF on a bare node.
 */
#include "Game/game_sence/class2/unit5/VXCIIUV_JQMakeClockLayer.h"
#include "Game/publicClass/Stagecraft.h"
#include "support/Player.h"

namespace test {
namespace {

using stagecraft::centred;

using namespace game::jqMakeClock;

// The hour hands of the four faces.
Sprite* hourHand(Device& device) {
    for (int number : {1, 3, 5, 7}) {
        if (Sprite* hand = device.find(needleFrame(number))) return hand;
    }
    return nullptr;
}

// Clockwise for a positive angle.
void turnHand(Device& device, float degrees) {
    constexpr int kMoves = 20;
    // The hand must be in sight, as it is used without a null check. Its starting angle is read
    // before the press, because the hand's own rotation changes while it is being turned.
    const Sprite* hand = hourHand(device);
    const float start = hand->rotation();
    device.press(hand);
    for (int move = 1; move <= kMoves; ++move) {
        const float angle = toRadians(start + degrees * move / kMoves);
        // Sine for x and cosine for y make 0 degrees point up and 90 point right, like a clock. A
        // turn of 360 degrees goes in steps of 18, small enough that the direction of the turn
        // stays clear.
        device.moveTo(hand->position() + Vec2{std::sin(angle), std::cos(angle)} * 200);
    }
    device.release();
}

// The latest stage is tested first, since the hour hand is still there when the line shows. The
// remainder picks the shorter way round: a line at 300 and a hand at 30 differ by 270, which
// becomes -90, a quarter turn anticlockwise.
void play(Device& device) {
    if (Sprite* line = device.find(lineFrame("*")))
        return turnHand(device, std::remainder(line->rotation() - hourHand(device)->rotation(), 360));
    if (Sprite* hand = hourHand(device)) {
        // A hand at 200 or higher has left the tray; the call then does nothing and lets the game
        // go on.
        if (hand->y() < 200) device.drag(hand, centred({990, 830}));
        return;
    }
    for (int number = 1; number <= 12; ++number) {
        Sprite* sprite = device.find(numberFrame(number));
        Sprite* slot = device.find(numberSlotFrame(number));
        // A number more than 1 away from its slot still has to be placed. It is let go 100 below
        // the slot, so the game itself has to bring it the rest of the way.
        if (sprite && distance(sprite->position(), slot->position()) > 1)
            return device.drag(sprite, Spot(slot) - Vec2{0, 100});
    }
    if (Sprite* face = device.find(clockFrame(9))) return device.drag(face, centred({1024, 900}));
    const std::pair<const char*, Vec2> parts[] = {{kBigGear, {908, 833}},
                                                  {kSmallGear, {1152, 953}},
                                                  {kLowerBattery, {1004, 705}},
                                                  {kUpperBattery, {1004, 589}}};
    for (const auto& [frame, place] : parts) {
        Sprite* part = device.find(frame);
        // Parts below 300 are still in the tray. The first one found in table order is moved, and
        // the next call takes the next.
        if (part && part->y() < 300) return device.drag(part, centred(place));
    }
}

const Player kPlayer("build-a-clock", play);

using BuildAClock = OnBothDisplays;
ON_BOTH_DISPLAYS(BuildAClock);

TEST_P(BuildAClock, TheClockIsBuiltAndSetFourTimes) {
    Device device(GetParam());
    device.startStep(2, 5, StepKind::UnitGame);
    device.waitToHear(kDrag);
    device.shot("1-parts");
    const auto expectToComeBack = [&](Sprite* sprite, Spot wrongPlace) {
        const Vec2 home = sprite->position();
        device.drag(sprite, wrongPlace);
        // Without this check a drag that never moved the sprite would pass as a return. The home
        // position is a copy, so it stays put while the sprite moves.
        EXPECT_GT(distance(sprite->position(), home), 50);
        device.wait(0.3);
        EXPECT_LT(distance(sprite->position(), home), 1) << sprite->frameName();
    };
    expectToComeBack(device.find(kBigGear), centred({1200, 600}));

    kPlayer.playUntil(device, [&] { return device.timesHeard(kMake); });
    device.shot("2-faces");
    expectToComeBack(device.find(clockFrame(1)), {300, 900});
    device.drag(device.find(GetParam().tablet ? clockFrame(9) : clockFrame(1)), centred({1024, 900}));
    device.wait(3);
    device.shot("3-numbers");
    expectToComeBack(
        std::ranges::min(device.findAll(kAnyNumber), {}, [](const auto& each) { return each->y(); }),
        centred({990, 750}));

    kPlayer.playUntil(device, [&] { return hourHand(device); });
    device.wait(0.6);
    device.shot("4-hands");
    EXPECT_EQ(device.timesHeard(kNumberPlaced), 6);
    expectToComeBack(hourHand(device), {300, 1200});
    kPlayer.playUntil(device, [&] { return device.timesHeard(kWhatTime); });
    device.shot("5-question");

    const float hour = device.waitFor(lineFrame("*"))->rotation();
    device.shot("6-line");
    // From 30 degrees this ends at 44, just short of 45, the middle between one and two o'clock.
    turnHand(device, 14);
    EXPECT_EQ(hourHand(device)->rotation(), 30) << "it snaps back to one o'clock";
    EXPECT_EQ(device.timesHeard(kHandOnLine), 0);
    // With the line at 90 degrees this turns by -300, from 30 to -270, which is the same direction
    // as 90.
    turnHand(device, hour - 30 - 360);
    EXPECT_EQ(device.timesHeard(kHandOnLine), 1) << "the long way round counts too";

    kPlayer.playToEnd(device);
    device.wait(5);
    EXPECT_EQ(device.timesHeard(kWhatTime), 4) << "no fifth round runs under the reward";
    EXPECT_EQ(device.timesHeard(timeClip("rabbit", "*")), 4);
    EXPECT_EQ(device.timesHeard(timeClip("mouse", "*")), 4);
    EXPECT_THAT(audio::loopingEffects(), IsEmpty());
    EXPECT_THAT(device.reports(), ElementsAre("2 5 3 0 0 0"));
}

// The call-back that ends the life of the game's bubbles and tray objects.
TEST(BuildAClockRemoveF, TakesTheNodeOffItsParentAndStopsWhatItRuns) {
    const auto parent = make<Node>();
    const auto bubble = parent->add(make<Node>());
    // An endless action would keep the node busy for good, so an idle node proves that RemoveF
    // stopped it.
    bubble->run(forever(rotateBy(1, 90)));
    game::VXCIIUV_JQMakeClockLayer::RemoveF(*bubble);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_TRUE(bubble->isIdle());
}

}  // namespace
}  // namespace test
