/*
 * Serves ice cream to the lion and then to the rabbit on a simulated device. The play function
 * builds a treat from the bottom up: a cone, a scoop on each place, an ornament on each scoop. It
 * knows the parts of the treat by the numbers in their frames and tells by distance which are
 * covered. The first test plays the whole step on both displays, with missed and cancelled drags,
 * and the second compares pixels to find the sign on every window.
 */
#include "Game/game_sence/class1/unit2/QelIceCreamAndJuiceFiles.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::qelIceCreamAndJuice;

// The number in a treat part's frame: 1 a place, 2-7 a scoop, 8-13 an ornament.
int partOf(const Sprite& sprite) {
    const std::string& name = sprite.frameName();
    const auto at = name.find(kTreatPart);
    // Up to four characters after the prefix are read, and the number ends at the first that is no
    // digit: "12.p" gives 12. A sprite that is no part of a treat gives 0, which lies in none of
    // the ranges asked for.
    return at == std::string::npos ? 0 : std::stoi(name.substr(at + kTreatPart.size(), 4));
}

// Both ends of the range count, so 1 to 1 asks for the places alone.
std::vector<Ref<Sprite>> parts(Device& device, int first, int last) {
    std::vector<Ref<Sprite>> found;
    for (const auto& sprite : device.findAll(fmt::format("{}*", kTreatPart))) {
        if (partOf(*sprite) >= first && partOf(*sprite) <= last) found.push_back(sprite);
    }
    return found;
}

// A part of the treat with nothing of the next kind on it.
Sprite* uncovered(Device& device, int first, int last, int coverFirst, int coverLast) {
    for (const auto& part : parts(device, first, last)) {
        const auto covers = parts(device, coverFirst, coverLast);
        // A cover sits at the same spot as what it covers, so less than 5 between the two counts
        // as covered.
        if (std::ranges::none_of(covers,
                                 [&](const auto& cover) { return distance(Spot(cover), Spot(part)) < 5; }))
            return part.get();
    }
    return nullptr;
}

// On the tray.
Sprite* offered(Device& device, const std::string& pattern) {
    for (const auto& item : device.findAll(pattern)) {
        // The tray is the strip below 500. An item that is still moving is not idle and cannot be
        // relied on to stay under the finger, so it is skipped.
        if (Spot(item).y < 500 && item->isIdle()) return item.get();
    }
    return nullptr;
}

const std::string kAnyCone = fmt::format("{}*", kContainer);
const std::string kAnyFlavour = fmt::format("{}*", kFlavour);
const std::string kAnyOrnament = fmt::format("{}*", kOrnament);

void play(Device& device) {
    if (Sprite* cone = offered(device, kAnyCone)) return device.drag(cone, {windowCentre().x, 764});
    Sprite* flavour = offered(device, kAnyFlavour);
    // A place without a scoop comes before any ornament. Once every place has one, uncovered gives
    // null and the ornaments have their turn.
    if (Sprite* place = uncovered(device, 1, 1, 2, 7); flavour && place) return device.drag(flavour, place);
    Sprite* ornament = offered(device, kAnyOrnament);
    if (Sprite* scoop = uncovered(device, 2, 7, 8, 13); ornament && scoop) device.drag(ornament, scoop);
}

const Player kPlayer("ice-cream-shop", play);

using IceCreamShop = OnBothDisplays;
ON_BOTH_DISPLAYS(IceCreamShop);

