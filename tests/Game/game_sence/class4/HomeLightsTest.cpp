/*
 * Plays the game of dark rooms, in which the button naming the room lights it. A table pairs each
 * room with its button; the helpers find the dark room on screen through it, then a right or a
 * wrong button, and both the automatic player and the tests tap what they return. The tests cover
 * the torch, the pause after a wrong answer, where the mascot stands, and a game without rooms.
 */
#include "Game/game_sence/class4/unit5/HomeLightFiles.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::homeLight;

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

// With right true this gives the button paired with the dark room, with false the first other
// button found. For the kitchen, "s49buttonkitchen.png" compares true and every other name false,
// and the one equal to the argument is taken. The result is null when no room is dark or no such
// button is found, so callers wait for a button before tapping.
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
    Sprite* torch = device.waitFor(kTorch);
    const Vec2 home = torch->position();
    device.drag(torch, {1200, 700});
    EXPECT_EQ(torch->position(), home) << "the torch is locked at first";

    // The buttons can be found while the node two levels above them is still moving; the test goes
    // on only once that node rests.
    device.waitUntil(
        [&] { return buttonFor(device, true) && buttonFor(device, true)->parent()->parent()->isIdle(); },
        "the buttons");
    device.shot("1-dark");
    device.press(device.find(kTorch));
    device.moveTo(darkRoom(device), 0.6);
    // Nine patches cover the dark room. The torch held over it takes away at least one, and 0.6 s
    // after its release all nine are back.
    EXPECT_LT(device.findAll(kAnyPatch).size(), 9) << "the torch lights the patch under it";
    EXPECT_EQ(device.timesHeard(kTorchOn), 1);
    device.shot("2-torch");
    device.release();
    device.wait(0.6);
    EXPECT_EQ(device.findAll(kAnyPatch).size(), 9);

    // The right button is tapped at once after the wrong one, so this tap falls within the pause
    // and must light nothing.
    device.tap(buttonFor(device, false));
    device.tap(buttonFor(device, true));
    EXPECT_EQ(device.timesHeard(kRoomLit), 0) << "the buttons are shut for 2 s after a wrong one";
    device.waitToHear(kTryAgain);
    EXPECT_EQ(device.timesHeard(kAnyNotThisRoom), 1);
    device.wait(0.6);
    device.tap(buttonFor(device, true));
    EXPECT_EQ(device.timesHeard(kRoomLit), 1);
    const auto bursts = device.all<Particles>();
    ASSERT_THAT(bursts, SizeIs(1));
    EXPECT_EQ(bursts.front()->position(), Vec2(1024, 960)) << "at a point of the window, on every window";
    device.wait(3);
    device.shot("3-lit");

    kPlayer.playToEnd(device);
    // The count includes the room lit by hand above, so the player adds the other five.
    EXPECT_EQ(device.timesHeard(kRoomLit), 6);
    EXPECT_EQ(device.timesHeard(kWhere), 6);
    for (const Room& room : kRooms) EXPECT_EQ(device.timesHeard(wordClip(room.word)), 1) << room.word;
    EXPECT_THAT(device.reports(), ElementsAre("4 5 3 0 0 0"));
}

// For a few seconds, whether the mascot ever stands over a button that shows.
bool mascotCoversAButton(Device& device, double seconds) {
    // The sprites are looked up afresh at every step, so a mascot or button that appears or goes
    // midway is handled, and one overlap at any step is enough.
    const double end = device.now() + seconds;
    bool covers = false;
    for (; device.now() < end; device.step()) {
        Sprite* mascot = device.find("i4_wabri_*");
        for (const auto& [room, frame] : kButtonOf) {
            Sprite* button = device.find(frame);
            if (button && mascot && mascot->worldBounds().intersects(button->worldBounds())) covers = true;
        }
    }
    return covers;
}

// The mascot answers a wrong tap and a right one beside the buttons, so that every word stays readable.
TEST_P(HomeLights, TheMascotStandsOverNoButton) {
    Device device(GetParam());
    device.startStep(4, 5, StepKind::UnitGame);
    device.waitUntil(
        [&] { return buttonFor(device, true) && buttonFor(device, true)->parent()->parent()->isIdle(); },
        "the buttons");
    device.tap(buttonFor(device, false));
    device.wait(0.4);
    device.shot("wrong");
    // With the 0.4 s before it, this check takes 2.9 s, longer than the 2 s pause, so the right
    // tap below is accepted.
    EXPECT_FALSE(mascotCoversAButton(device, 2.5)) << "after a wrong tap";
    device.tap(buttonFor(device, true));
    EXPECT_FALSE(mascotCoversAButton(device, 4)) << "after the right one";
}

// With no room to light the game has nothing to play, and ends.
TEST(HomeLightsData, NoRoomEndsTheGame) {
    Device device;
    device.editPropertyList(kRoomButtons, [](Value& rooms) { rooms = Value::dictionary(); });
    device.startStep(4, 5, StepKind::UnitGame);
    // No player runs here: the reward has to come without a single tap, within 20 s.
    device.waitForReward(20);
    EXPECT_EQ(device.timesLogged("*LeftImageArray.plist: no room can be played*"), 1);
    EXPECT_EQ(device.timesHeard(kRoomLit), 0);
    EXPECT_THAT(device.reports(), ElementsAre("4 5 3 0 0 0"));
}

}  // namespace
}  // namespace test
