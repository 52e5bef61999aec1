/*
 * Plays the aquarium game through a test Device and checks what it shows, says and reports. The
 * helpers find the sprite that matters now by frame name, layer and height, and play turns the
 * first one found into a single gesture. kPlayer repeats play until a test's condition holds, so a
 * test can run ahead to a moment, act there by hand and compare positions, clip counts or canvas
 * pixels. The game goes from shelf pieces to bagged creatures, then to the bottle, the dirt and
 * the cloth, and on to the octopus and a second cleaning. Clip counts run from the start of the
 * game, so many checks expect exact totals.
 */
#include "Game/game_sence/class5/unit1/AquariumFiles.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::aquarium;

// The order is the order of search: pieceOnShelf and the decoration test both take the first
// match, so a big piece is tried before a small one of its kind.
constexpr const char* kPieces[] = {kBigCoral, kSmallCoral, kBigStar, kSmallStar, kShell};
// These are patterns and not single names, because a creature's frame changes while it moves.
const std::string kCreatures[] = {anyFrameOf(kCrab), anyFrameOf(kTurtle), kAnyFish, anyFrameOf(kSnail),
                                  anyFrameOf(kOctopus)};

// Shelf pieces lie in front of the tank's decorations.
Sprite* pieceOnShelf(Device& device) {
    // A piece in its spot lies higher than 400, so it stops matching once it is placed and play
    // goes on to the next one. Null means the shelf holds nothing to take.
    for (const char* frame : kPieces) {
        for (const auto& piece : device.findAll(frame))
            if (piece->z() == 12 && piece->y() < 400) return piece.get();
    }
    return nullptr;
}

// The bag hangs from the hand at the top of the window.
Sprite* creatureInBag(Device& device) {
    // The height tells a bagged creature from one already swimming lower in the tank, which must
    // not be tapped in its place.
    for (const std::string& frame : kCreatures) {
        for (const auto& creature : device.findAll(frame))
            if (creature->y() > 1210) return creature.get();
    }
    return nullptr;
}

// The tank must be on show, since the result of find is used at once.
Rect glassOf(Device& device) {
    return device.find(kGlass)->worldBounds();
}

// Back and forth over the tank's glass, the whole cloth on it: what must be rubbed lies there.
void rubEverywhere(Device& device, Sprite& cloth) {
    const Rect glass = glassOf(device);
    const float half = cloth.width() / 2;
    device.press(&cloth);
    // The rows lie 200 apart, and the last is pulled down so that the cloth does not pass the top.
    // With glass from 100 to 1100 and half at 150, the rows are 250, 450, 650, 850 and then 1050,
    // held to 950.
    for (float y = glass.y + half; y < glass.top(); y += 200) {
        device.moveTo(Vec2{glass.x + half, std::min(y, glass.top() - half)}, 0.2);
        device.moveTo(Vec2{glass.right() - half, std::min(y, glass.top() - half)}, 0.4);
    }
    device.release();
}

// Makes at most one gesture per call, so the order of the checks is the order of play. When
// nothing can be used yet, it does nothing and the player simply calls again.
void play(Device& device) {
    // One drop point serves for every piece, as a released piece flies to its own spot.
    if (Sprite* piece = pieceOnShelf(device)) return device.drag(piece, {1024, 900});
    // A button that is still fading is passed over, and the checks below get their turn.
    if (Sprite* button = device.find(kContinue); button && button->opacity() == 255)
        return device.tap(button);
    if (Sprite* creature = creatureInBag(device)) return device.tap(creature);
    if (Sprite* bottle = device.find(kBottle)) {
        // The bottle is held for a second and not tapped, as a short touch would let it go back to
        // the hand.
        device.press(bottle);
        device.wait(1);
        return device.release();
    }
    if (Sprite* cloth = device.find(kCloth)) rubEverywhere(device, *cloth);
}

const Player kPlayer("aquarium", play);

// Plays on to the continue button that shows after the bags announced so far (none before the first bag, two
// before the food), and presses it, so that a test can watch what the hand brings next from its start.
void pressContinue(Device& device, int bags) {
    // The count of "them" tells the continue buttons apart: it is 0 at the first one and 2 at the
    // one before the food.
    kPlayer.playUntil(device, [&] {
        const Sprite* button = device.find(kContinue);
        return device.timesHeard(narrator("them")) == bags && button && button->opacity() == 255;
    });
    device.tap(device.find(kContinue));
}

