#include "support/Player.h"

namespace test {
namespace {

std::vector<Ref<Sprite>> freeHoles(Device& device) {
    auto holes = device.findAll("h15_kong.png");
    std::erase_if(holes, [](const auto& hole) { return hole->child(1)->isVisible(); });
    return holes;
}

Sprite* guest(Device& device) {
    return device.find("h15_*_[1-6].png");
}

// The middle of a mouth: the right half of the guest's head, or of the lion's.
Vec2 mouthOf(const Node& eater, float width) {
    return eater.position() + Vec2{width / 2, 0};
}

void play(Device& device) {
    if (Sprite* piece = device.find("h15_dgk_*")) {
        Sprite* lion = device.find("h15_xsz_*");
        if (lion) device.drag(piece, mouthOf(*lion, 200));
        return;
    }
    const auto holes = freeHoles(device);
    Sprite* candle = device.find("h15_lz_*");
    if (!holes.empty() && candle && candle->parent() == device.find("h15_yz_0001.png")) {
        return device.drag(candle, holes.front());
    }
    if (device.find("h15_hy_*") && device.find("h15_happy_0001.png")) device.tap({1024, 1200});
}

const Player kPlayer("birthday-party", play);

using BirthdayParty = OnBothDisplays;
ON_BOTH_DISPLAYS(BirthdayParty);

TEST_P(BirthdayParty, ThreeGuestsAreCandledSungToAndFed) {
    Device device(GetParam());
    device.startStep(1, 3, StepKind::UnitGame);
    device.waitToHear("h15_d_juzi_ask.mp3");
    device.wait(1);
    device.shot("1-question");
    Sprite* hole = device.waitFor("h15_kong.png");
    device.wait(3);
    device.shot("2-holes");

    // Beside the cake a candle goes back to the plate.
    Sprite* candle = device.find("h15_lz_*");
    const Vec2 onPlate = candle->position();
    device.drag(candle, {200, 300});
    EXPECT_TRUE(candle->isVisible());
    EXPECT_EQ(candle->position(), onPlate);
    EXPECT_THAT(freeHoles(device), Contains(hole));
    // So does one whose finger is cancelled.
    device.press(candle);
    device.moveTo(hole);
    device.cancel();
    EXPECT_TRUE(candle->isVisible());
    EXPECT_THAT(freeHoles(device), Contains(hole));

    kPlayer.playUntil(device, [&] { return device.find("h15_happy_0001.png"); });
    device.shot("3-song");
    kPlayer.playUntil(device, [&] { return device.find("h15_dgk_*"); });
    device.shot("4-pieces");
    Sprite* piece = device.find("h15_dgk_*");
    device.tap(piece->bounds().origin() + Vec2{3, 3});
    EXPECT_EQ(device.timesHeard("h15drag.wav"), 0) << "a piece is not taken by a clear corner";
    // Dropped on no mouth, a piece is back at its place.
    device.drag(piece, {1024, 1300});
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(device.timesHeard("h15eat.mp3"), 0);
    device.drag(piece, mouthOf(*guest(device), 300));
    EXPECT_EQ(device.timesHeard("h15eat.mp3"), 1);

    kPlayer.playToEnd(device);
    device.shot("5-end");
    EXPECT_EQ(device.timesHeard("h15_end.mp3"), 3);
    EXPECT_EQ(device.timesHeard("h15eat.mp3"), 18);
    std::set<std::string> guests;
    std::set<char> ages;
    for (const std::string& clip : device.sounds()) {
        if (matches("h15_*_welcome.mp3", clip)) guests.insert(clip);
        if (matches("h15_*_juzi_[1-6].mp3", clip)) ages.insert(clip[clip.size() - 5]);
    }
    EXPECT_EQ(guests.size(), 3) << "no guest comes twice";
    EXPECT_EQ(ages.size(), 3) << "nor is an age said twice";
    EXPECT_THAT(device.reports(), ElementsAre("1 3 3 0 0 0"));
}

// The parties go on while more than two guests wait, however many the scene lists.
TEST(BirthdayPartyRules, PartiesFollowTheNumberOfGuests) {
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"h15_dog_"}, 1},
        {{"h15_dog_", "h15_cat_", "h15_bear_"}, 1},
        {{"h15_cat_", "h15_dog_", "h15_rabbit_", "h15_bear_", "h15_panda_", "h15_cat_", "h15_dog_"}, 5},
    };
    for (const auto& [names, parties] : cases) {
        SCOPED_TRACE(fmt::format("{} guests", names.size()));
        Device device;
        device.editPropertyList("*/h15_brithdayScene.plist", [&](Value& scene) {
            Value list = Value::array();
            for (const std::string& name : names) list.append(Value(name));
            scene.set("imageName", list);
        });
        device.open("birthday-party");
        kPlayer.playToEnd(device);
        EXPECT_EQ(device.timesHeard("h15_end.mp3"), parties);
        EXPECT_EQ(device.timesHeard("h15_*_welcome.mp3"), parties);
    }
}

TEST(BirthdayPartyRules, ASecondFingerTakesNoCandle) {
    Device device;
    device.open("birthday-party");
    device.waitFor("h15_kong.png");
    device.wait(3);
    const auto candles = device.findAll("h15_lz_*");
    ASSERT_GE(candles.size(), 2);
    device.press(candles[0]);
    device.press(candles[1], 1);
    device.release(1);
    EXPECT_TRUE(candles[1]->isVisible());
    device.release();
    EXPECT_TRUE(candles[0]->isVisible()) << "dropped beside the cake, it is back on the plate";
    EXPECT_EQ(device.timesHeard("h15click.wav"), 2);
}

}  // namespace
}  // namespace test
