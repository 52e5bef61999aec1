#include "support/Player.h"

namespace test {
namespace {

// Which button names each dark room, as the sample pack has them.
const std::map<std::string, std::string> kButtonOf = {
    {"s49livingroom_dark.png", "s49buttonlivingroom.png"},
    {"i4_bigdiningroom1.png", "i4_smalldiningroom.png"},
    {"s49bathroom_dark.png", "s49buttonbathroom.png"},
    {"s49bedroom_dark.png", "s49buttonbedroom.png"},
    {"i4_bigstudy1.png", "i4_smallstudy.png"},
    {"s49kitchen_dark.png", "s49buttonkitchen.png"},
};

Sprite* darkRoom(Device& device) {
    for (const auto& [room, button] : kButtonOf)
        if (Sprite* shown = device.find(room)) return shown;
    return nullptr;
}

Sprite* buttonFor(Device& device, bool right) {
    Sprite* room = darkRoom(device);
    if (!room) return nullptr;
    const std::string& wanted = kButtonOf.at(room->frameName());
    for (const auto& [each, button] : kButtonOf) {
        Sprite* shown = device.find(button);
        if (shown && (button == wanted) == right) return shown;
    }
    return nullptr;
}

void play(Device& device) {
    if (Sprite* button = buttonFor(device, true)) device.tap(button);
}

const Player kPlayer("home-lights", play);

using HomeLights = OnBothDisplays;
ON_BOTH_DISPLAYS(HomeLights);

TEST_P(HomeLights, EveryRoomIsLitAndNamed) {
    Device device(GetParam());
    device.startStep(4, 5, StepKind::UnitGame);
    Sprite* torch = device.waitFor("s49buttonflashlinght.png");
    const Vec2 home = torch->position();
    device.drag(torch, {1200, 700});
    EXPECT_EQ(torch->position(), home) << "the torch is locked at first";

    device.waitUntil(
        [&] { return buttonFor(device, true) && buttonFor(device, true)->parent()->parent()->isIdle(); },
        "the buttons");
    device.shot("1-dark");
    device.press(device.find("s49buttonflashlinght.png"));
    device.moveTo(darkRoom(device), 0.6);
    EXPECT_LT(device.findAll("s49dark*.png").size(), 9) << "the torch lights the patch under it";
    EXPECT_EQ(device.timesHeard("s49torchon.wav"), 1);
    device.shot("2-torch");
    device.release();
    device.wait(0.6);
    EXPECT_EQ(device.findAll("s49dark*.png").size(), 9);

    device.tap(buttonFor(device, false));
    device.tap(buttonFor(device, true));
    EXPECT_EQ(device.timesHeard("s49room.wav"), 0) << "the buttons are shut for 2 s after a wrong one";
    device.waitToHear("l4u5_tivok_try.mp3");
    EXPECT_EQ(device.timesHeard("l4u5_tivok_no*.mp3"), 1);
    device.wait(0.6);
    device.tap(buttonFor(device, true));
    EXPECT_EQ(device.timesHeard("s49room.wav"), 1);
    const auto bursts = device.all<Particles>();
    ASSERT_THAT(bursts, SizeIs(1));
    EXPECT_EQ(bursts.front()->position(), Vec2(1024, 960)) << "at a point of the window, on every window";
    device.wait(3);
    device.shot("3-lit");

    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard("s49room.wav"), 6);
    EXPECT_EQ(device.timesHeard("l4u5_tivok_where.mp3"), 6);
    for (const char* word : {"livingroom", "diningroom", "bathroom", "bedroom", "study", "kitchen"})
        EXPECT_EQ(device.timesHeard(fmt::format("l4u5_{}_2.mp3", word)), 1) << word;
    EXPECT_THAT(device.reports(), ElementsAre("4 5 3 0 0 0"));
}

}  // namespace
}  // namespace test