// Counts samples and not pixels: one is looked at in every 20 by 20 square. A canvas of 2048 by
// 1536 gives 103 columns and 77 rows, so at most 7931.
int opaquePixels(const RenderTexture& canvas) {
    int count = 0;
    for (int y = 0; y < canvas.height(); y += 20)
        for (int x = 0; x < canvas.width(); x += 20) count += canvas.pixel(x, y).alpha > 0;
    return count;
}

bool isCreature(const Sprite& sprite) {
    return std::ranges::any_of(
        kCreatures, [&](const std::string& frames) { return matches(frames, sprite.frameName()); });
}

// Once it wanders the tank, a creature keeps to the water that is drawn, on every window: its legs, its
// dashes and the fish's run to its food all end within the glass.
TEST(AquariumRules, TheCreaturesKeepToTheWaterOnEveryWindow) {
    for (const Display& window : kWindows) {
        SCOPED_TRACE(window.name);
        Device device(window);
        device.startStep(5, 1, StepKind::UnitGame);
        // Holds each sprite once however often it is seen, so its size at the end is the number of
        // creatures that left their bags.
        std::set<const Sprite*> wandering;
        // The checks sit inside the stop condition, so they are made again each time playUntil
        // asks it, up to the reward.
        kPlayer.playUntil(device, [&] {
            const Rect glass = glassOf(device);
            for (const auto& sprite : device.all<Sprite>()) {
                // Out of its bag, a creature's legs draw it behind the bags, at 14 or below.
                if (!isCreature(*sprite) || sprite->z() > 14) continue;
                wandering.insert(sprite.get());
                const Rect box = sprite->worldBounds();
                // Two opposite corners inside the glass mean that the whole box is inside.
                EXPECT_TRUE(glass.contains(box.origin()) && glass.contains({box.right(), box.top()}))
                    << sprite->frameName() << " at " << box.centre().x << ", " << box.centre().y;
            }
            return device.showsReward();
        });
        EXPECT_EQ(wandering.size(), 5);
    }
}

using Aquarium = OnBothDisplays;
ON_BOTH_DISPLAYS(Aquarium);

