/*
 * Plays the game of finding a friend among travellers by clothes. A person is described by three
 * numbers, one look each for top, bottom and shoes: they are read off the board and off each
 * traveller, and the friend is the one where all three agree. The player serves both kinds of
 * level, those that show single figures and those with a group to search. The level index lives in
 * a shared object outside the device, so the tests also check that it starts over after a finished
 * or abandoned game.
 */
#include "Game/game_sence/class5/unit4/VXCVUIV_JQClothes.h"
#include "support/Player.h"

namespace test {
namespace {

using game::h47_App;
using namespace game::airportClothes;

std::vector<Ref<Sprite>> travellers(Device& device) {
    return device.findAll(kAnyTraveller);
}

// The looks of a traveller's top, bottom and shoes, read off its garments.
std::array<int, 3> looksOf(const Sprite& traveller) {
    // A slot without a garment stays at -1, which equals no look on the board.
    std::array<int, 3> looks{-1, -1, -1};
    for (const auto& child : traveller.children()) {
        const auto* garment = child->as<Sprite>();
        const std::string& frame = garment ? garment->frameName() : "";
        // The two digits after "zb" are slot and look: a name starting with "zb13" sets looks[1]
        // to 3. Children that are no sprites give an empty name and fail the length test, which
        // also guards the indexing.
        if (frame.size() > 4 && frame.starts_with("zb")) looks[frame[2] - '0'] = frame[3] - '0';
    }
    return looks;
}

// The friend's looks, as the board shows them.
std::optional<std::array<int, 3>> lookedFor(Device& device) {
    std::array<int, 3> looks{};
    for (int slot = 0; slot < 3; ++slot) {
        const Sprite* picture = device.find(anyGarmentPicture(slot));
        // A board that does not show all three pictures gives no answer, so nobody is matched
        // against half a description.
        if (!picture) return std::nullopt;
        looks[slot] = picture->frameName()[6] - '0';
    }
    return looks;
}

Sprite* friendAmong(Device& device) {
    const auto wanted = lookedFor(device);
    if (!wanted) return nullptr;
    for (const auto& traveller : travellers(device))
        if (looksOf(*traveller) == *wanted) return traveller.get();
    return nullptr;
}

// The share of a garment's place where two travellers, dressed alike but for it, look different.
float lookApartIn(Sprite& one, Sprite& other, int slot) {
    // Kept in a local list, because the iterator found next points into it.
    const std::vector<Ref<Node>> garments = one.children();
    const auto garment = std::ranges::find_if(garments, [&](const Ref<Node>& child) {
        const auto* sprite = child->as<Sprite>();
        return sprite && sprite->frameName().starts_with(fmt::format("zb{}", slot));
    });
    const Rect box = (*garment)->bounds();
    constexpr int kAcross = 12;
    int apart = 0;
    for (int i = 0; i < kAcross; ++i) {
        for (int j = 0; j < kAcross; ++j) {
            // Samples the centres of 12 by 12 equal cells. In a box 120 wide the points lie from 5
            // to 115 from its left edge.
            const Vec2 point = box.origin() + Vec2{box.width * (i + 0.5f), box.height * (j + 0.5f)} / kAcross;
            // The same point inside each traveller is compared, so it does not matter where the
            // two stand.
            apart += pixelOf(one, one.toParent()(point)) != pixelOf(other, other.toParent()(point));
        }
    }
    // The result runs from 0 to 1. The limit of 0.3 used below takes at least 44 of the 144
    // points.
    return float(apart) / (kAcross * kAcross);
}

// A friend's figure on show is tapped first; otherwise the matching traveller is. With neither in
// sight nothing happens.
void play(Device& device) {
    for (const char* friendOf : kShowingFriends)
        if (Sprite* figure = device.find(friendOf)) return device.tap(figure);
    if (Sprite* traveller = friendAmong(device)) device.tap(traveller);
}

const Player kPlayer("airport-clothes", play);

using AirportClothes = OnBothDisplays;
ON_BOTH_DISPLAYS(AirportClothes);

TEST_P(AirportClothes, TheFriendIsFoundSixTimes) {
    Device device(GetParam());
    device.startStep(5, 4, StepKind::UnitGame);
    device.waitToHear(kHelp);
    device.waitFor(kFirstSkirts);
    device.wait(0.5);
    device.shot("1-board");
    device.waitFor(kShowingStranger);
    device.wait(3);
    device.tap(device.find(kShowingStranger));
    EXPECT_EQ(device.timesHeard(kWrongPerson), 1);
    EXPECT_FALSE(device.find(kShowingStranger)) << "the wrong figure goes";
    device.wait(1);
    device.shot("2-showing");

    kPlayer.playUntil(device,
                      [&] { return h47_App::share().level_index == 2 && !travellers(device).empty(); });
    device.wait(0.5);
    device.shot("3-search");
    for (int level = 2; level <= 5; ++level) {
        // The index alone is not enough: the board and the travellers must be there too before
        // anything is compared.
        device.waitUntil([&] { return h47_App::share().level_index == level && friendAmong(device); },
                         "the travellers");
        // Every other traveller differs from the friend in one garment: in the first two search levels by its
        // look, then by the garment itself.
        Sprite* friendOf = friendAmong(device);
        const auto wanted = looksOf(*friendOf);
        std::set<int> slots;
        for (const auto& traveller : travellers(device)) {
            if (traveller == friendOf) continue;
            const auto looks = looksOf(*traveller);
            int differences = 0;
            for (int slot = 0; slot < 3; ++slot) {
                if (looks[slot] == wanted[slot]) continue;
                ++differences;
                slots.insert(slot);
                // Levels 2 and 3 move the look by two, so 3 becomes 1. Levels 4 and 5 swap within
                // the pairs 0/1 and 2/3, so 2 becomes 3. Both stay within 0 to 3.
                EXPECT_EQ(looks[slot], level <= 3 ? (wanted[slot] + 2) % 4 : wanted[slot] ^ 1) << level;
                // The child sees it, and need not guess.
                EXPECT_GT(lookApartIn(*traveller, *friendOf, slot), 0.3f) << level << " " << slot;
            }
            EXPECT_EQ(differences, 1);
        }
        // Across one group each of the three garments must be the deciding one at least once, so
        // the child has to look at all of them.
        EXPECT_EQ(slots.size(), 3);
        if (level == 3) {
            for (const auto& traveller : travellers(device)) {
                if (traveller == friendOf) continue;
                device.tap(traveller);
                break;
            }
            // The first of the two was the stranger tapped in the opening level.
            EXPECT_EQ(device.timesHeard(kWrongPerson), 2);
            EXPECT_TRUE(friendAmong(device)) << "the friend stays";
            device.shot("4-wrong");
        }
        // The last search level ends in the reward, so a change of the index is not the only sign
        // that a level is over.
        kPlayer.playUntil(device,
                          [&] { return h47_App::share().level_index != level || device.showsReward(); });
    }
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard(kRightPerson), 6);
    EXPECT_EQ(device.timesHeard(kTurnAround), 4);
    EXPECT_THAT(device.reports(), ElementsAre("5 4 3 0 0 0"));
    EXPECT_EQ(h47_App::share().level_index, 0);
}

TEST(AirportClothesRules, LeftHalfWayItStartsAgainFromTheBeginning) {
    {
        Device device;
        device.startStep(5, 4, StepKind::UnitGame);
        // Travellers appear only in the search levels, so the game is past its opening levels when
        // it is left.
        kPlayer.playUntil(device, [&] { return !travellers(device).empty(); });
        device.back();
        EXPECT_THAT(device.host().calls("callClickBack"), Not(IsEmpty()));
    }
    Device device;
    device.startStep(5, 4, StepKind::UnitGame);
    device.waitFor(kFirstSkirts);
    EXPECT_TRUE(travellers(device).empty());
    EXPECT_EQ(device.timesHeard(kSwearing), 1) << "a showing level";
}

}  // namespace
}  // namespace test
