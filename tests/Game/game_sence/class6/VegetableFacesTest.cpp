/*
 * Plays the game of the five vegetables and their senses: a ring on the face is tapped, and the
 * flower or the cake is dragged to it where one is offered. Names of clips and frames come from
 * the kVegetables table, so the checks can run over all its rows. The first test follows a whole
 * game on both displays, doing the pumpkin by hand and leaving the rest to kPlayer. The others
 * check one rule each on a freshly opened game: used props, the idle hint and the stored game
 * count.
 */
#include "Game/game_sence/class6/unit4/SensoryFiles.h"
#include "common/PersonalApi.h"
#include "support/Player.h"

namespace test {
namespace {

using game::Pin;
using game::PersonalApi::getFitPosition;
using namespace game::sensory;

// The places in the table are the order of appearance, on which the first test relies: the potato
// follows the pumpkin, and the eggplant comes after it.
const Vegetable& kPumpkin = kVegetables[0];
const Vegetable& kPotato = kVegetables[1];
const Vegetable& kEggplant = kVegetables[2];

// The second recording of the sense's word, among the unit's words.
std::string spokenWord(const Vegetable& vegetable) {
    return fmt::format("l6u4_{}_2.mp3", vegetable.word);
}

Vec2 face() {
    return getFitPosition({960, 640}, Pin::Centre);
}

// A ring when one glows; otherwise the flower or the cake, brought to the face.
void play(Device& device) {
    // A ring goes before any prop. With neither in sight nothing is done, which covers the time
    // when a vegetable walks or speaks.
    if (Sprite* ring = device.find(kAnyRing)) return device.tap(ring);
    for (const char* prop : {kFlower, kCake})
        if (Sprite* held = device.find(prop)) return device.drag(held, face(), 0.3);
}

const Player kPlayer("vegetable-faces", play);

using VegetableFaces = OnBothDisplays;
ON_BOTH_DISPLAYS(VegetableFaces);

TEST_P(VegetableFaces, FiveVegetablesShowTheirSenses) {
    Device device(GetParam());
    device.startStep(6, 4, StepKind::UnitGame);
    device.waitToHear(greeting(kPumpkin, "hello"));
    Sprite* ring = device.waitFor(kAnyRing);
    device.wait(0.5);
    device.shot("1-pumpkin");
    ASSERT_TRUE(device.find(kPumpkin.standing));
    EXPECT_TRUE(device.find(kPumpkin.standing)->bounds().contains(ring->position()))
        << "the ring is on the face";

    // A point 300 below the vegetable's position, away from the ring.
    device.tap(device.find(kPumpkin.standing)->position() + Vec2{0, -300});
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kPartShows), 0) << "only the ring counts";

    device.tap(ring);
    device.waitToHear(spokenWord(kPumpkin));
    EXPECT_TRUE(device.find(kBigNose)) << "the nose shows";
    Sprite* flower = device.waitFor(kFlower);
    device.wait(0.6);
    device.shot("2-flower");

