/*
 * Works through the colour lab on a simulated device: the play function takes one thing at a time
 * off the moving belt, and the game carries it to its place wherever it is let go. The first test
 * plays all eight colours on both displays and checks sounds, ticks and the final report. The
 * others check the layout on every window and, in one mixed colour, the order of pouring and the
 * tint of the liquid. Sounds pile up over a device's life, so the tests compare counts.
 */
#include "Game/game_sence/class1/unit1/NuvLabFiles.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::nuvLab;

// The order is part of the test: it is that of the rounds and that of the words said at the end.
constexpr const char* kColours[] = {"white", "red", "yellow", "blue", "purple", "green", "orange", "black"};

// On the belt, rather than on the stove or pouring.
Sprite* onBelt(Device& device, const std::string& frame) {
    for (const auto& sprite : device.findAll(frame)) {
        // Heights grow upwards from the bottom of the window, so under 400 is the strip where the
        // belt runs. The same frame can show higher up, and that one is passed over.
        if (Spot(sprite).y < 400) return sprite.get();
    }
    return nullptr;
}

// Takes the next thing off the belt, and lets it go anywhere: it goes where it belongs.
void play(Device& device) {
    for (const char* item : {"soda", "vinegar"}) {
        if (Sprite* sprite = onBelt(device, labFrame(item, 0)))
            return device.drag(sprite, Spot(sprite) + Vec2{-300, 500});
    }
    for (const char* colour : {"red", "yellow", "blue"}) {
        if (device.find(labFrame(colour, 3))) continue;  // already in
        if (Sprite* tube = onBelt(device, labFrame(colour, 0)))
            return device.drag(tube, Spot(tube) + Vec2{0, 400});
    }
    if (Sprite* beaker = onBelt(device, kLabBeaker)) device.drag(beaker, Spot(beaker) + Vec2{0, 300});
}

const Player kPlayer("colour-lab", play);

// The two tiles leave no gap along the bottom of the window.
bool beltCoversBottom(Device& device) {
    // The start values are the wrong way round on purpose: with no tile found, left stays at the
    // window's width and the answer is false.
    float left = windowSize().width, right = 0;
    for (const auto& tile : device.all<Sprite>()) {
        if (!matches(kBeltTile, tile->frameName())) continue;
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
    Sprite* rackTube = device.find(rackTubeFrame(1));
    device.tap(rackTube);
    device.tap(rackTube);
    EXPECT_EQ(device.timesHeard(wiggleClip("*")), 1) << "not again while it wiggles";
    device.tap(device.find(kBigBeaker));
    EXPECT_EQ(device.timesHeard(kBubbling), 1);
    device.shot("0-introduction");

    Sprite* outline = device.waitFor(kBeakerOutline, 12);
    const Vec2 stove = Spot(outline);
    EXPECT_FALSE(device.find(fmt::format(kMascotTalk, "*"))) << "the mascot has left, on a wide window too";
    Sprite* beaker = onBelt(device, kLabBeaker);
    device.tap(device.find(kStove));
    EXPECT_EQ(device.timesHeard(kClick), 0) << "the stove is no item";
    // Let go where it was taken: it still goes onto the stove.
    const Vec2 onTheBelt = Spot(beaker);
    // The drag ends where it began, so the beaker's way to the stove is the game's doing and not
    // the finger's.
    device.drag(beaker, onTheBelt, 0.2);
    device.wait(1);
    EXPECT_LT(distance(Spot(beaker), stove), 1);
    EXPECT_EQ(device.timesHeard(kPlaced), 1);

    for (int round = 0; round < 8; ++round) {
        // Rounds count from 0, so round 0 ends at the first right answer and the last round at the
        // eighth.
        kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) > round; });
        EXPECT_EQ(device.timesHeard(colourSentence(kColours[round])), 1) << kColours[round];
        // Ticks stay on the board: one after the first round, eight after the last.
        EXPECT_EQ(device.findAll(kTick).size(), round + 1);
        EXPECT_TRUE(beltCoversBottom(device));
        if (round == 4) device.shot("1-purple");
    }
    const double lastTick = device.now();
    EXPECT_THAT(device.reports(), IsEmpty());
    device.wait(6);
    device.shot("2-words");
    device.waitForReward(6);
    // The last tick can be noticed up to 0.2 s late, which makes the measured time as short as
    // 10.8 s, so the margin has to be a little wider than that.
    EXPECT_NEAR(device.now() - lastTick, 11, 0.25) << "the player looks every fifth of a second";
    device.shot("3-reward");

    // The words of the board, from white to black.
    std::vector<std::string> words;
    for (const std::string& sound : device.sounds()) {
        for (const char* colour : kColours) {
            // A word can come from either of two kinds of clip. The sounds are in the order heard,
            // and so are the words gathered.
            if (matches(fmt::format("*_{}_2.mp3", colour), sound) || matches(ownWordClip(colour), sound))
                words.push_back(colour);
        }
    }
    // Stops the test here if there are fewer, since stepping back eight from the end would leave
    // the list.
    ASSERT_GE(words.size(), 8);
    // Colour words may be heard during the rounds too, so the last eight are compared.
    EXPECT_THAT(std::vector(words.end() - 8, words.end()), ElementsAreArray(kColours));
    EXPECT_THAT(device.reports(), ElementsAre("1 1 3 0 0 0"));
}

