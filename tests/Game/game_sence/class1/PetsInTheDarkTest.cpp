/*
 * Finds, feeds and wipes the pets on a simulated device. The play function looks at the screen and
 * does what it allows: wipe if the towel and a smear show, else give a food, else tap the running
 * pet. The first test goes through the whole step on both displays. The next measures the darkness
 * and the light by pixels on every window. The last two pick a seed that brings a certain pet, the
 * cat or the mouse, and follow its meal bite by bite.
 */
#include "Game/game_sence/class1/unit4/JQfoundPetFiles.h"
#include "Game/game_sence/class1/unit4/Pets.h"
#include "common/PersonalApi.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::jqFoundPet;
using Pets = game::VXCIUIV_JQfoundPetLayer;
const std::string kAnyRunningPet = fmt::format("{}*", kRunningPet);

struct Food {
    const char* frame;
    Vec2 mouth;  // in the main design
};
// In the order they are given, each pet's two foods.
constexpr Food kFoods[] = {
    {"h19_gou_03.png", {897.5, 733.5}},
    {"h19_gou_04.png", {897.5, 733.5}},
    {"h19_shu_1000[1-3].png", {950.1, 787.2}},
    {"h19_shu_2000[1-3].png", {950.1, 787.2}},
    {"h19_mao_02.png", {995.7, 793.1}},
    {"h19_mao_01.png", {1062.9, 618.3}},
    {"h19_niao_000[1-3].png", {968.3, 865.1}},
    {"h19_niao_000[4-6].png", {968.3, 865.1}},
    {"h19__tu_03.png", {961.2, 779.3}},
    {"h19__tu_04.png", {961.2, 779.3}},
    {"h19_gui_02.png", {932, 855}},
    {"h19_gui_03.png", {932, 855}},
};

// The mouths are noted for the main design, and each window places that design in its own way, so
// they are converted for the window in use.
Vec2 onWindow(Vec2 design) {
    return game::oldGetFitPosition(design, game::Pin::Auto);
}

Sprite* firstSmear(Device& device) {
    for (int pet = 1; pet <= 6; ++pet) {
        // A pet's first smear stands for all of them; the others are not looked for.
        if (Sprite* smear = device.find(Pets::petOf(pet).smears[0])) return smear;
    }
    return nullptr;
}

// Taps the running pet, gives the foods on the table, and wipes the mouth.
void play(Device& device) {
    if (Sprite* towel = device.find(kTowelFrame)) {
        // With a towel but no smear there is nothing to wipe, and the search goes on to the foods.
        if (Sprite* smear = firstSmear(device)) return device.drag(towel, smear);
    }
    // A food on show is given before any pet is tapped.
    for (const Food& food : kFoods) {
        if (Sprite* sprite = device.find(food.frame)) return device.drag(sprite, onWindow(food.mouth), 0.2);
    }
    if (Sprite* pet = device.find(kAnyRunningPet)) device.tap(pet);
}

const Player kPlayer("pets-in-the-dark", play);

using PetsInTheDark = OnBothDisplays;
ON_BOTH_DISPLAYS(PetsInTheDark);

TEST_P(PetsInTheDark, ThreePetsAreFoundFedAndWiped) {
    Device device(GetParam());
    device.startStep(1, 4, StepKind::UnitGame);
    device.waitToHear(kWhoIsComing);
    device.shot("1-dark");
    EXPECT_EQ(device.pixelAt({200, 1400}).alpha, 255);
    EXPECT_LT(device.pixelAt({200, 1400}).red + device.pixelAt({200, 1400}).green, 80) << "the room is dark";
    Sprite* pet = device.waitFor(kAnyRunningPet);
    device.wait(1.2);
    device.press({1024, 1400});
    EXPECT_EQ(device.timesHeard(kFound), 0) << "a tap beside the pet finds nothing";
    // The finger slides onto the pet and lifts there, and a separate tap follows. The two together
    // must make one find.
    device.moveTo(pet, 0.1);
    device.shot("2-torch");
    device.release();
    device.tap(pet);
    EXPECT_EQ(device.timesHeard(kFound), 1);

    // A food dropped away from the mouth goes back.
    kPlayer.playUntil(device, [&] { return device.timesHeard("h19_feeding*.mp3") == 1; });
    device.wait(1);
    device.shot("3-table");
    Sprite* food = nullptr;
    for (const Food& each : kFoods) {
        // The assignment is meant: the loop ends at the first food on show, and food is null after
        // the loop if there was none.
        if ((food = device.find(each.frame))) break;
    }
    ASSERT_TRUE(food);
    // Read after the wait, when the food has come to rest, so that its return can be measured.
    const Vec2 place = food->position();
    device.drag(food, {300, 1300});
    device.wait(0.5);
    EXPECT_THAT(device.timesHeard("h19_*chi.*"), 0);
    EXPECT_LT(distance(food->position(), place), 1);

    kPlayer.playUntil(device, [&] { return device.timesHeard(kWipe) == 1; });
    device.shot("4-wiped");
    kPlayer.playUntil(device, [&] { return device.timesHeard(kWipe) == 3; });
    device.wait(5);
    device.shot("5-board");
    device.waitForReward(10);
    EXPECT_EQ(device.timesHeard("h19_*full.mp3"), 3);
    EXPECT_EQ(device.timesHeard(kTick), 3);
    EXPECT_THAT(device.reports(), ElementsAre("1 4 3 0 0 0"));
}

bool isDark(Colour colour) {
    // Red and green alone are added up, so a dark blue still counts as dark.
    return colour.red + colour.green < 80;
}

