/*
 * Plays the matching game from outside, through taps, sounds and reports. game() finds the layer,
 * closedPlates() reads which plates can still be opened, and plateToOpen() picks one to suit
 * whatever is open at that moment; kPlayer joins these into one tap per turn. Because the choice
 * is read afresh from the layer, a test can tap by hand, stop, and hand over to kPlayer in the
 * middle of a round. plateToOpen() needs a live layer, so kPlayer asks isAsking() first, and the
 * tests that call it by hand wait for the plates first.
 */
#include "Game/templateGame/tivokMatch/VXM_QDTivokMatchLayer.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::tivokMatch;

using Plate = VXFruitPlateSprite;

VXM_QDTivokMatchLayer* game(Device& device) {
    return device.first<VXM_QDTivokMatchLayer>();
}

// False as well while no layer exists, so it can be polled from the moment a step starts. Touch
// goes off while a plate opens, which makes this the sign that the next tap will count.
bool isAsking(Device& device) {
    const auto* layer = game(device);
    return layer && layer->isTouchEnabled() && !layer->plates().empty();
}

// Plates out of sight are left out, so the size of the result can be smaller than the number of
// closed plates in the layer. The order is that in which the device finds them.
std::vector<Plate*> closedPlates(Device& device) {
    std::vector<Plate*> closed;
    for (const auto& plate : device.all<Plate>()) {
        if (!plate->opened && Device::canSee(*plate)) closed.push_back(plate);
    }
    return closed;
}

// A closed plate whose word is that of `wanted`, or, with none open, that of another closed plate;
// or one of another word when `right` is false.
Plate* plateToOpen(Device& device, bool right = true) {
    const std::vector<Plate*> closed = closedPlates(device);
    // With a plate open, `right` decides: true wants the same word, false a different one. The
    // result is null when no visible closed plate qualifies.
    if (const Plate* open = game(device)->openPlate()) {
        for (Plate* plate : closed) {
            if ((plate->fruitName() == open->fruitName()) == right) return plate;
        }
        return nullptr;
    }
    for (Plate* plate : closed) {
        // Both plates of the pair must be closed and visible. A word counted once has its partner
        // out of sight, and opening it would leave the next turn without a match. `right` plays no
        // part here, since a first plate cannot be wrong.
        if (std::ranges::count(closed, plate->fruitName(), &Plate::fruitName) == 2) return plate;
    }
    return nullptr;
}

const Player kPlayer("pair-matching", [](Device& device) {
    if (!isAsking(device)) return;
    if (Plate* plate = plateToOpen(device)) device.tap(plate);
});

// The count must match exactly, so this also waits for plates of a new round that are not in sight
// yet: 6 plates for the three pairs of round one, 8 for the four pairs of a later one.
void waitForPlates(Device& device, size_t count) {
    device.waitUntil([&] { return isAsking(device) && closedPlates(device).size() == count; }, "the plates");
    device.wait(1.5);
}

using PairMatching = OnBothDisplays;
ON_BOTH_DISPLAYS(PairMatching);

TEST_P(PairMatching, ThreeRoundsWithOneWrongPairEndInOneReport) {
    Device device(GetParam());
    device.startStep(1, 2, StepKind::Listening);
    waitForPlates(device, 6);
    device.shot("0-round-1");

    Plate* first = plateToOpen(device);
    device.tap(first);
    // This tap comes while the first plate is still opening and must be lost. Were it taken, kOpen
    // would have been heard twice.
    device.tap(plateToOpen(device));
    EXPECT_EQ(device.timesHeard(kOpen), 1) << "touch is off while a plate opens";
    device.waitUntil([&] { return isAsking(device); }, "the first plate");
    // Asked for only once touch is back and the first plate counts as open; with none open,
    // `false` would be ignored and the plate might belong to any pair.
    Plate* wrong = plateToOpen(device, false);
    device.tap(wrong);
    device.wait(0.6);
    device.shot("1-two-open");
    device.waitToHear(kClose);
    device.wait(0.5);
    EXPECT_FALSE(first->opened);
    EXPECT_FALSE(wrong->opened);
    // Closing must hide the face too, not just clear the flag.
    EXPECT_EQ(wrong->pictureSprite()->opacity(), 0);

    kPlayer.playUntil(device, [&] { return game(device)->round() == 2; });
    waitForPlates(device, 8);
    device.shot("2-round-2");
    int silhouettes = 0;
    // Eight plates make four pairs, and each pair is to have one plate with the picture and one
    // with its silhouette, hence four of the latter.
    for (Plate* plate : closedPlates(device)) {
        if (plate->showsPicture()) continue;
        ++silhouettes;
        EXPECT_EQ(plate->pictureSprite()->frameName(), plate->shadowFrame());
    }
    EXPECT_EQ(silhouettes, 4);

    kPlayer.playUntil(device, [&] { return game(device)->round() == 3; });
    waitForPlates(device, 8);
    EXPECT_EQ(std::ranges::count_if(closedPlates(device), &Plate::isHorn), 4);
    // Two of the four pairs are gone at this point, so the screenshot shows the round half played.
    kPlayer.playUntil(device, [&] { return game(device)->plates().size() == 4; });
    device.wait(0.5);
    device.shot("3-round-3");
    kPlayer.playToEnd(device);
    device.wait(4);
    device.shot("4-reward");
    // Rounds of 3, 4 and 4 pairs give 11 right sounds. The one close sound is that of the
    // deliberate mistake, which proves that kPlayer made none of its own.
    EXPECT_EQ(device.timesHeard(kRight), 11);
    EXPECT_EQ(device.timesHeard(kClose), 1);
    EXPECT_THAT(device.reports(), ElementsAre("1 2 5 0 0 0"));
}

