#include "support/Player.h"

namespace test {
namespace {

constexpr const char* kColours[] = {"white", "red", "yellow", "blue", "purple", "green", "orange", "black"};

// On the belt, rather than on the stove or pouring.
Sprite* onBelt(Device& device, const std::string& frame) {
    for (const auto& sprite : device.findAll(frame)) {
        if (Spot(sprite).y < 400) return sprite.get();
    }
    return nullptr;
}

// Takes the next thing off the belt, and lets it go anywhere: it goes where it belongs.
void play(Device& device) {
    for (const char* frame : {"h17_soda_0000.png", "h17_vinegar_0000.png"}) {
        if (Sprite* item = onBelt(device, frame)) return device.drag(item, Spot(item) + Vec2{-300, 500});
    }
    for (const char* colour : {"red", "yellow", "blue"}) {
        if (device.find(fmt::format("h17_{}_0003.png", colour))) continue;  // already in
        if (Sprite* tube = onBelt(device, fmt::format("h17_{}_0000.png", colour)))
            return device.drag(tube, Spot(tube) + Vec2{0, 400});
    }
    if (Sprite* beaker = onBelt(device, "h17_zxp_0001.png")) device.drag(beaker, Spot(beaker) + Vec2{0, 300});
}

const Player kPlayer("colour-lab", play);

// The two tiles leave no gap along the bottom of the window.
bool beltCoversBottom(Device& device) {
    float left = windowSize().width, right = 0;
    for (const auto& tile : device.all<Sprite>()) {
        if (!matches("h17_csd.png", tile->frameName())) continue;
        left = std::min(left, tile->worldBounds().x);
        right = std::max(right, tile->worldBounds().right());
    }
    return left <= 0 && right >= windowSize().width;
}

using ColourLab = OnBothDisplays;
ON_BOTH_DISPLAYS(ColourLab);

TEST_P(ColourLab, EightColoursInTheirOrderEndInOneReport) {
    Device device(GetParam());
    device.startStep(1, 1, StepKind::UnitGame);
    device.wait(1);
    Sprite* rackTube = device.find("h17_sg_0001.png");
    device.tap(rackTube);
    device.tap(rackTube);
    EXPECT_EQ(device.timesHeard("h17_move*.mp3"), 1) << "not again while it wiggles";
    device.tap(device.find("h17_ydsp_0002.png"));
    EXPECT_EQ(device.timesHeard("h17_bubble.mp3"), 1);
    device.shot("0-introduction");

    Sprite* outline = device.waitFor("h17_zxp_0002.png", 12);
    const Vec2 stove = Spot(outline);
    EXPECT_FALSE(device.find("pubtivok_say*")) << "the mascot has left, on a wide window too";
    Sprite* beaker = onBelt(device, "h17_zxp_0001.png");
    device.tap(device.find("h17_luzi.png"));
    EXPECT_EQ(device.timesHeard("h17_click.wav"), 0) << "the stove is no item";
    // Let go where it was taken: it still goes onto the stove.
    const Vec2 onTheBelt = Spot(beaker);
    device.drag(beaker, onTheBelt, 0.2);
    device.wait(1);
    EXPECT_LT(distance(Spot(beaker), stove), 1);
    EXPECT_EQ(device.timesHeard("h17_ok.mp3"), 1);

    for (int round = 0; round < 8; ++round) {
        kPlayer.playUntil(device, [&] { return device.timesHeard("h17_right.mp3") > round; });
        EXPECT_EQ(device.timesHeard(fmt::format("h17_d_juzi_{}.mp3", kColours[round])), 1) << kColours[round];
        EXPECT_EQ(device.findAll("h17_tick.png").size(), round + 1);
        EXPECT_TRUE(beltCoversBottom(device));
        if (round == 4) device.shot("1-purple");
    }
    const double lastTick = device.now();
    EXPECT_THAT(device.reports(), IsEmpty());
    device.wait(6);
    device.shot("2-words");
    device.waitForReward(6);
    EXPECT_NEAR(device.now() - lastTick, 11, 0.25) << "the player looks every fifth of a second";
    device.shot("3-reward");

    // The words of the board, from white to black.
    std::vector<std::string> words;
    for (const std::string& sound : device.sounds()) {
        for (const char* colour : kColours) {
            if (matches(fmt::format("*_{}_2.mp3", colour), sound) ||
                matches(fmt::format("pub_unit5_{}_audio1.mp3", colour), sound))
                words.push_back(colour);
        }
    }
    ASSERT_GE(words.size(), 8);
    EXPECT_THAT(std::vector(words.end() - 8, words.end()), ElementsAreArray(kColours));
    EXPECT_THAT(device.reports(), ElementsAre("1 1 3 0 0 0"));
}

TEST(ColourLabRules, TwoTubesPourOnceEachBeforeTheVinegarAndTintTheLiquid) {
    Device device;
    device.open("colour-lab");
    kPlayer.playUntil(
        device, [&] { return onBelt(device, "h17_red_0000.png") && onBelt(device, "h17_blue_0000.png"); });
    device.wait(1);
    Sprite* red = onBelt(device, "h17_red_0000.png");
    Sprite* blue = onBelt(device, "h17_blue_0000.png");
    const int clicks = device.timesHeard("h17_click.wav");
    const int inks = device.timesHeard("h17_ink.mp3");
    device.drag(red, {100, 100});
    device.wait(0.3);
    device.tap(blue);
    EXPECT_EQ(device.timesHeard("h17_click.wav"), clicks + 1) << "nothing can be taken while a tube pours";
    device.wait(1.5);
    EXPECT_FALSE(onBelt(device, "h17_vinegar_0000.png")) << "the blue tube is still to come";
    device.drag(red, {100, 100});
    device.wait(1.5);
    EXPECT_EQ(device.timesHeard("h17_ink.mp3"), inks + 1) << "a poured tube is not taken again";

    device.drag(blue, {100, 100});
    device.wait(1.5);
    Sprite* vinegar = device.waitFor("h17_vinegar_0000.png", 2);
    device.wait(0.6);
    device.drag(vinegar, {100, 100});
    device.wait(1.2);
    device.shot("pouring");
    const Sprite* liquid = device.find("h17_yeti_0003.png");
    ASSERT_TRUE(liquid);
    EXPECT_EQ(liquid->tint(), Colour(140, 50, 200)) << "purple, from the colour list";
    device.wait(1);
    EXPECT_TRUE(onBelt(device, "h17_vinegar_0000.png")) << "the bottle stands up again when it is back";
    kPlayer.playUntil(device, [&] { return device.find("h17_pao_0004.png"); });
    EXPECT_EQ(device.find("h17_pao_0004.png")->tint(), Colour(190, 130, 240));
    EXPECT_EQ(device.find("h17_yeti_0004.png")->tint(), Colour(140, 50, 200));
}

}  // namespace
}  // namespace test
