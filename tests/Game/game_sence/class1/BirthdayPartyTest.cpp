/*
 * Plays the birthday party on a simulated device and checks what is seen, heard and reported. The
 * play function makes at most one move per call, chosen from the sprites on show, and kPlayer
 * repeats it until a test's condition holds or the game ends. The long test makes its own wrong
 * moves between those stretches, on both displays. The shorter tests check the number of parties,
 * a second finger and the width of the bench.
 */
#include "Game/game_sence/class1/unit3/QDBrithdayFiles.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::qdBrithday;

const std::string kAnyPiece = fmt::format("{}*", kPiece);

// A hole is free while its second child is hidden, so a filled hole is still found by its frame
// but dropped here.
std::vector<Ref<Sprite>> freeHoles(Device& device) {
    auto holes = device.findAll(kHole);
    std::erase_if(holes, [](const auto& hole) { return hole->child(1)->isVisible(); });
    return holes;
}

Sprite* guest(Device& device) {
    return device.find("h15_*_[1-6].png");
}

// The middle of a mouth: the right half of the guest's head, or of the lion's.
Vec2 mouthOf(const Node& eater, float width) {
    return eater.position() + Vec2{width / 2, 0};
}

// The order matters: while a piece is on show nothing else is tried, even if there is no lion to
// take it to yet. Candles come next, and the flames last.
void play(Device& device) {
    if (Sprite* piece = device.find(kAnyPiece)) {
        Sprite* lion = device.find(fmt::format("{}*", kMascot));
        if (lion) device.drag(piece, mouthOf(*lion, 200));
        return;
    }
    const auto holes = freeHoles(device);
    Sprite* candle = device.find(kAnyCandle);
    // A candle counts as waiting while its parent is the plate; one that hangs on anything else is
    // left alone.
    if (!holes.empty() && candle && candle->parent() == device.find(kCandlePlate)) {
        return device.drag(candle, holes.front());
    }
    // The tap waits for the lit banner, so flames that are seen earlier are not touched.
    if (device.find(fmt::format("{}*", kFlame)) && device.find(kBannerLit)) device.tap({1024, 1200});
}

const Player kPlayer("birthday-party", play);

using BirthdayParty = OnBothDisplays;
ON_BOTH_DISPLAYS(BirthdayParty);

TEST_P(BirthdayParty, ThreeGuestsAreCandledSungToAndFed) {
    Device device(GetParam());
    device.startStep(1, 3, StepKind::UnitGame);
    device.waitToHear(kAsk);
    device.wait(1);
    device.shot("1-question");
    Sprite* hole = device.waitFor(kHole);
    device.wait(3);
    device.shot("2-holes");

    // Beside the cake a candle goes back to the plate.
    Sprite* candle = device.find(kAnyCandle);
    const Vec2 onPlate = candle->position();
    device.drag(candle, {200, 300});
    EXPECT_TRUE(candle->isVisible());
    EXPECT_EQ(candle->position(), onPlate);
    EXPECT_THAT(freeHoles(device), Contains(hole));
    // So does one whose finger is cancelled.
    device.press(candle);
    device.moveTo(hole);
    device.cancel();
    EXPECT_TRUE(candle->isVisible());
    EXPECT_THAT(freeHoles(device), Contains(hole));

    kPlayer.playUntil(device, [&] { return device.find(kBannerLit); });
    device.shot("3-song");
    kPlayer.playUntil(device, [&] { return device.find(kAnyPiece); });
    device.shot("4-pieces");
    Sprite* piece = device.find(kAnyPiece);
    device.tap(piece->bounds().origin() + Vec2{3, 3});
    EXPECT_EQ(device.timesHeard(kDrag), 0) << "a piece is not taken by a clear corner";
    // Dropped on no mouth, a piece is back at its place.
    device.drag(piece, {1024, 1300});
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(device.timesHeard(kEat), 0);
    // A guest eats as well as the lion. The player feeds the lion alone, so the guest's mouth is
    // tried by hand here.
    device.drag(piece, mouthOf(*guest(device), 300));
    EXPECT_EQ(device.timesHeard(kEat), 1);

    kPlayer.playToEnd(device);
    device.shot("5-end");
    EXPECT_EQ(device.timesHeard(kPartyEnd), 3);
    // Six pieces for each of three parties, and the one given to the guest above is among them.
    EXPECT_EQ(device.timesHeard(kEat), 18);
    std::set<std::string> guests;
    std::set<char> ages;
    for (const std::string& clip : device.sounds()) {
        if (matches(fmt::format("h15_*_{}", kGuestWelcome), clip)) guests.insert(clip);
        // The digit stands just before a four-character ending: in a name that ends in "3.mp3",
        // the fifth character from the end is '3'.
        if (matches(fmt::format("h15_*_{}", guestAge("[1-6]")), clip)) ages.insert(clip[clip.size() - 5]);
    }
    EXPECT_EQ(guests.size(), 3) << "no guest comes twice";
    EXPECT_EQ(ages.size(), 3) << "nor is an age said twice";
    EXPECT_THAT(device.reports(), ElementsAre("1 3 3 0 0 0"));
}

