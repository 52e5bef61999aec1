#include "common/PersonalApi.h"
#include "support/Player.h"

namespace test {
namespace {

using game::Pin;
using game::PersonalApi::getFitPosition;

Vec2 face() {
    return getFitPosition({960, 640}, Pin::Centre);
}

// A ring when one glows; otherwise the flower or the cake, brought to the face.
void play(Device& device) {
    if (Sprite* ring = device.find("i9_guangquan*")) return device.tap(ring);
    for (const char* prop : {"i9_hua.png", "i9_dangao_0001.png"})
        if (Sprite* held = device.find(prop)) return device.drag(held, face(), 0.3);
}

const Player kPlayer("vegetable-faces", play);

using VegetableFaces = OnBothDisplays;
ON_BOTH_DISPLAYS(VegetableFaces);

TEST_P(VegetableFaces, FiveVegetablesShowTheirSenses) {
    Device device(GetParam());
    device.startStep(6, 4, StepKind::UnitGame);
    device.waitToHear("l6u4_pumpkin_hello.mp3");
    Sprite* ring = device.waitFor("i9_guangquan*");
    device.wait(0.5);
    device.shot("1-pumpkin");
    ASSERT_TRUE(device.find("i9_nangua.png"));
    EXPECT_TRUE(device.find("i9_nangua.png")->bounds().contains(ring->position()))
        << "the ring is on the face";

    device.tap(device.find("i9_nangua.png")->position() + Vec2{0, -300});
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard("l6u4_yinxiao_wuguan.mp3"), 0) << "only the ring counts";

    device.tap(ring);
    device.waitToHear("l6u4_nose_2.mp3");
    EXPECT_TRUE(device.find("i9_wen_0001.png")) << "the nose shows";
    Sprite* flower = device.waitFor("i9_hua.png");
    device.wait(0.6);
    device.shot("2-flower");

    // A cancelled drag puts the flower down as a release does.
    device.press(flower);
    device.moveTo(face(), 0.3);
    device.cancel();
    device.waitToHear("l6u4_pumpkin_smell.mp3");
    device.waitToHear("l6u4_pumpkin_bye.mp3");
    // The pumpkin walks off and the potato walks in, each to the sound of its steps.
    device.waitUntil([&] { return device.timesHeard("l6u4_yinxiao_vwalk.mp3") == 3; }, "the potato's steps");
    EXPECT_FALSE(device.find("i9_tudou.png")) << "the potato is still on its way";
    EXPECT_EQ(device.timesHeard("tudou/l6u4_potato_hello.mp3"), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard("qiezi/l6u4_ep_hello.mp3") == 1; });
    device.waitFor("i9_guangquan*");
    device.shot("3-eggplant");
    EXPECT_EQ(device.findAll("i9_guangquan*").size(), 2);
    // The eggplant blinks, and rests before it says what it sees: the rest ends the blink.
    kPlayer.playUntil(device, [&] { return device.timesHeard("qiezi/l6u4_ep_see.mp3") == 1; });
    device.wait(0.2);
    for (const auto& part : device.all<Sprite>()) {
        if ((part->tag() == 53 || part->tag() == 58) && part->parent()->as<Layer>()) {
            EXPECT_TRUE(part->isIdle()) << "eye " << part->tag();
        }
    }
    kPlayer.playUntil(device, [&] { return device.timesHeard("piano.mp3") == 1; });
    device.wait(1);
    device.shot("4-carrot");
    kPlayer.playToEnd(device);
    device.shot("5-end");

    for (const char* voice : {"l6u4_pumpkin", "l6u4_potato", "l6u4_ep", "l6u4_carrot", "l6u4_tomato"})
        for (const char* clip : {"hello", "wow", "bye"})
            EXPECT_EQ(device.timesHeard(fmt::format("{}_{}.mp3", voice, clip)), 1) << voice << clip;
    for (const char* clip : {"smell", "taste", "see", "hear", "touch"})
        EXPECT_EQ(device.timesHeard(fmt::format("l6u4_*_{}.mp3", clip)), 1) << clip;
    for (const char* word : {"nose", "tongue", "eyes", "ears"})
        EXPECT_EQ(device.timesHeard(fmt::format("l6u4_{}_2.mp3", word)), 1) << word;
    EXPECT_EQ(device.timesHeard("pub_l6u4_hands_audio1.mp3"), 1);
    EXPECT_EQ(device.timesHeard("l6u4_lick*.mp3"), 3);
    EXPECT_EQ(device.timesLogged("离开场景"), 5);
    EXPECT_THAT(device.reports(), ElementsAre("6 4 3 0 0 0"));
}

TEST(VegetableFacesRules, AUsedRingStaysAndTheFlowerPulsesAfterSevenIdleSeconds) {
    Device device;
    device.open("vegetable-faces");
    Sprite* ring = device.waitFor("i9_guangquan*");
    const Vec2 at = ring->position();
    device.tap(ring);
    EXPECT_FALSE(ring->isVisible());

    // The hidden ring can no longer be taken, nor dragged.
    device.press(at);
    device.moveTo(at + Vec2{-300, -200}, 0.2);
    device.release();
    EXPECT_EQ(ring->position(), at);
    EXPECT_EQ(device.timesHeard("l6u4_yinxiao_wuguan.mp3"), 1);

    Sprite* flower = device.waitFor("i9_hua.png");
    device.wait(1);
    EXPECT_TRUE(flower->isIdle());
    device.wait(7);
    EXPECT_FALSE(flower->isIdle()) << "the awaited flower pulses";
    EXPECT_TRUE(device.find("i9_zuoxia_zhayan_*")) << "and the pumpkin blinks";

    // Wherever it is dropped, it goes to the nose.
    device.drag(flower, {200, 1000}, 0.3);
    EXPECT_EQ(flower->position(), getFitPosition({862, 354}, Pin::Centre));
    device.drag(flower, {200, 1000}, 0.3);
    EXPECT_EQ(device.timesHeard("l6u4_yinxiao_wuguan.mp3"), 2) << "the flower is taken once";
}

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
