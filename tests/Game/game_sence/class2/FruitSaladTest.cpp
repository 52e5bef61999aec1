/*
 * Makes a fruit salad from picking the fruits to eating them, with a scripted child that goes by
 * what is on the screen: the strip of fruits, then the machine's handle, then the bowl. Fruits are
 * pulled down out of the strip, because a sideways drag scrolls it. The long test mixes in a
 * missed drop, a fifth pick and a cancelled press, and at the end reads the order of the cuts from
 * the sounds that were played. A shorter test holds a second finger down during a pick.
 */
#include "Game/game_sence/class2/unit3/QDFalafelFiles.h"
#include "common/PagingScrollView.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::qdFalafel;

std::vector<Ref<Sprite>> fruitsInStrip(Device& device) {
    auto fruits = device.findAll(fruitFrame("*", 1));
    // The same frame is also found on fruits that have left the strip, so the parent decides.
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
        // Scrolls on to the left until the offset has passed -1500, then back. At offset 0 the
        // finger goes from 1024 to 424, at -1600 from 1024 to 1624.
        const float way = strip.contentOffset().x < -1500 ? 1 : -1;
        return device.drag({1024, 900}, {1024 + 600 * way, 900});
    }
    for (const auto& plate : device.findAll(kPlate)) {
        // A plate with a child counts as filled. With no empty plate left the call does nothing.
        if (plate->children().empty()) return pull(device, fruits.front(), plate);
    }
}

void play(Device& device) {
    if (const auto* strip = device.first<PagingScrollView>()) return choose(device, *strip);
    if (Sprite* handle = device.find(kHandleUp)) {
        Sprite* plate = device.find(kPlate);
        // A plate under the same parent as the handle is already in the machine, so the handle can
        // be tapped; any other plate is first brought to it.
        if (plate) plate->parent() == handle->parent() ? device.tap(handle) : device.drag(plate, handle);
    } else if (Sprite* bowl = device.find(kBowl)) {
        Sprite* dipper = device.find(kDipper);
        // While there is a dipper it goes to the bowl; after that, taps on the bowl do the eating.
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
    pull(device, device.find(fruitFrame(2, 1)), {1000, 1300});
    device.shot("1-strip");
    EXPECT_EQ(fruitsInStrip(device).size(), 4) << "a fruit that misses is back in the strip";

    kPlayer.playUntil(device, [&] { return device.timesHeard(kDrag) == 4; });
    // Scrolls the strip so that a fruit not yet picked comes into reach. The clicks are counted
    // after this, so the scroll cannot disturb the comparison.
    device.drag({1024, 900}, {200, 900});
    const int clicks = device.timesHeard(kFruitTapped);
    pull(device, fruitsInStrip(device).back(), {1000, 200});
    EXPECT_EQ(device.timesHeard(kFruitTapped), clicks) << "there is no fifth pick";

    kPlayer.playUntil(device, [&] { return device.find("pub_hand.png"); });
    device.shot("2-machine");
    device.press(device.find(kHandleUp));
    device.shot("3-pressed");
    // A cancelled touch must not work the handle: no plate comes out until the full tap that
    // follows.
    device.cancel();
    EXPECT_EQ(device.timesHeard(kPlateOut), 0);
    device.tap(device.find(kHandleUp));
    device.wait(1);
    device.shot("4-sentence");
    kPlayer.playUntil(device, [&] { return device.timesHeard(kHoney); });
    device.shot("5-honey");
    EXPECT_TRUE(device.find(saladFrame(2))) << "the salad has an orange in it";
    kPlayer.playUntil(device, [&] { return device.timesHeard(kEat) == 2; });
    device.shot("6-eating");
    kPlayer.playToEnd(device);

    std::string sentences;
    for (const std::string& clip : device.sounds()) {
        // The fifth character from the end is the one before ".mp3", so a clip ending in "3.mp3"
        // adds "3". Comparing the joined string checks the number of sentences and their order at
        // once.
        if (matches(cuttingSentence("*"), clip)) sentences += clip[clip.size() - 5];
    }
    EXPECT_EQ(sentences, "1234");
    EXPECT_EQ(device.timesHeard(kEat), 4);
    EXPECT_THAT(device.reports(), ElementsAre("2 3 3 0 0 0"));
}

TEST(FruitSaladRules, ASecondFingerPicksNothing) {
    Device device;
    device.open("fruit-salad");
    device.wait(4.5);
    // Finger 1 is down before the pull starts and is lifted after it, so the whole pick happens
    // with two fingers on the screen.
    device.press({1000, 1400}, 1);
    pull(device, device.find(fruitFrame(2, 1)), device.find(kPlate));
    device.release(1);
    EXPECT_EQ(device.timesHeard(kFruitTapped), 0);
}

}  // namespace
}  // namespace test
