#include "support/Player.h"

namespace test {
namespace {

// The number in a treat part's frame: 1 a place, 2-7 a scoop, 8-13 an ornament.
int partOf(const Sprite& sprite) {
    const std::string& name = sprite.frameName();
    const auto at = name.find("h21_ss_06");
    return at == std::string::npos ? 0 : std::stoi(name.substr(at + 9, 4));
}

std::vector<Ref<Sprite>> parts(Device& device, int first, int last) {
    std::vector<Ref<Sprite>> found;
    for (const auto& sprite : device.findAll("h21_ss_06*")) {
        if (partOf(*sprite) >= first && partOf(*sprite) <= last) found.push_back(sprite);
    }
    return found;
}

// A part of the treat with nothing of the next kind on it.
Sprite* uncovered(Device& device, int first, int last, int coverFirst, int coverLast) {
    for (const auto& part : parts(device, first, last)) {
        const auto covers = parts(device, coverFirst, coverLast);
        if (std::ranges::none_of(covers,
                                 [&](const auto& cover) { return distance(Spot(cover), Spot(part)) < 5; }))
            return part.get();
    }
    return nullptr;
}

// On the tray.
Sprite* offered(Device& device, const std::string& pattern) {
    for (const auto& item : device.findAll(pattern)) {
        if (Spot(item).y < 500 && item->isIdle()) return item.get();
    }
    return nullptr;
}

void play(Device& device) {
    if (Sprite* cone = offered(device, "h21_danjuan_*")) return device.drag(cone, {windowCentre().x, 764});
    Sprite* flavour = offered(device, "h21_kw_*");
    if (Sprite* place = uncovered(device, 1, 1, 2, 7); flavour && place) return device.drag(flavour, place);
    Sprite* ornament = offered(device, "h21_ys_*");
    if (Sprite* scoop = uncovered(device, 2, 7, 8, 13); ornament && scoop) device.drag(ornament, scoop);
}

const Player kPlayer("ice-cream-shop", play);

using IceCreamShop = OnBothDisplays;
ON_BOTH_DISPLAYS(IceCreamShop);

TEST_P(IceCreamShop, TwoCustomersAreServedAndTheStepEndsInOneReport) {
    Device device(GetParam());
    device.startStep(1, 2, StepKind::UnitGame);
    device.waitUntil([&] { return offered(device, "h21_danjuan_*"); }, "the cones");
    device.wait(1);
    device.shot("0-cones");
    std::set<std::string> cones;
    for (const auto& cone : device.findAll("h21_danjuan_*")) cones.insert(cone->frameName());
    EXPECT_EQ(cones.size(), 4) << "four different ones";

    // One that misses flies back and goes; the cone stays on offer.
    Sprite* cone = offered(device, "h21_danjuan_*");
    device.drag(cone, {200, 1400});
    device.wait(0.5);
    EXPECT_EQ(device.findAll("h21_danjuan_*").size(), 4);
    EXPECT_EQ(device.timesHeard("s186dragok.mp3"), 0);

    // A cancelled touch leaves the copy in hand, and the next touch carries it on.
    device.press(cone);
    device.moveTo(Spot(cone) + Vec2{0, 300}, 0.1);
    device.cancel();
    device.wait(0.5);
    EXPECT_EQ(device.findAll("h21_danjuan_*").size(), 5);
    device.press({100, 1000});
    device.moveTo({windowCentre().x, 764}, 0.2);
    device.release();
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard("s186dragok.mp3"), 1);

    device.waitUntil([&] { return offered(device, "h21_kw_*"); }, "the flavours");
    device.wait(1);
    Sprite* flavour = offered(device, "h21_kw_*");
    device.drag(flavour, {windowCentre().x, 300});
    device.wait(2);
    EXPECT_EQ(device.timesHeard("h21_d_juzi_*"), 0) << "no sentence for a miss";
    EXPECT_EQ(device.timesHeard("l1u2_*_1.mp3"), 1) << "touching a flavour says its word";
    device.shot("1-flavours");

    kPlayer.playUntil(device, [&] { return device.timesHeard("successsound.mp3"); });
    device.shot("2-lion's-treat");
    device.wait(2);
    EXPECT_EQ(device.timesHeard("tianjuei.mp3"), 2) << "licking, only after the last ornament";
    const int scoops = device.timesHeard("h21_d_juzi_*");
    EXPECT_THAT(scoops, AllOf(Ge(2), Le(4)));
    EXPECT_EQ(device.timesHeard("s186dragok.mp3"), 1 + 2 * scoops);

    device.waitUntil([&] { return offered(device, "h21_danjuan_*"); }, "the rabbit's cones", 20);
    const auto cones2 = device.all<Sprite>();
    EXPECT_EQ(
        std::ranges::count_if(cones2, [](const auto& s) { return matches("h21_danjuan_*", s->frameName()); }),
        6)
        << "the lion's treat has gone";
    kPlayer.playToEnd(device);
    device.shot("3-reward");
    EXPECT_EQ(device.timesHeard("h21_r3.mp3"), 1);
    EXPECT_EQ(device.timesHeard("animalin.wav"), 2) << "no third customer";
    EXPECT_EQ(device.timesHeard("tianjuei.mp3"), 4);
    EXPECT_THAT(device.timesHeard("h21_r_juzi_*"), AllOf(Ge(2), Le(4)));
    EXPECT_THAT(device.reports(), ElementsAre("1 2 3 0 0 0"));
}

}  // namespace
}  // namespace test