// The darkness covers every window, however wide, so that no strip at a side stays lit where a pet would be
// seen before the light finds it; and the light comes under the finger, and lights only there.
TEST(PetsInTheDarkRules, TheDarkCoversTheWindowAndTheLightIsUnderTheFinger) {
    for (const Display& display : kWindows) {
        SCOPED_TRACE(display.name);
        Device device(display);
        device.startStep(1, 4, StepKind::UnitGame);
        device.waitToHear(kWhoIsComing);
        // Two units inside the right edge, as the left one is tested at 2.
        const float right = windowSize().width - 2;
        for (const float y : {400.0f, 900.0f, 1500.0f}) {
            EXPECT_TRUE(isDark(device.pixelAt({2, y}))) << "the left edge at " << y;
            EXPECT_TRUE(isDark(device.pixelAt({right, y}))) << "the right edge at " << y;
        }
        const Vec2 finger{windowSize().width * 0.3f, 1300};
        device.press(finger);
        // Lets the game take in the touch and draw the light before the pixels are read.
        device.step();
        device.shot(std::string("torch-") + display.name);
        EXPECT_FALSE(isDark(device.pixelAt(finger))) << "lit under the finger";
        // The light has to end within 340 of the finger on either side.
        for (const float beside : {-340.0f, 340.0f})
            EXPECT_TRUE(isDark(device.pixelAt(finger + Vec2{beside, 0}))) << beside << " points beside it";
        device.release();
    }
}

// The first seed whose three pets include this one.
uint32_t seedWith(int pet) {
    for (uint32_t seed = 1;; ++seed) {
        Device device(kTablet, seed);
        device.open("pets-in-the-dark");
        for (const auto& sprite : device.all<Sprite>()) {
            if (sprite->shows(boardHead(pet))) return seed;
        }
    }
}

TEST(PetsInTheDarkRules, TheCatsMilkLastBringsTheTowelOnce) {
    Device device(kTablet, seedWith(3));
    device.open("pets-in-the-dark");
    const auto& cat = Pets::petOf(3);
    // Both are needed: the prompt shows that this pet's turn has come, the food that its table is
    // laid.
    kPlayer.playUntil(device, [&] { return device.timesHeard(cat.prompt) && device.find(cat.foodA.frame); });
    device.wait(1);
    // The sound may have been heard for an earlier pet, so the checks below count from here.
    const int forgets = device.timesHeard(kForget);
    const Vec2 mouth = onWindow({995.7, 793.1});

    // A cancelled finger gives nothing.
    Sprite* fish = device.find(cat.foodA.frame);
    const Vec2 place = fish->position();
    device.press(fish);
    device.moveTo(mouth, 0.1);
    device.cancel();
    device.wait(0.3);
    EXPECT_EQ(device.timesHeard(cat.eatingSound), 0);
    EXPECT_LT(distance(fish->position(), place), 1);

    for (int bite = 0; bite < 3; ++bite) {
        // The fish is looked up again for every bite, since its sprite may have changed.
        device.drag(device.find(cat.foodA.frame), mouth, 0.2);
        device.wait(0.3);
    }
    EXPECT_EQ(device.timesHeard(cat.eatingSound), 3);
    // The milk has a mouth position of its own, lower than that of the fish.
    device.drag(device.find(cat.foodB.frame), onWindow({1062.9, 618.3}), 0.2);
    EXPECT_EQ(device.timesHeard(kForget), forgets + 1) << "at once, for the milk came last";
    // Feeding stays off once the towel is called, so a later touch brings nothing more.
    device.wait(2);
    device.tap({1024, 1300});
    device.wait(2);
    EXPECT_EQ(device.timesHeard(kForget), forgets + 1);
    Sprite* towel = device.find(kTowelFrame);
    ASSERT_TRUE(towel);
    // The height is compared with the towel's resting place in this window, to within one unit.
    EXPECT_NEAR(towel->y(), onWindow({1820, 420}).y, 1) << "the towel has come up once";
    EXPECT_TRUE(device.find(cat.smears[1])) << "both smears show";
}

TEST(PetsInTheDarkRules, TheMouseEatsFromItsDishesUntilTheyAreDone) {
    Device device(kTablet, seedWith(2));
    device.open("pets-in-the-dark");
    const auto& mouse = Pets::petOf(2);
    kPlayer.playUntil(device,
                      [&] { return device.timesHeard(mouse.prompt) && device.find(mouse.foodB.frame); });
    device.wait(1);
    const Vec2 mouth = onWindow({950.1, 787.2});
    const auto give = [&](const char* dish) {
        // The dish is looked up by a pattern because its frame changes as it is eaten, and the
        // wait lets one bite finish before the next.
        device.drag(device.find(dish), mouth, 0.2);
        device.wait(0.6);
    };
    give("h19_shu_2000*.png");
    give("h19_shu_2000*.png");
    give("h19_shu_2000*.png");
    // After three bites the same pattern still finds a dish, now the empty one.
    Sprite* dish = device.find("h19_shu_2000*.png");
    ASSERT_TRUE(dish);
    EXPECT_TRUE(dish->shows(kEmptyDish)) << "the empty dish stays";
    give(kEmptyDish);
    // The fourth try brought no sound: three bites and no more.
    EXPECT_EQ(device.timesHeard(mouse.eatingSound), 3) << "and gives no more";
    for (int bite = 0; bite < 3; ++bite) give("h19_shu_1000*.png");
    // The dish finished last is taken away instead of being left empty, and the towel follows.
    EXPECT_FALSE(device.find("h19_shu_1000*.png")) << "the other dish has gone";
    device.wait(1.5);
    EXPECT_TRUE(device.find(kTowelFrame));
}

}  // namespace
}  // namespace test
