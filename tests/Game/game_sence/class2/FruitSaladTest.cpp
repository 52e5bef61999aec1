#include "common/PagingScrollView.h"
#include "support/Player.h"

namespace test {
namespace {

std::vector<Ref<Sprite>> fruitsInStrip(Device& device) {
    auto fruits = device.findAll("h33_fruits*_0001.png");
    std::erase_if(fruits, [&](const auto& fruit) {
        return fruit->parent() != device.first<PagingScrollView>()->container();
    });
    return fruits;
}

// Straight down out of the strip first, or it would scroll.
void pull(Device& device, Spot fruit, Spot to) {
    device.press(fruit);
    device.moveTo(fruit + Vec2{0, -30});
    device.moveTo(to, 0.1);
    device.release();
}

void choose(Device& device, const PagingScrollView& strip) {
    const auto fruits = fruitsInStrip(device);
    if (fruits.empty()) {
        const float way = strip.contentOffset().x < -1500 ? 1 : -1;
        return device.drag({1024, 900}, {1024 + 600 * way, 900});
    }
    for (const auto& plate : device.findAll("h33_plate_0001.png")) {
        if (plate->children().empty()) return pull(device, fruits.front(), plate);
    }
}

void play(Device& device) {
    if (const auto* strip = device.first<PagingScrollView>()) return choose(device, *strip);
    if (Sprite* handle = device.find("h33_handle_0001.png")) {
        Sprite* plate = device.find("h33_plate_0001.png");
        if (plate) plate->parent() == handle->parent() ? device.tap(handle) : device.drag(plate, handle);
    } else if (Sprite* bowl = device.find("h33_pail_0002.png")) {
        Sprite* dipper = device.find("h33_bottle_0002.png");
        dipper ? device.drag(dipper, bowl) : device.tap(bowl);
    }
}

const Player kPlayer("fruit-salad", play);

using FruitSalad = OnBothDisplays;
ON_BOTH_DISPLAYS(FruitSalad);

TEST_P(FruitSalad, FourFruitsAreCutInOrderSweetenedAndEaten) {
    Device device(GetParam());
    device.startStep(2, 3, StepKind::UnitGame);
    device.wait(4.5);
    pull(device, device.find("h33_fruits2_0001.png"), {1000, 1300});
    device.shot("1-strip");
    EXPECT_EQ(fruitsInStrip(device).size(), 4) << "a fruit that misses is back in the strip";

    kPlayer.playUntil(device, [&] { return device.timesHeard("h33drag.wav") == 4; });
    device.drag({1024, 900}, {200, 900});
    const int clicks = device.timesHeard("h33clickefruit.wav");
    pull(device, fruitsInStrip(device).back(), {1000, 200});
    EXPECT_EQ(device.timesHeard("h33clickefruit.wav"), clicks) << "there is no fifth pick";

    kPlayer.playUntil(device, [&] { return device.find("pub_hand.png"); });
    device.shot("2-machine");
    device.press(device.find("h33_handle_0001.png"));
    device.shot("3-pressed");
    device.cancel();
    EXPECT_EQ(device.timesHeard("h33plateout.mp3"), 0);
    device.tap(device.find("h33_handle_0001.png"));
    device.wait(1);
    device.shot("4-sentence");
    kPlayer.playUntil(device, [&] { return device.timesHeard("l2u3_man_honey.mp3"); });
    device.shot("5-honey");
    EXPECT_TRUE(device.find("h33_fruits_mass2.png")) << "the salad has an orange in it";
    kPlayer.playUntil(device, [&] { return device.timesHeard("h33eat.wav") == 2; });
    device.shot("6-eating");
    kPlayer.playToEnd(device);

    std::string sentences;
    for (const std::string& clip : device.sounds()) {
        if (matches("h33_n_juzi_*", clip)) sentences += clip[clip.size() - 5];
    }
    EXPECT_EQ(sentences, "1234");
    EXPECT_EQ(device.timesHeard("h33eat.wav"), 4);
    EXPECT_THAT(device.reports(), ElementsAre("2 3 3 0 0 0"));
}

TEST(FruitSaladRules, ASecondFingerPicksNothing) {
    Device device;
    device.open("fruit-salad");
    device.wait(4.5);
    device.press({1000, 1400}, 1);
    pull(device, device.find("h33_fruits2_0001.png"), device.find("h33_plate_0001.png"));
    device.release(1);
    EXPECT_EQ(device.timesHeard("h33clickefruit.wav"), 0);
}

}  // namespace
}  // namespace test