// The setting shows in the number of pairs: 0 ends the game after two rounds, 3 + 4 = 7, while 2
// or no setting gives the third round as well, 3 + 4 + 4 = 11.
TEST(PairMatchingRules, TheRoundsAndTheSecondFaceFollowTheLevelAndTheSetting) {
    struct Case {
        int level, unit;
        int setting;  // "nanducishu"; -1 for none
        int pairs;
    };
    for (auto [level, unit, setting, pairs] : {Case{3, 5, -1, 11}, Case{6, 1, 0, 7}, Case{2, 4, 2, 11}}) {
        SCOPED_TRACE(fmt::format("level {} unit {} setting {}", level, unit, setting));
        Device device;
        if (setting >= 0) userDefaults::setInteger("nanducishu", setting);
        // A written word may have a scale of its own.
        device.editPropertyList(fmt::format("l{}_unit{}Info.plist", level, unit), [](Value& words) {
            // The keys are copied into a vector first, because the loop writes to the dictionary
            // it is walking through.
            for (const std::string& word : std::vector(words.keys())) {
                Value entry = words[word];
                entry.set("wordScale", Value("0.8"));
                words.set(word, entry);
            }
        });
        device.startStep(level, unit, StepKind::Listening);
        kPlayer.playUntil(device, [&] { return game(device)->round() == 2; });
        waitForPlates(device, 8);
        for (Plate* plate : closedPlates(device)) {
            if (plate->showsPicture()) continue;
            // Up to level 2 the second face is the silhouette, which must stay at scale 1 although
            // every word now carries a wordScale; from level 3 it is the written word, drawn at
            // the 0.8 given above.
            EXPECT_EQ(plate->pictureSprite()->frameName(),
                      level <= 2 ? plate->shadowFrame() : plate->wordFrame());
            EXPECT_FLOAT_EQ(plate->pictureSprite()->scale(), level > 2 ? 0.8f : 1);
        }
        kPlayer.playToEnd(device);
        EXPECT_EQ(device.timesHeard(kRight), pairs);
        device.wait(3);
        EXPECT_EQ(device.reports().size(), 1u);
    }
}