// Wholly beyond the window's right side.
bool isAway(const Sprite& board) {
    // Half a unit is allowed for rounding.
    return board.worldBounds().x >= windowSize().width - 0.5f;
}

// The mascot that introduces the lab leaves the rack's tubes in sight, the waiting board stays out of sight,
// and the belt and its rail run from side to side wherever the belt has moved.
TEST(ColourLabRules, OnEveryWindowTheRackTheBoardAndTheBeltShowAsTheyShould) {
    for (const Display& window : kWindows) {
        Device device(reduced(window, 4));
        device.open("colour-lab");
        device.wait(1.5);
        const Sprite* mascot = device.find(fmt::format(kMascotTalk, "*"));
        ASSERT_NE(mascot, nullptr) << window.name;
        for (int frame = 1; frame <= 3; ++frame) {
            for (const auto& tube : device.findAll(rackTubeFrame(frame)))
                EXPECT_FALSE(mascot->worldBounds().contains(tube->worldBounds().centre())) << window.name;
        }
        const Sprite* board = nullptr;
        for (const auto& sprite : device.all<Sprite>())
            if (matches(kBoard, sprite->frameName())) board = sprite.get();
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(isAway(*board)) << window.name;
        EXPECT_TRUE(Device::spansTheWidth(*device.find(kBaffle))) << window.name;

        bool covered = true;
        // The condition is asked again and again while the player works, and it doubles as a
        // probe: one gap at any of those moments leaves covered false for good.
        kPlayer.playUntil(device, [&] {
            covered = covered && beltCoversBottom(device);
            return device.timesHeard(kRight) == 2;
        });
        EXPECT_TRUE(covered) << window.name;
        // Gives the board time to slide out again after the second round.
        device.wait(2.1);
        EXPECT_TRUE(isAway(*board)) << window.name << ", back after a round";
    }
}

TEST(ColourLabRules, TwoTubesPourOnceEachBeforeTheVinegarAndTintTheLiquid) {
    Device device;
    device.open("colour-lab");
    // Plays on to the round that needs both red and blue, and stops before either is taken.
    kPlayer.playUntil(
        device, [&] { return onBelt(device, labFrame("red", 0)) && onBelt(device, labFrame("blue", 0)); });
    device.wait(1);
    Sprite* red = onBelt(device, labFrame("red", 0));
    Sprite* blue = onBelt(device, labFrame("blue", 0));
    // Earlier rounds have made these sounds already, so what follows is measured from here.
    const int clicks = device.timesHeard(kClick);
    const int inks = device.timesHeard(kInk);
    // Let go far from any target on purpose, since the tube finds its own way.
    device.drag(red, {100, 100});
    device.wait(0.3);
    device.tap(blue);
    // The one click more is that of the red tube; the tap on the blue one adds none.
    EXPECT_EQ(device.timesHeard(kClick), clicks + 1) << "nothing can be taken while a tube pours";
    device.wait(1.5);
    EXPECT_FALSE(onBelt(device, labFrame("vinegar", 0))) << "the blue tube is still to come";
    device.drag(red, {100, 100});
    device.wait(1.5);
    EXPECT_EQ(device.timesHeard(kInk), inks + 1) << "a poured tube is not taken again";

    device.drag(blue, {100, 100});
    device.wait(1.5);
    Sprite* vinegar = device.waitFor(labFrame("vinegar", 0), 2);
    device.wait(0.6);
    device.drag(vinegar, {100, 100});
    device.wait(1.2);
    device.shot("pouring");
    const Sprite* liquid = device.find(kVinegarLiquid);
    ASSERT_TRUE(liquid);
    EXPECT_EQ(liquid->tint(), Colour(140, 50, 200)) << "purple, from the colour list";
    device.wait(1);
    EXPECT_TRUE(onBelt(device, labFrame("vinegar", 0))) << "the bottle stands up again when it is back";
    kPlayer.playUntil(device, [&] { return device.find(labFrame("pao", 4)); });
    // The foam has a lighter purple of its own, while the liquid keeps the tint that the vinegar
    // had.
    EXPECT_EQ(device.find(labFrame("pao", 4))->tint(), Colour(190, 130, 240));
    EXPECT_EQ(device.find(labFrame("yeti", 4))->tint(), Colour(140, 50, 200));
}

}  // namespace
}  // namespace test