TEST_P(Aquarium, IsDressedFilledFedAndCleanedTwice) {
    Device device(GetParam());
    device.startStep(5, 1, StepKind::UnitGame);
    device.waitUntil([&] { return pieceOnShelf(device); }, "the shelf");
    device.wait(2.3);
    device.shot("1-shelf");
    Sprite* piece = pieceOnShelf(device);
    // Moved by only 30, the piece is let go almost where it was picked.
    device.drag(piece, piece->position() + Vec2{0, 30});
    device.wait(1);
    EXPECT_GT(piece->y(), 700) << "a piece released where it was picked still goes to its spot";
    EXPECT_EQ(device.timesHeard(kAnyNarrator), 1);

    kPlayer.playUntil(device, [&] { return device.find(kContinue); });
    device.wait(1);
    device.shot("2-decorated");
    const Rect glass = glassOf(device);
    for (const char* frame : kPieces) {
        for (const auto& piece : device.findAll(frame)) {
            const Rect box = piece->worldBounds();
            // The centre of a size is half of it, so twice that is the whole size and the sum is
            // the far corner: a box at 500, 300 of 200 by 100 ends at 700, 400.
            EXPECT_TRUE(glass.contains(box.origin()) &&
                        glass.contains(box.origin() + box.size().centre() * 2))
                << frame << " lies across the tank's wall";
        }
    }
    EXPECT_EQ(device.timesHeard(narrator("big")), 3);
    EXPECT_EQ(device.timesHeard(narrator("small")), 3);

    kPlayer.playUntil(device, [&] { return device.find(kBottle); });
    EXPECT_EQ(device.timesHeard(narrator("them")), 2);
    EXPECT_EQ(device.timesHeard(narrator("fast")), 2);
    EXPECT_EQ(device.timesHeard(narrator("slow")), 2);
    device.wait(1);
    device.shot("3-bottle");

    kPlayer.playUntil(device, [&] { return device.find(kCloth); });
    device.wait(0.5);
    device.shot("4-dirty");
    // The reference is read again after the cleaning and after the ink, so the test relies on the
    // game keeping one canvas for both.
    const RenderTexture& canvas = *device.first<RenderTexture>();
    const int dirty = opaquePixels(canvas);
    EXPECT_GT(dirty, 100) << "the dirt is in the canvas";
    // One stroke must wipe something and yet leave some of the six places untouched, so the praise
    // may not come yet.
    device.drag(device.find(kCloth), {1024, 1000}, 0.5);
    EXPECT_LT(opaquePixels(canvas), dirty) << "the cloth rubs it off";
    EXPECT_EQ(device.timesHeard(narrator("clean")), 0) << "six places must be rubbed";

    kPlayer.playUntil(device, [&] { return device.timesHeard(narrator("clean")) == 1; });
    EXPECT_EQ(opaquePixels(canvas), 0);
    // The cloth on its way back to the hand cannot clean a second time.
    if (Sprite* cloth = device.find(kCloth)) rubEverywhere(device, *cloth);
    // A second cleaning would give a second octopus, so both the clip and the sprite are counted.
    device.waitUntil([&] { return device.timesHeard(kOctopusGiven) == 1; }, "the octopus");
    device.wait(1);
    EXPECT_EQ(device.findAll(anyFrameOf(kOctopus)).size(), 1);
    device.shot("5-octopus");

    kPlayer.playUntil(device, [&] { return device.find(kCloth); });
    device.wait(0.5);
    device.shot("6-inked");
    EXPECT_GT(opaquePixels(canvas), 0) << "the ink is in the canvas";
    EXPECT_EQ(device.timesHeard(kOh), 1);
    kPlayer.playToEnd(device);
    // One cleaning was for the dirt and one for the ink, but only the first was announced with
    // "dirty".
    EXPECT_EQ(device.timesHeard(narrator("clean")), 2);
    EXPECT_EQ(device.timesHeard(narrator("dirty")), 1);
    EXPECT_THAT(device.reports(), ElementsAre("5 1 3 0 0 0"));
}

TEST(AquariumRules, TappedDecorationsSpeakOneAtATime) {
    Device device;
    device.open("aquarium");
    kPlayer.playUntil(device, [&] { return device.find(kContinue); });
    // The narrator has already spoken while the pieces were placed, so the taps are measured
    // against this count.
    const int before = device.timesHeard(kAnyNarrator);
    Sprite* decoration = nullptr;
    for (const char* frame : kPieces)
        if (!decoration) decoration = device.find(frame);
    ASSERT_TRUE(decoration);
    device.tap(decoration);
    device.tap(decoration);
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kAnyNarrator), before + 1) << "a second tap while it speaks does nothing";
    // Together with the half second before, this outlasts the spoken line, and the next tap is
    // heard again.
    device.wait(2);
    device.tap(decoration);
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kAnyNarrator), before + 2);
}

TEST(AquariumRules, ABottleGrabbedOnItsWayBackReturnsToTheHand) {
    Device device;
    device.open("aquarium");
    kPlayer.playUntil(device, [&] { return device.find(kBottle); });
    device.wait(1);
    Sprite* bottle = device.find(kBottle);
    // Read after a second's wait, when the bottle has come to rest in the hand.
    const Vec2 home = bottle->position();
    device.press(bottle);
    device.moveTo(Vec2{1000, 900}, 0.2);
    device.wait(0.6);
    device.release();
    // The release starts the way back, and this tap follows at once, so the bottle is caught in
    // flight.
    device.tap(bottle);
    device.wait(1);
    EXPECT_LT(distance(bottle->position(), home), 1) << "a second grab stops the first way back";
    EXPECT_EQ(bottle->rotation(), 0);
}

