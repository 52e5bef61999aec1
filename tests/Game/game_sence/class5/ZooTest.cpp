/*
 * Plays the zoo game through a test Device: a box is picked, a crate opened, the animal fed and
 * its droppings swept, for six turns. The helpers read from the sprites on show which animal has
 * its turn and what can still be used, and play makes one gesture from that for kPlayer to repeat.
 * The long test follows whole turns and checks exact clip totals, while the two rules at the end
 * watch the timing of a prompt and the choice between overlapping boxes.
 */
#include "Game/game_sence/class5/unit2/ZooAnimals.h"
#include "Game/game_sence/class5/unit2/ZooFiles.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::zoo;

// An animal counts as on show by its own frames or by those of its dung, so it is still found
// after it has eaten. Null means that none is there, as while the boxes are shown.
const game::zoo::Animal* animalOnShow(Device& device) {
    for (const auto& animal : kAnimals) {
        if (device.find(anyAnimalFrame(animal.key)) || device.find(anyDungFrame(animal.key))) return &animal;
    }
    return nullptr;
}

// The 100 is added after fit, so it stays 100 to the right on every window.
Vec2 mouthOf(const game::zoo::Animal& animal) {
    return game::fit(animal.mouth) + Vec2{100, 0};
}

std::vector<Ref<Sprite>> foodsOnBoard(Device& device) {
    auto foods = device.findAll(kAnyFood);
    // Only a food whose parent is a sprite hangs on the board; one attached to anything else is
    // left out.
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

// Boxes and crates come first because a turn starts with them. Sweeping needs a dropping, the
// brush and the bucket together; lacking one, the call goes on to the foods, and it does nothing
// when there is no food or no animal.
void play(Device& device) {
    if (Sprite* box = device.find(kBox)) return device.tap(box);
    if (Sprite* crate = device.find(kAnyCrate)) return device.tap(crate);
    // The bucket shows the last dropping swept, and the brush the one it carries; the spots on the ground are
    // tagged from 1001.
    auto droppings = device.findAll(droppingFrame("*"));
    std::erase_if(droppings, [](const Ref<Sprite>& each) { return each->tag() <= 1000; });
    Sprite* brush = device.find(kBrush);
    Sprite* bucket = device.find(kBucket);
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
    EXPECT_EQ(device.timesHeard(kWelcome), 1) << "the welcome comes as the board comes down";
    EXPECT_TRUE(device.findAll(kBox).empty());
    device.waitUntil([&] { return device.findAll(kBox).size() == 6; }, "the boxes");
    device.wait(0.5);
    device.shot("1-boxes");
    const Sprite* back = device.find("pub_back_1.png");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->worldBounds().intersects(device.find(kHeadBoard)->worldBounds()))
        << "the back button stands clear of the board and its boxes";
    // A tap away from all the boxes, which must not make a sound.
    device.tap({1024, 1400});
    EXPECT_EQ(device.timesHeard(kClick), 0) << "nothing but a box is picked";
    device.waitToHear(kPickHelp);
    EXPECT_TRUE(device.find(kHand)) << "the hand shows where to tap";

    kPlayer.playUntil(device, [&] { return device.find(crateFrame(1)); });
    device.waitToHear(kCrateHelp);
    device.shot("2-crate");
    kPlayer.playUntil(device, [&] { return !foodsOnBoard(device).empty() && device.find(kFoodBoard); });
    device.waitToHear(feedPrompt("*"));
    device.wait(1.3);
    device.shot("3-feeding");
    ASSERT_EQ(foodsOnBoard(device).size(), 3);

    // A food that misses the mouth goes back to its slot.
    device.drag(foodsOnBoard(device).front(), {1024, 1400});
    device.wait(0.5);
    EXPECT_EQ(foodsOnBoard(device).size(), 3);
    EXPECT_EQ(device.timesHeard(kHappy), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard(kVictory) == 1; });
    // Nothing has been swept yet, so neither the bucket nor the brush shows a dropping and the six
    // matches are the ones on the ground.
    device.waitUntil([&] { return device.find(kBrush) && device.findAll(droppingFrame("*")).size() == 6; },
                     "the droppings and the brush");
    device.wait(0.3);
    device.shot("4-droppings");

    // A dropping carried off and cancelled lies where it was.
    Sprite* dropping = device.findAll(droppingFrame("*")).front();
    device.press(device.find(kBrush));
    // The same path as in sweep, but ended by a cancelled touch where sweep releases, so the
    // bucket must stay empty.
    device.moveTo(dropping->position() - Vec2{0, 60}, 0.2);
    EXPECT_FALSE(Device::canSee(*dropping)) << "the brush carries it";
    device.moveTo(device.find(kBucket)->position() + Vec2{0, 80}, 0.2);
    device.cancel();
    EXPECT_TRUE(Device::canSee(*dropping));
    EXPECT_EQ(device.timesHeard(kIntoTheBucket), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard(thanks("*")) == 1; });
    EXPECT_EQ(device.timesHeard(kIntoTheBucket), 6);
    // Taken after the first turn's thanks, so that any help in a later turn would raise the sum.
    const int helpPrompts = device.timesHeard(kPickHelp) + device.timesHeard(kCrateHelp);
    kPlayer.playUntil(device, [&] { return device.timesHeard(kVictory) == 3; });
    device.shot("5-third");
    EXPECT_EQ(device.timesHeard(kPickHelp) + device.timesHeard(kCrateHelp), helpPrompts)
        << "the help runs in the first turn only";
    kPlayer.playToEnd(device);
    device.shot("6-end");

    int animals = 0;
    // Six of the eight animals are drawn. Each may thank at most once, and one that thanks must
    // have been fed exactly once.
    for (int n = 1; n <= 8; ++n) {
        const int thanked = device.timesHeard(thanks(n));
        EXPECT_LE(thanked, 1) << n;
        animals += thanked;
        if (thanked) {
            EXPECT_EQ(device.timesHeard(fed(n)), 1) << n;
        }
    }
    EXPECT_EQ(animals, 6);
    EXPECT_EQ(device.timesHeard(kIntoTheBucket), 36);
    // Each of the six turns brings health for three foods and six droppings, 54 in all. The
    // bucket's 36 above is six droppings in each of six turns.
    EXPECT_EQ(device.timesHeard(kHealth), 6 * (3 + 6));
    EXPECT_THAT(device.reports(), ElementsAre("5 2 3 0 0 0"));
}

