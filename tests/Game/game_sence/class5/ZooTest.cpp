#include "Game/game_sence/class5/unit2/ZooAnimals.h"
#include "Game/publicClass/Stagecraft.h"
#include "support/Player.h"

namespace test {
namespace {

using game::zoo::kAnimals;

const game::zoo::Animal* animalOnShow(Device& device) {
    for (const auto& animal : kAnimals) {
        const std::string key = animal.key;
        if (device.find("h8_" + key + "_000*") || device.find("h8_" + key + "s_000*")) return &animal;
    }
    return nullptr;
}

Vec2 mouthOf(const game::zoo::Animal& animal) {
    return game::stagecraft::fitted(animal.mouth) + Vec2{100, 0};
}

std::vector<Ref<Sprite>> foodsOnBoard(Device& device) {
    auto foods = device.findAll("h8_sw_00*");
    std::erase_if(foods, [](const Ref<Sprite>& food) { return !food->parent()->as<Sprite>(); });
    return foods;
}

// The brush goes under a dropping, picks it up, and takes it to the bucket.
void sweep(Device& device, Sprite& brush, Sprite& dropping, Sprite& bucket) {
    device.press(&brush);
    device.moveTo(dropping.position() - Vec2{0, 60}, 0.2);
    device.moveTo(bucket.position() + Vec2{0, 80}, 0.2);
    device.release();
}

void play(Device& device) {
    if (Sprite* box = device.find("h8_mx.png")) return device.tap(box);
    if (Sprite* crate = device.find("h8_xz_000*")) return device.tap(crate);
    // The bucket shows the last dropping swept, and the brush the one it carries; the spots on the ground are
    // tagged from 1001.
    auto droppings = device.findAll("h8_fb_*");
    std::erase_if(droppings, [](const Ref<Sprite>& each) { return each->tag() <= 1000; });
    Sprite* brush = device.find("h8_st_0001.png");
    Sprite* bucket = device.find("h8_tong2.png");
    if (!droppings.empty() && brush && bucket) return sweep(device, *brush, *droppings.front(), *bucket);
    const auto foods = foodsOnBoard(device);
    const auto* animal = animalOnShow(device);
    if (!foods.empty() && animal) device.drag(foods.front(), mouthOf(*animal), 0.3);
}

const Player kPlayer("zoo", play);

using Zoo = OnBothDisplays;
ON_BOTH_DISPLAYS(Zoo);

TEST_P(Zoo, SixAnimalsAreFedAndCleanedUpAfter) {
    Device device(GetParam());
    device.startStep(5, 2, StepKind::UnitGame);
    device.wait(0.1);
    EXPECT_EQ(device.timesHeard("h8_n1.mp3"), 1) << "the welcome comes as the board comes down";
    EXPECT_TRUE(device.findAll("h8_mx.png").empty());
    device.waitUntil([&] { return device.findAll("h8_mx.png").size() == 6; }, "the boxes");
    device.wait(0.5);
    device.shot("1-boxes");
    device.tap({1024, 1400});
    EXPECT_EQ(device.timesHeard("h8click1.mp3"), 0) << "nothing but a box is picked";
    device.waitToHear("h8_n2.mp3");
    EXPECT_TRUE(device.find("h8_shou.png")) << "the hand shows where to tap";

    kPlayer.playUntil(device, [&] { return device.find("h8_xz_0001.png"); });
    device.waitToHear("h8_n3.mp3");
    device.shot("2-crate");
    kPlayer.playUntil(device, [&] { return !foodsOnBoard(device).empty() && device.find("h8_mb_2.png"); });
    device.waitToHear("h8_n4_*");
    device.wait(1.3);
    device.shot("3-feeding");
    ASSERT_EQ(foodsOnBoard(device).size(), 3);

    // A food that misses the mouth goes back to its slot.
    device.drag(foodsOnBoard(device).front(), {1024, 1400});
    device.wait(0.5);
    EXPECT_EQ(foodsOnBoard(device).size(), 3);
    EXPECT_EQ(device.timesHeard("h8happy.mp3"), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard("h8victory.mp3") == 1; });
    device.waitUntil([&] { return device.find("h8_st_0001.png") && device.findAll("h8_fb_*").size() == 6; },
                     "the droppings and the brush");
    device.wait(0.3);
    device.shot("4-droppings");

