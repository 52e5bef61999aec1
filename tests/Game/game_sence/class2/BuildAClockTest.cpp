#include "Game/game_sence/class2/unit5/VXCIIUV_JQMakeClockLayer.h"
#include "Game/publicClass/Stagecraft.h"
#include "support/Player.h"

namespace test {
namespace {

using stagecraft::centred;

constexpr const char* kHourHands[] = {"h34_needle_0001.png", "h34_needle_0003.png", "h34_needle_0005.png",
                                      "h34_needle_0007.png"};

Sprite* hourHand(Device& device) {
    for (const char* frame : kHourHands) {
        if (Sprite* hand = device.find(frame)) return hand;
    }
    return nullptr;
}

// Clockwise for a positive angle.
void turnHand(Device& device, float degrees) {
    constexpr int kMoves = 20;
    const Sprite* hand = hourHand(device);
    const float start = hand->rotation();
    device.press(hand);
    for (int move = 1; move <= kMoves; ++move) {
        const float angle = toRadians(start + degrees * move / kMoves);
        device.moveTo(hand->position() + Vec2{std::sin(angle), std::cos(angle)} * 200);
    }
    device.release();
}

void play(Device& device) {
    if (Sprite* line = device.find("h34_line*"))
        return turnHand(device, std::remainder(line->rotation() - hourHand(device)->rotation(), 360));
    if (Sprite* hand = hourHand(device)) {
        if (hand->y() < 200) device.drag(hand, centred({990, 830}));
        return;
    }
    for (int number = 1; number <= 12; ++number) {
        Sprite* sprite = device.find(fmt::format("h34_number_{:04}.png", number));
        Sprite* slot = device.find(fmt::format("h34_numshadow_{:04}.png", number));
        if (sprite && distance(sprite->position(), slot->position()) > 1)
            return device.drag(sprite, Spot(slot) - Vec2{0, 100});
    }
    if (Sprite* face = device.find("h34_clock_0009.png")) return device.drag(face, centred({1024, 900}));
    const std::pair<const char*, Vec2> parts[] = {{"h34_gear1.png", {908, 833}},
                                                  {"h34_gear2.png", {1152, 953}},
                                                  {"h34_battery2.png", {1004, 705}},
                                                  {"h34_battery1.png", {1004, 589}}};
    for (const auto& [frame, place] : parts) {
        Sprite* part = device.find(frame);
        if (part && part->y() < 300) return device.drag(part, centred(place));
    }
}

const Player kPlayer("build-a-clock", play);

using BuildAClock = OnBothDisplays;
ON_BOTH_DISPLAYS(BuildAClock);

TEST_P(BuildAClock, TheClockIsBuiltAndSetFourTimes) {
    Device device(GetParam());
    device.startStep(2, 5, StepKind::UnitGame);
    device.waitToHear("h34_drag.mp3");
    device.shot("1-parts");
    const auto expectToComeBack = [&](Sprite* sprite, Spot wrongPlace) {
        const Vec2 home = sprite->position();
        device.drag(sprite, wrongPlace);
        EXPECT_GT(distance(sprite->position(), home), 50);
        device.wait(0.3);
        EXPECT_LT(distance(sprite->position(), home), 1) << sprite->frameName();
    };
    expectToComeBack(device.find("h34_gear1.png"), centred({1200, 600}));

    kPlayer.playUntil(device, [&] { return device.timesHeard("h34_make.mp3"); });
    device.shot("2-faces");
    expectToComeBack(device.find("h34_clock_0001.png"), {300, 900});
    device.drag(device.find(GetParam().tablet ? "h34_clock_0009.png" : "h34_clock_0001.png"),
                centred({1024, 900}));
    device.wait(3);
    device.shot("3-numbers");
    expectToComeBack(
        std::ranges::min(device.findAll("h34_number_*"), {}, [](const auto& each) { return each->y(); }),
        centred({990, 750}));

    kPlayer.playUntil(device, [&] { return hourHand(device); });
    device.wait(0.6);
    device.shot("4-hands");
    EXPECT_EQ(device.timesHeard("h34_number1.wav"), 6);
    expectToComeBack(hourHand(device), {300, 1200});
    kPlayer.playUntil(device, [&] { return device.timesHeard("h34_whattime.mp3"); });
    device.shot("5-question");

    const float hour = device.waitFor("h34_line*")->rotation();
    device.shot("6-line");
    turnHand(device, 14);
    EXPECT_EQ(hourHand(device)->rotation(), 30) << "it snaps back to one o'clock";
    EXPECT_EQ(device.timesHeard("h34_zhizhenxuxian.mp3"), 0);
    turnHand(device, hour - 30 - 360);
    EXPECT_EQ(device.timesHeard("h34_zhizhenxuxian.mp3"), 1) << "the long way round counts too";

    kPlayer.playToEnd(device);
    device.wait(5);
    EXPECT_EQ(device.timesHeard("h34_whattime.mp3"), 4) << "no fifth round runs under the reward";
    EXPECT_EQ(device.timesHeard("h34_rabbit_*"), 4);
    EXPECT_EQ(device.timesHeard("h34_mouse_*"), 4);
    EXPECT_THAT(audio::loopingEffects(), IsEmpty());
    EXPECT_THAT(device.reports(), ElementsAre("2 5 3 0 0 0"));
}

// The call-back that ends the life of the game's bubbles and tray objects.
TEST(BuildAClockRemoveF, TakesTheNodeOffItsParentAndStopsWhatItRuns) {
    const auto parent = make<Node>();
    const auto bubble = parent->add(make<Node>());
    bubble->run(forever(rotateBy(1, 90)));
    game::VXCIIUV_JQMakeClockLayer::RemoveF(*bubble);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_TRUE(bubble->isIdle());
}

}  // namespace
}  // namespace test