TEST(ZooRules, TheFeedPromptRepeatsUntilAFoodIsTaken) {
    Device device;
    device.open("zoo");
    kPlayer.playUntil(device, [&] { return device.timesHeard(kTurnEnds) == 2; });
    const int prompts = device.timesHeard(feedPrompt("*"));
    // After 1.8 s the clock starts, so the prompts fall at 5.3, 9.3 and 13.3 s. The wait ends at
    // 13.8, well before a fourth at 17.3.
    device.wait(1.8 + 3.5 + 4 * 2 + 0.5);
    EXPECT_EQ(device.timesHeard(feedPrompt("*")), prompts + 3) << "after 3.5 s, then every 4 s";
    EXPECT_FALSE(device.find(kHand)) << "no hand after the first turn";
    device.press(foodsOnBoard(device).front());
    // Longer than two of the 4 s intervals, so a prompt still running would be heard.
    device.wait(9);
    EXPECT_EQ(device.timesHeard(feedPrompt("*")), prompts + 3) << "a food in hand stops the prompt";
    device.release();
}

// Of two boxes on one place, the one for the animal drawn first is picked, though it lies in front.
TEST(ZooRules, OverlappingBoxesArePickedInTheOrderTheAnimalsWereDrawn) {
    Device device;
    // The change comes before the game is opened, so that the boxes are built from it.
    device.editPropertyList(fmt::format("{}{}{}", kFiles.folder, kFiles.pictures, kScene), [](Value& scene) {
        Value boxes = Value::array();
        for (int i = 0; const Value& box : scene["mxsprites"]) {
            Value moved = box;
            // i is compared before it grows, so only the second box is changed: it takes the first
            // one's place and a layer of 1.
            if (i++ == 1) {
                moved.set("x", scene["mxsprites"].at(0)["x"]);
                moved.set("y", scene["mxsprites"].at(0)["y"]);
                moved.set("z", Value("1"));
            }
            boxes.append(moved);
        }
        // The new array is put in after the loop, because the loop is still reading the old one.
        scene.set("mxsprites", boxes);
    });
    device.open("zoo");
    device.waitUntil([&] { return device.findAll(kBox).size() == 6; }, "the boxes");
    device.wait(0.5);
    const auto boxes = device.findAll(kBox);
    // Finds the box in front by its layer, 2. The projection reads z through the reference, and
    // the check below keeps the end iterator from being used.
    const auto front = std::ranges::find(boxes, 2, &Sprite::z);
    ASSERT_NE(front, boxes.end());
    device.tap(*front);
    device.wait(0.5);
    // A picked box is turned by 15, which shows which of the two took the tap.
    EXPECT_EQ((*front)->rotation(), 15) << "the first drawn is picked";
}

}  // namespace
}  // namespace test
