#include "support/Player.h"

namespace test {
namespace {

Sprite* leftDoor(Device& device) {
    Sprite* door = nullptr;
    for (const auto& each : device.all<Sprite>())
        if (each->shows("h10housemen.png") && (!door || each->x() < door->x())) door = each.get();
    return door;
}

bool doorsShut(Device& device) {
    const Sprite* door = leftDoor(device);
    return door && door->x() > 140 && door->isIdle();  // 134 when open
}

void play(Device& device) {
    if (doorsShut(device)) return device.tap(leftDoor(device));
    if (Sprite* haystack = device.find("h10_ haystack.png"); haystack && haystack->opacity() == 255)
        return device.tap(haystack);
    if (Sprite* dark = device.find("h10_black_house.png"); dark && dark->opacity() == 255)
        device.tap(device.find("h10_deng.png"));
}

const Player kPlayer("farm", play);

using Farm = OnBothDisplays;
ON_BOTH_DISPLAYS(Farm);

TEST_P(Farm, EveryAnimalIsFoundInTheBarn) {
    Device device(GetParam());
    device.startStep(4, 1, StepKind::UnitGame);
    device.waitToHear("h10who.mp3");
    device.wait(0.5);
    device.shot("1-asking");
    device.tap(device.find("h10windmill.png"));
    EXPECT_EQ(device.timesHeard("h10mill.mp3"), 1) << "the windmill always spins";
    device.tap(device.find("h10_deng.png"));
    EXPECT_EQ(device.timesHeard("power_on.mp3") + device.timesHeard("grass.wav"), 0) << "the doors are shut";

    for (int tap = 1; tap <= 3; ++tap) device.tap(leftDoor(device));
    EXPECT_EQ(device.timesHeard("h10open3.mp3"), 1);
    device.wait(1);
    device.shot("2-opened");
    kPlayer.playUntil(device, [&] { return device.timesHeard("h10answer_*.mp3") == 1; });
    device.wait(2.6);
    device.shot("3-answered");

    // Doors opened in the first second of a turn leave the lion nothing to ask.
    device.waitToHear("h10close.mp3");
    device.wait(1.1);
    const int asked = device.timesHeard("h10who.mp3");
    for (int tap = 1; tap <= 3; ++tap) device.tap(leftDoor(device));
    device.wait(9);
    EXPECT_EQ(device.timesHeard("h10who.mp3"), asked);

    kPlayer.playToEnd(device);
    for (const char* animal : {"chicken", "cow", "duck", "hen", "pig", "sheep"})
        EXPECT_EQ(device.timesHeard(fmt::format("h10answer_{}.mp3", animal)), 1) << animal;
    EXPECT_THAT(device.reports(), ElementsAre("4 1 3 0 0 0"));
    const int shakes = device.timesHeard("h10move*.mp3");
    device.wait(5);
    EXPECT_EQ(device.timesHeard("h10move*.mp3"), shakes) << "the empty barn stays still under the reward";
}

}  // namespace
}  // namespace test
