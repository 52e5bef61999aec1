/*
 * Plays the barn game on both displays and checks its sounds, door taps and final report. The
 * automatic player keeps no state: each call looks at the sprites on screen and makes at most one
 * tap, so a test can act by hand and then hand over at any point.
 */
#include "Game/game_sence/class4/unit1/FarmFiles.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::qdFarm;

Sprite* leftDoor(Device& device) {
    Sprite* door = nullptr;
    for (const auto& each : device.all<Sprite>())
        if (each->shows(kDoor) && (!door || each->x() < door->x())) door = each.get();
    return door;
}

// A door still sliding is not idle, so it does not count as shut even once past 140.
bool doorsShut(Device& device) {
    const Sprite* door = leftDoor(device);
    return door && door->x() > 140 && door->isIdle();  // 134 when open
}

// The doors come first; the haystack and the lamp are tried only while the doors are not shut, and
// only when fully opaque, so a fade is waited out.
void play(Device& device) {
    if (doorsShut(device)) return device.tap(leftDoor(device));
    if (Sprite* haystack = device.find(kHaystack); haystack && haystack->opacity() == 255)
        return device.tap(haystack);
    if (Sprite* dark = device.find(kDarkBarn); dark && dark->opacity() == 255) device.tap(device.find(kLamp));
}

const Player kPlayer("farm", play);

using Farm = OnBothDisplays;
ON_BOTH_DISPLAYS(Farm);

TEST_P(Farm, EveryAnimalIsFoundInTheBarn) {
    Device device(GetParam());
    device.startStep(4, 1, StepKind::UnitGame);
    device.waitToHear(kWho);
    device.wait(0.5);
    device.shot("1-asking");
    device.tap(device.find(kWindmill));
    EXPECT_EQ(device.timesHeard(kMill), 1) << "the windmill always spins";
    device.tap(device.find(kLamp));
    EXPECT_EQ(device.timesHeard(kPowerOn) + device.timesHeard(kGrass), 0) << "the doors are shut";

    for (int tap = 1; tap <= 3; ++tap) device.tap(leftDoor(device));
    EXPECT_EQ(device.timesHeard(openClip(3)), 1);
    device.wait(1);
    device.shot("2-opened");
    kPlayer.playUntil(device, [&] { return device.timesHeard(answerClip("*")) == 1; });
    device.wait(2.6);
    device.shot("3-answered");

    // Doors opened in the first second of a turn leave the lion nothing to ask.
    device.waitToHear(kClose);
    device.wait(1.1);
    // Counted 1.1 s into the turn, just before the taps, so a question asked during the next 9 s
    // would raise it.
    const int asked = device.timesHeard(kWho);
    for (int tap = 1; tap <= 3; ++tap) device.tap(leftDoor(device));
    device.wait(9);
    EXPECT_EQ(device.timesHeard(kWho), asked);

    // The doors are already open here, so the player goes straight on to the haystack or the lamp.
    kPlayer.playToEnd(device);
    for (const char* animal : {"chicken", "cow", "duck", "hen", "pig", "sheep"})
        EXPECT_EQ(device.timesHeard(answerClip(animal)), 1) << animal;
    EXPECT_THAT(device.reports(), ElementsAre("4 1 3 0 0 0"));
    const int shakes = device.timesHeard(shakeClip("*"));
    device.wait(5);
    EXPECT_EQ(device.timesHeard(shakeClip("*")), shakes) << "the empty barn stays still under the reward";
}

}  // namespace
}  // namespace test