// The parties go on while more than two guests wait, however many the scene lists.
TEST(BirthdayPartyRules, PartiesFollowTheNumberOfGuests) {
    // The count is the number of names less two, but at least one: 1 name gives 1 party, 3 give 1
    // and 7 give 5. The last list repeats the cat and the dog, so entries count, not different
    // guests.
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"h15_dog_"}, 1},
        {{"h15_dog_", "h15_cat_", "h15_bear_"}, 1},
        {{"h15_cat_", "h15_dog_", "h15_rabbit_", "h15_bear_", "h15_panda_", "h15_cat_", "h15_dog_"}, 5},
    };
    for (const auto& [names, parties] : cases) {
        SCOPED_TRACE(fmt::format("{} guests", names.size()));
        Device device;
        // The list is replaced before the game is opened, so that the first party already draws
        // from it.
        device.editPropertyList(fmt::format("*/{}", kScene), [&](Value& scene) {
            Value list = Value::array();
            for (const std::string& name : names) list.append(Value(name));
            scene.set("imageName", list);
        });
        device.open("birthday-party");
        kPlayer.playToEnd(device);
        EXPECT_EQ(device.timesHeard(kPartyEnd), parties);
        EXPECT_EQ(device.timesHeard(fmt::format("h15_*_{}", kGuestWelcome)), parties);
    }
}

TEST(BirthdayPartyRules, ASecondFingerTakesNoCandle) {
    Device device;
    device.open("birthday-party");
    device.waitFor(kHole);
    device.wait(3);
    const auto candles = device.findAll(kAnyCandle);
    ASSERT_GE(candles.size(), 2);
    // The first finger holds its candle all the while the second one, number 1, touches another
    // and lifts again.
    device.press(candles[0]);
    device.press(candles[1], 1);
    device.release(1);
    EXPECT_TRUE(candles[1]->isVisible());
    device.release();
    EXPECT_TRUE(candles[0]->isVisible()) << "dropped beside the cake, it is back on the plate";
    EXPECT_EQ(device.timesHeard(kClick), 2);
}

// The bench runs past both sides of every window, its round ends out of sight, so that the lion and the guest
// stand on it: on a 20:9 phone it stopped short of both, and a 16:9 one showed its ends.
TEST(BirthdayPartyLooks, TheBenchReachesPastBothSidesOfEveryWindow) {
    constexpr float kRoundEnd = 80;
    for (const Display& window : kWindows) {
        Device device(window);
        device.open("birthday-party");
        device.wait(1);
        const Rect bench = device.find(kTableLit)->worldBounds();
        // Both edges must lie at least 80 outside: for a window 2048 wide, the left at -80 or less
        // and the right at 2128 or more.
        EXPECT_LE(bench.x, -kRoundEnd) << window.name;
        EXPECT_GE(bench.right(), windowSize().width + kRoundEnd) << window.name;
    }
}

}  // namespace
}  // namespace test