TEST(PairMatchingRules, ABombTappedInTimeGoesOffAtOnceAndALateTapIsIgnored) {
    Device device;
    device.startStep(1, 2, StepKind::Listening);
    waitForPlates(device, 6);
    std::map<Plate*, Vec2> before;
    for (Plate* plate : closedPlates(device)) before[plate] = plate->position();

    // Looks the bomb up again at each call, since one bomb goes and another with the same tag
    // follows; a pointer kept from an earlier call would not tell them apart.
    const auto bomb = [&] { return game(device)->child<Sprite>(VXM_QDTivokMatchLayer::kBombTag); };
    device.waitUntil([&] { return bomb() && Device::canSee(*bomb()); }, "a bomb", 12);
    device.wait(1.5);
    const double seen = device.now();
    device.tap(bomb());
    device.tap(bomb());
    EXPECT_EQ(device.timesHeard(kBurst), 1) << "a bursting bomb is not set off again";
    device.waitUntil([&] { return !bomb(); }, "the blast", 1);
    // Half a second is far less than the 6.66 seconds that an untouched bomb lasts, so it must
    // have been the tap that set it off.
    EXPECT_LT(device.now() - seen, 0.5);
    int moved = 0;
    device.wait(0.2);
    for (auto [plate, at] : before) moved += distance(plate->position(), at) > 10;
    EXPECT_GT(moved, 0) << "the blast throws the plates about";

    device.waitUntil([&] { return bomb() && Device::canSee(*bomb()); }, "the next bomb", 15);
    const double fell = device.now();
    // At 5.7 seconds the bomb is still there but no longer answers. The fuse then has about one
    // second left, and the bomb must go at 6.66 seconds, give or take 0.2.
    device.wait(5.7);
    device.tap(bomb());
    EXPECT_EQ(device.timesHeard(kBurst), 1) << "too late to tap";
    device.waitUntil([&] { return !bomb(); }, "the fuse", 3);
    EXPECT_NEAR(device.now() - fell, 6.66, 0.2);

    // The last pair leaves while a bomb can still be tapped: it goes off with the round.
    kPlayer.playUntil(device, [&] { return game(device)->plates().size() == 2; });
    device.waitUntil([&] { return bomb() && Device::canSee(*bomb()); }, "a bomb at the end", 15);
    kPlayer.playUntil(device, [&] { return game(device)->round() == 2; });
    // One burst from the first tap and one from the end of the round. Bombs whose fuse runs out in
    // between add none to this count.
    EXPECT_EQ(device.timesHeard(kBurst), 2);
    device.waitUntil([&] { return !bomb(); }, "the blast at the end", 0.5);
    device.wait(14);
    EXPECT_FALSE(bomb()) << "bombs fall in the first round only";
}

// Thrown about by the bombs, the plates stay between the walls that the window shows: the box's own where the
// window is wider than the box, the window's sides where it is not.
TEST(PairMatchingRules, ThePlatesMeetTheWallsThatAreDrawn) {
    constexpr float kPlateRadius = 186, kSlop = 3;
    for (const Display& window : kWindows) {
        SCOPED_TRACE(window.name);
        Device device(window);
        device.startStep(1, 2, StepKind::Listening);
        waitForPlates(device, 6);
        const Rect box = device.find(kBox)->bounds();
        // The wall is whichever lies further in, the box's or the window's. A box starting at -50
        // with a wall of 20 would give -30, and so 0, the window's edge.
        const float left = std::max(0.0f, box.x + kBoxWall),
                    right = std::min(windowSize().width, box.right() - kBoxWall);
        // Both start at the opposite side, so the first plate looked at replaces them.
        float leftmost = windowSize().width, rightmost = 0;
        // Nobody plays here, so the round lasts and bombs go off by their fuses. The positions are
        // read after every step, because a plate may touch a wall for a moment only.
        for (const double end = device.now() + 40; device.now() < end; device.step()) {
            for (const auto& plate : game(device)->plates()) {
                leftmost = std::min(leftmost, plate->x() - kPlateRadius);
                rightmost = std::max(rightmost, plate->x() + kPlateRadius);
            }
        }
        // Without a plate within 100 of a wall, the two checks below would pass without having
        // tested anything.
        EXPECT_TRUE(leftmost < left + 100 || rightmost > right - 100) << "a blast throws a plate to a wall";
        EXPECT_GE(leftmost, left - kSlop);
        EXPECT_LE(rightmost, right + kSlop);
    }
}

TEST(PairMatchingRules, TooFewPlacesOrWordsStartNothingAndBackLeaves) {
    for (bool places : {true, false}) {
        Device device;
        if (places) {
            device.editPropertyList(kPoints, [](Value& points) { points.erase("level2"); });
        } else {
            // Three words would do for the three pairs of round one, but not for the four of round
            // two; the game must refuse before it starts. The key is copied to a string because
            // erasing removes the original.
            device.editPropertyList("l1_unit2Info.plist", [](Value& words) {
                while (words.size() > 3) words.erase(std::string(words.keys().back()));
            });
        }
        device.startStep(1, 2, StepKind::Listening);
        device.wait(15);
        EXPECT_THAT(device.all<Plate>(), IsEmpty());
        EXPECT_FALSE(device.find("h1_bomb*"));
        device.back();
        EXPECT_EQ(device.host().leaveRequests(), 1);
    }
}

}  // namespace
}  // namespace test