    // A cancelled drag puts the flower down as a release does.
    device.press(flower);
    device.moveTo(face(), 0.3);
    device.cancel();
    device.waitToHear(kPumpkin.senseClip);
    device.waitToHear(greeting(kPumpkin, "bye"));
    // The pumpkin walks off and the potato walks in, each to the sound of its steps.
    device.waitUntil([&] { return device.timesHeard(kSteps) == 3; }, "the potato's steps");
    EXPECT_FALSE(device.find(kPotato.standing)) << "the potato is still on its way";
    EXPECT_EQ(device.timesHeard(greeting(kPotato, "hello")), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard(greeting(kEggplant, "hello")) == 1; });
    device.waitFor(kAnyRing);
    device.shot("3-eggplant");
    // Both rings glow at once, and play takes one of them at each call.
    EXPECT_EQ(device.findAll(kAnyRing).size(), 2);
    // The eggplant blinks, and rests before it says what it sees: the rest ends the blink.
    kPlayer.playUntil(device, [&] { return device.timesHeard(kEggplant.senseClip) == 1; });
    device.wait(0.2);
    // The tag alone does not settle it: only parts placed directly on a layer are checked, not
    // those that sit on another sprite. An eye still blinking would have an action running and so
    // would not be idle.
    for (const auto& part : device.all<Sprite>()) {
        if ((part->tag() == kLeftEye || part->tag() == kRightEye) && part->parent()->as<Layer>()) {
            EXPECT_TRUE(part->isIdle()) << "eye " << part->tag();
        }
    }
    kPlayer.playUntil(device, [&] { return device.timesHeard(kPiano) == 1; });
    device.wait(1);
    device.shot("4-carrot");
    kPlayer.playToEnd(device);
    device.shot("5-end");

    for (const Vegetable& vegetable : kVegetables) {
        for (const char* words : {"hello", "wow", "bye"})
            EXPECT_EQ(device.timesHeard(greeting(vegetable, words)), 1) << vegetable.voice << words;
        EXPECT_EQ(device.timesHeard(vegetable.senseClip), 1);
        // Without a word spokenWord would name a clip with nothing between its underscores, so
        // such a row is passed over. The hands' word and the licks are counted on their own below.
        if (*vegetable.word) {
            EXPECT_EQ(device.timesHeard(spokenWord(vegetable)), 1);
        }
    }
    EXPECT_EQ(device.timesHeard(kHandsWord), 1);
    for (const char* lick : kLicks) EXPECT_EQ(device.timesHeard(lick), 1);
    // The log line says that the scene is left, once for each of the five vegetables.
    EXPECT_EQ(device.timesLogged("离开场景"), 5);
    EXPECT_THAT(device.reports(), ElementsAre("6 4 3 0 0 0"));
}

TEST(VegetableFacesRules, AUsedRingStaysAndTheFlowerPulsesAfterSevenIdleSeconds) {
    Device device;
    device.open("vegetable-faces");
    Sprite* ring = device.waitFor(kAnyRing);
    // Kept because the ring is hidden once it is tapped, and the press below goes to the bare
    // point.
    const Vec2 at = ring->position();
    device.tap(ring);
    EXPECT_FALSE(ring->isVisible());

    // The hidden ring can no longer be taken, nor dragged.
    device.press(at);
    device.moveTo(at + Vec2{-300, -200}, 0.2);
    device.release();
    EXPECT_EQ(ring->position(), at);
    EXPECT_EQ(device.timesHeard(kPartShows), 1);

    Sprite* flower = device.waitFor(kFlower);
    device.wait(1);
    EXPECT_TRUE(flower->isIdle());
    // The flower is still at rest after the first second. Seven more bring the wait to 8 s, just
    // past the seven idle seconds after which it pulses.
    device.wait(7);
    EXPECT_FALSE(flower->isIdle()) << "the awaited flower pulses";
    EXPECT_TRUE(device.find(fmt::format("{}*", kBigBlink))) << "and the pumpkin blinks";

    // Wherever it is dropped, it goes to the nose.
    device.drag(flower, {200, 1000}, 0.3);
    // The drop point is far from the face, so the flower can only be here because it was put here.
    EXPECT_EQ(flower->position(), getFitPosition({862, 354}, Pin::Centre));
    device.drag(flower, {200, 1000}, 0.3);
    // One for the ring and one for the first drag. The second drag adds nothing.
    EXPECT_EQ(device.timesHeard(kPartShows), 2) << "the flower is taken once";
}

// The count is kept in the user defaults and so outlives the scene: opening the game again on the
// same device moves it from 1 to 2 and back to 1.
TEST(VegetableFacesRules, TheGameCountTakesTurnsBetweenOneAndTwo) {
    Device device;
    for (int expected : {1, 2, 1}) {
        device.open("vegetable-faces");
        device.wait(0.5);
        EXPECT_EQ(engine::userDefaults::integer("GameCount"), expected);
    }
}

}  // namespace
}  // namespace test