    // A dropping carried off and cancelled lies where it was.
    Sprite* dropping = device.findAll("h8_fb_*").front();
    device.press(device.find("h8_st_0001.png"));
    device.moveTo(dropping->position() - Vec2{0, 60}, 0.2);
    EXPECT_FALSE(Device::canSee(*dropping)) << "the brush carries it";
    device.moveTo(device.find("h8_tong2.png")->position() + Vec2{0, 80}, 0.2);
    device.cancel();
    EXPECT_TRUE(Device::canSee(*dropping));
    EXPECT_EQ(device.timesHeard("h8rubish.wav"), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard("h8_*_thank1.mp3") == 1; });
    EXPECT_EQ(device.timesHeard("h8rubish.wav"), 6);
    const int helpPrompts = device.timesHeard("h8_n2.mp3") + device.timesHeard("h8_n3.mp3");
    kPlayer.playUntil(device, [&] { return device.timesHeard("h8victory.mp3") == 3; });
    device.shot("5-third");
    EXPECT_EQ(device.timesHeard("h8_n2.mp3") + device.timesHeard("h8_n3.mp3"), helpPrompts)
        << "the help runs in the first turn only";
    kPlayer.playToEnd(device);
    device.shot("6-end");

    int animals = 0;
    for (int n = 1; n <= 8; ++n) {
        const int thanks = device.timesHeard(fmt::format("h8_{}_thank1.mp3", n));
        EXPECT_LE(thanks, 1) << n;
        animals += thanks;
        if (thanks) {
            EXPECT_EQ(device.timesHeard(fmt::format("l5u2_man_{}f.mp3", n)), 1) << n;
        }
    }
    EXPECT_EQ(animals, 6);
    EXPECT_EQ(device.timesHeard("h8rubish.wav"), 36);
    EXPECT_EQ(device.timesHeard("h8health.wav"), 6 * (3 + 6));
    EXPECT_THAT(device.reports(), ElementsAre("5 2 3 0 0 0"));
}

TEST(ZooRules, TheFeedPromptRepeatsUntilAFoodIsTaken) {
    Device device;
    device.open("zoo");
    kPlayer.playUntil(device, [&] { return device.timesHeard("h8end.mp3") == 2; });
    const int prompts = device.timesHeard("h8_n4_*");
    device.wait(1.8 + 3.5 + 4 * 2 + 0.5);
    EXPECT_EQ(device.timesHeard("h8_n4_*"), prompts + 3) << "after 3.5 s, then every 4 s";
    EXPECT_FALSE(device.find("h8_shou.png")) << "no hand after the first turn";
    device.press(foodsOnBoard(device).front());
    device.wait(9);
    EXPECT_EQ(device.timesHeard("h8_n4_*"), prompts + 3) << "a food in hand stops the prompt";
    device.release();
}

// Of two boxes on one place, the one for the animal drawn first is picked, though it lies in front.
TEST(ZooRules, OverlappingBoxesArePickedInTheOrderTheAnimalsWereDrawn) {
    Device device;
    device.editPropertyList("qd_zoo/images/h8_zooScene.plist", [](Value& scene) {
        Value boxes = Value::array();
        for (int i = 0; const Value& box : scene["mxsprites"]) {
            Value moved = box;
            if (i++ == 1) {
                moved.set("x", scene["mxsprites"].at(0)["x"]);
                moved.set("y", scene["mxsprites"].at(0)["y"]);
                moved.set("z", Value("1"));
            }
            boxes.append(moved);
        }
        scene.set("mxsprites", boxes);
    });
    device.open("zoo");
    device.waitUntil([&] { return device.findAll("h8_mx.png").size() == 6; }, "the boxes");
    device.wait(0.5);
    const auto boxes = device.findAll("h8_mx.png");
    const auto front = std::ranges::find(boxes, 2, &Sprite::z);
    ASSERT_NE(front, boxes.end());
    device.tap(*front);
    device.wait(0.5);
    EXPECT_EQ((*front)->rotation(), 15) << "the first drawn is picked";
}

}  // namespace
}  // namespace test