TEST(AquariumRules, APieceTakenAsTheShelfRisesFliesToItsSpot) {
    Device device;
    device.open("aquarium");
    kPlayer.playUntil(device, [&] { return device.timesHeard(narrator("small")) == 1; });
    // With the helper's own limit, this catches a piece between 0 and 400, while the shelf is
    // still on its way up.
    device.waitUntil([&] { return pieceOnShelf(device) && pieceOnShelf(device)->y() > 0; }, "the next shelf");
    Sprite* piece = pieceOnShelf(device);
    device.drag(piece, Vec2{1024, 900}, 0.05);
    device.wait(1);
    // The half of the window where the piece ends tells which spot to compare: left of the middle
    // is the big one at 600, right of it the small one at 1448.
    const bool big = piece->x() < windowSize().centre().x;
    EXPECT_LT(distance(piece->position(), game::fit(big ? Vec2{600, 768} : Vec2{1448, 768})), 1);
}

// Picked while its bag still slides in, a creature leaves the slide behind and keeps moving its legs.
TEST(AquariumRules, ACreaturePickedFromItsBagGlidesAnimatedToItsPlace) {
    Device device;
    device.open("aquarium");
    pressContinue(device, 0);
    Sprite* turtle = device.waitFor(anyFrameOf(kTurtle));
    // Kept from before the tap, to prove below that the bag was moving when the creature was
    // taken.
    const Vec2 bag = device.find(kBag)->position();
    device.tap(turtle);
    ASSERT_EQ(turtle->scale(), 1) << "picked";
    ASSERT_NE(device.find(kBag)->position(), bag) << "the bag was still sliding in";
    const Vec2 picked = turtle->position();
    device.wait(0.5);
    const Vec2 first = turtle->position() - picked;
    std::set<std::string> frames;
    // Thirty steps last as long as the half second before them, so at an even speed the whole way
    // must be twice the first part: 50 left and 20 down becomes 100 left and 40 down.
    for (int i = 0; i < 30; ++i, device.step()) frames.insert(turtle->frameName());
    EXPECT_LT(distance(turtle->position() - picked, first * 2), 1) << "it glides straight from the finger";
    EXPECT_GT(frames.size(), 1) << "its frames run while it glides into the tank";
    EXPECT_GT(turtle->y(), 768) << "still on its way";

    kPlayer.playUntil(device, [&] { return device.find(anyFrameOf(kOctopus)); });
    Sprite* octopus = device.find(anyFrameOf(kOctopus));
    device.tap(octopus);
    // The octopus may swim through the middle without stopping, so the closest approach of 45
    // steps is kept. The largest float lets the first distance replace it.
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < 45; ++i, device.step())
        nearest = std::min(nearest, distance(octopus->position(), windowSize().centre()));
    EXPECT_LT(nearest, 5) << "the octopus swims to the middle of the tank";
}

// Taken while the hand still brings it, the bottle or the cloth stays under the finger, still or moving.
TEST(AquariumRules, TheBottleAndTheClothTakenAsTheHandBringsThemFollowTheFinger) {
    Device device;
    device.open("aquarium");
    // A failed ASSERT leaves only this lambda, not the test, and it needs the lambda to return
    // nothing.
    const auto takeAtFirstSight = [&](const char* frame) {
        Sprite* thing = device.waitFor(frame, 10);
        // The hand's middle lies beyond the window's edge.
        const Sprite* hand = nullptr;
        for (const auto& sprite : device.all<Sprite>())
            if (sprite->frameName() == kHand) hand = sprite.get();
        // With no hand found this is 0, and the assertion below fails on the null pointer before
        // reading it.
        const float handAt = hand ? hand->x() : 0;
        device.press(thing);
        const Vec2 finger = Vec2(Spot(thing)) + Vec2{-60, -40};
        device.moveTo(finger, 0.1);
        EXPECT_LT(distance(Spot(thing), finger), 1) << frame << " as the finger moves";
        // The hand must have moved since the press; otherwise the thing was taken at rest and the
        // test would prove nothing.
        ASSERT_TRUE(hand && hand->x() != handAt) << "the hand was still bringing " << frame;
        device.wait(0.6);
        EXPECT_LT(distance(Spot(thing), finger), 1) << frame << " under a still finger";
        device.release();
    };
    pressContinue(device, 2);
    takeAtFirstSight(kBottle);
    kPlayer.playUntil(device, [&] { return device.timesHeard(narrator("dirty")) == 1; });
    takeAtFirstSight(kCloth);
}

}  // namespace
}  // namespace test