TEST_P(IceCreamShop, TwoCustomersAreServedAndTheStepEndsInOneReport) {
    Device device(GetParam());
    device.startStep(1, 2, StepKind::UnitGame);
    device.waitUntil([&] { return offered(device, kAnyCone); }, "the cones");
    device.wait(1);
    device.shot("0-cones");
    std::set<std::string> cones;
    for (const auto& cone : device.findAll(kAnyCone)) cones.insert(cone->frameName());
    EXPECT_EQ(cones.size(), 4) << "four different ones";

    // One that misses flies back and goes; the cone stays on offer.
    Sprite* cone = offered(device, kAnyCone);
    device.drag(cone, {200, 1400});
    device.wait(0.5);
    // The finger carries a copy, so four cones are left once the missed copy has gone.
    EXPECT_EQ(device.findAll(kAnyCone).size(), 4);
    EXPECT_EQ(device.timesHeard(kGoodDrop), 0);

    // A cancelled touch leaves the copy in hand, and the next touch carries it on.
    device.press(cone);
    device.moveTo(Spot(cone) + Vec2{0, 300}, 0.1);
    device.cancel();
    device.wait(0.5);
    // The four on the tray and the copy still in hand.
    EXPECT_EQ(device.findAll(kAnyCone).size(), 5);
    // Pressed well away from the copy: the touch need not hit it to carry it on.
    device.press({100, 1000});
    device.moveTo({windowCentre().x, 764}, 0.2);
    device.release();
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kGoodDrop), 1);

    device.waitUntil([&] { return offered(device, kAnyFlavour); }, "the flavours");
    device.wait(1);
    Sprite* flavour = offered(device, kAnyFlavour);
    device.drag(flavour, {windowCentre().x, 300});
    device.wait(2);
    EXPECT_EQ(device.timesHeard(sentenceClip(kLion, "*")), 0) << "no sentence for a miss";
    EXPECT_EQ(device.timesHeard("l1u2_*_1.mp3"), 1) << "touching a flavour says its word";
    device.shot("1-flavours");

    kPlayer.playUntil(device, [&] { return device.timesHeard(kSuccess); });
    device.shot("2-lion's-treat");
    device.wait(2);
    // Two for each customer, which makes four at the end of the step.
    EXPECT_EQ(device.timesHeard(kLicking), 2) << "licking, only after the last ornament";
    const int scoops = device.timesHeard(sentenceClip(kLion, "*"));
    EXPECT_THAT(scoops, AllOf(Ge(2), Le(4)));
    // The cone is one good drop, and every scoop brings two, its own and its ornament's. Each
    // scoop has one sentence, so three sentences mean seven drops.
    EXPECT_EQ(device.timesHeard(kGoodDrop), 1 + 2 * scoops);

    device.waitUntil([&] { return offered(device, kAnyCone); }, "the rabbit's cones", 20);
    const auto cones2 = device.all<Sprite>();
    EXPECT_EQ(std::ranges::count_if(cones2, [](const auto& s) { return matches(kAnyCone, s->frameName()); }),
              6)
        << "the lion's treat has gone";
    kPlayer.playToEnd(device);
    device.shot("3-reward");
    EXPECT_EQ(device.timesHeard(kRabbit.thanks), 1);
    EXPECT_EQ(device.timesHeard(kComingIn), 2) << "no third customer";
    EXPECT_EQ(device.timesHeard(kLicking), 4);
    EXPECT_THAT(device.timesHeard(sentenceClip(kRabbit, "*")), AllOf(Ge(2), Le(4)));
    EXPECT_THAT(device.reports(), ElementsAre("1 2 3 0 0 0"));
}

// The shop's sign stands whole on every window: at its height the window's right edge shows the wall, as the
// wall shows in the middle, where nothing stands before the first customer comes.
TEST(IceCreamShopFront, TheSignIsWholeOnEveryWindow) {
    for (const Display& window : kWindows) {
        SCOPED_TRACE(window.name);
        Device device(window);
        device.startStep(1, 2, StepKind::UnitGame);
        // Taken at once, before any customer can come in front of the wall.
        const Image picture = device.picture();
        const float perUnit = float(window.height) / windowSize().height;
        for (const float y : {700.0f, 850.0f, 1000.0f, 1150.0f}) {
            // Rows of the picture count from the top and heights from the bottom. With a picture
            // 768 high and half a pixel to the unit, a height of 700 is row 768 - 1 - 350 = 417.
            const int row = window.height - 1 - int(y * perUnit);
            // Both pixels are in the same row, so the wall may change with height but has to look
            // the same from the middle to the edge.
            EXPECT_EQ(picture.pixel(window.width - 2, row), picture.pixel(window.width / 2, row))
                << "at " << y;
        }
    }
}

}  // namespace
}  // namespace test
