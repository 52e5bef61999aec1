#include "Game/game_sence/class3/unit4/JQlitterFoodFiles.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::jqLitterFood;

constexpr int kFirstPiece = 500, kFirstCoin = 1000;

std::vector<Sprite*> tagged(Device& device, int low, int high) {
    std::vector<Sprite*> found;
    for (const auto& each : device.all<Sprite>())
        if (each->tag() >= low && each->tag() <= high && Device::canSee(*each)) found.push_back(each.get());
    return found;
}

bool near(const Sprite& sprite, Vec2 point, float by = 5) {
    return (sprite.position() - point).length() < by;
}

// The lids that have flown off; each lies 500 right and 200 up from its box's centre.
std::vector<Vec2> openBoxes(Device& device) {
    std::vector<Vec2> boxes;
    for (const auto& each : device.all<Sprite>())
        if (each->tag() >= 51 && each->tag() <= 58 && each->isIdle() && each->opacity() == 0)
            boxes.push_back(each->position() - Vec2{500, 200});
    return boxes;
}

bool stocked(Device& device, Vec2 box) {
    for (const auto& each : device.all<Sprite>())
        if (each->tag() > 200 && (near(*each, box + Vec2{20, 30}) || near(*each, box))) return true;
    return false;
}

// A shelf snack resting in reach, or null. The last one never comes wholly into a 4:3 window.
Sprite* onShelf(Device& device) {
    for (const auto& snack : device.all<Sprite>())
        if (snack->tag() >= 1 && snack->tag() <= 17 && snack->isVisible() && snack->isIdle() &&
            snack->x() > 150 && snack->x() < 2100)
            return snack.get();
    return nullptr;
}

// The snack number in the customer's picture bubble, or 0.
int wanted(Device& device) {
    Sprite* bubble = device.find(kWantBubble);
    if (!bubble || bubble->children().empty()) return 0;
    const auto* picture = bubble->children().front()->as<Sprite>();
    return picture ? std::stoi(picture->frameName().substr(9, 4)) : 0;
}

Sprite* freeSpot(Device& device) {
    for (const auto& spot : device.findAll(kSpot)) {
        if (!spot->isIdle()) continue;
        const bool taken =
            std::ranges::any_of(tagged(device, kFirstPiece, kFirstCoin - 1), [&](Sprite* piece) {
                return near(*piece, spot->position() + Vec2{0, 50});
            });
        if (!taken) return spot.get();
    }
    return nullptr;
}

Sprite* pieceOf(Device& device, int n) {
    for (Sprite* piece : tagged(device, kFirstPiece + 10 * n + 1, kFirstPiece + 10 * n + 10))
        if (piece->isIdle() && piece->y() < 800) return piece;
    return nullptr;
}

// Each stocked box keeps the shrunk copy that filled it.
bool stocking(Device& device) {
    return std::ranges::count_if(device.all<Sprite>(), [](const auto& each) {
               return each->tag() > 200 && each->tag() < 218 && each->scale() == 0;
           }) < 8;
}

// Brings the shelf's first snack left into the window.
void scroll(Device& device) {
    const auto sprites = device.all<Sprite>();
    const auto left = std::ranges::find_if(
        sprites, [](const auto& each) { return each->tag() >= 1 && each->tag() <= 17 && each->isVisible(); });
    if (left == sprites.end() || !(*left)->isIdle()) return;
    const float by = (*left)->x() > 2100 ? -700.0f : 700.0f;
    device.drag(Vec2{1000 - by / 2, 1000}, Vec2{1000 + by / 2, 1000}, 0.6);
}

void stock(Device& device) {
    for (Sprite* lid : tagged(device, 51, 58))
        if (lid->opacity() == 255) return device.tap(lid);
    for (Vec2 box : openBoxes(device)) {
        if (stocked(device, box)) continue;
        // It is taken by its left side.
        if (Sprite* snack = onShelf(device))
            return device.drag(Vec2{std::min(snack->x(), 1980.0f), snack->y()}, box);
        return scroll(device);
    }
}

void play(Device& device) {
    if (stocking(device)) return stock(device);
    if (Sprite* till = device.find(kRegisterOpen); till && till->isIdle()) {
        for (Sprite* coin : tagged(device, kFirstCoin, kFirstCoin + 9))
            if (coin->isIdle() && coin->scale() == 1) return device.drag(coin, till);
        return;
    }
    const int n = wanted(device);
    Sprite* spot = freeSpot(device);
    if (Sprite* piece = n ? pieceOf(device, n) : nullptr; piece && spot) device.drag(piece, spot);
}

const Player kPlayer("snack-shop", play);

using SnackShop = OnBothDisplays;
ON_BOTH_DISPLAYS(SnackShop);

TEST_P(SnackShop, EightBoxesAreStockedAndTwoCustomersServedAndPaid) {
    Device device(GetParam());
    device.startStep(3, 4, StepKind::UnitGame);
    device.wait(1);
    device.shot("1-shelf");
    // Nothing opens before the shelf has come in.
    ASSERT_EQ(tagged(device, 51, 58).size(), 8u);
    device.tap(tagged(device, 51, 58).front());
    EXPECT_EQ(device.timesHeard(kLidOff), 0);
    device.wait(4.5);

    // A snack lifted before any box is open is named, and dropped anywhere it goes back to the shelf.
    Sprite* snack = onShelf(device);
    ASSERT_TRUE(snack);
    const int tag = snack->tag();
    const Vec2 home = snack->position();
    device.drag(snack, Vec2{1000, 1400});
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kPick), 1);
    EXPECT_EQ(snack->tag(), tag);
    EXPECT_TRUE(Device::canSee(*snack));
    EXPECT_TRUE(near(*snack, home));

    // Seven boxes stocked; a piece cannot be lifted yet.
    kPlayer.playUntil(device, [&] { return device.timesHeard(kIntoBox) == 7; });
    device.wait(0.5);
    device.shot("2-stocking");
    Sprite* piece = tagged(device, kFirstPiece, kFirstCoin - 1).front();
    const int heard = device.timesHeard(kPick);
    device.drag(piece, Vec2{1600, 900});
    EXPECT_EQ(device.timesHeard(kPick), heard);

    // The last lid is still in the air when a snack is dropped: stocking goes on, with that box empty.
    for (Sprite* lid : tagged(device, 51, 58))
        if (lid->opacity() == 255) device.tap(lid);
    EXPECT_EQ(device.timesHeard(kPutPrompt), 1);
    for (int i = 0; i < 4 && !onShelf(device); ++i) {
        scroll(device);
        device.wait(1);
    }
    Sprite* more = onShelf(device);
    ASSERT_TRUE(more);
    device.drag(Vec2{std::min(more->x(), 1980.0f), more->y()}, Vec2{1000, 1400}, 0.1);
    device.wait(3);
    EXPECT_EQ(device.timesHeard(kShelfAway), 0);
    kPlayer.playUntil(device, [&] { return device.timesHeard(kIntoBox) == 8; });
    device.wait(2.5);
    EXPECT_EQ(device.timesHeard(kShelfAway), 1);
    EXPECT_EQ(tagged(device, kFirstPiece, kFirstCoin - 1).size(), 47u);
    EXPECT_EQ(device.timesHeard(kPutPrompt), 1);

    // The first request; a piece of another snack on the tray is refused and goes back.
    device.waitToHear(kShopkeeperSure);
    // The shopkeeper's answer stands whole in the window, at its right edge.
    for (const char* answer : {"h24_kuang01.png", kSure}) {
        const Rect box = device.find(answer)->worldBounds();
        EXPECT_TRUE(box.x >= 0 && box.right() <= windowSize().width) << answer;
    }
    device.wait(1);
    device.shot("3-request");
    const int n = wanted(device);
    ASSERT_GT(n, 0);
    Sprite* other = pieceOf(device, n == 1 ? 14 : 1);
    ASSERT_TRUE(other);
    const Vec2 lifted = other->position();
    const float scale = other->scale();
    Sprite* spot = freeSpot(device);
    ASSERT_TRUE(spot);
    device.drag(other, spot);
    device.wait(0.5);
    EXPECT_TRUE(near(*other, lifted));
    EXPECT_FLOAT_EQ(other->scale(), scale);
    EXPECT_EQ(device.timesHeard(kOnTray), 0);
    EXPECT_TRUE(device.find("h38_dog_0012.png") || device.find("h38_dog_0013.png") ||
                device.find("h38_rabbit_001[234].png"));

    // Four served, the box packed, the price paid; a coin dropped beside the register goes back.
    kPlayer.playUntil(device,
                      [&] { return device.find(kRegisterOpen) && !tagged(device, 1000, 1009).empty(); });
    EXPECT_EQ(device.timesHeard(kOnTray), 4);
    device.wait(1.5);
    device.shot("4-paying");
    Sprite* coin = tagged(device, kFirstCoin, kFirstCoin + 9).front();
    const Vec2 counter = coin->position();
    device.drag(coin, Vec2{1000, 1400});
    device.wait(0.5);
    EXPECT_TRUE(near(*coin, counter));
    EXPECT_EQ(device.timesHeard(kCoinIn), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard(kOnTray) == 6; });
    device.wait(1.2);
    device.shot("5-serving");
    kPlayer.playToEnd(device);
    device.shot("6-end");
    EXPECT_EQ(device.timesHeard(kOnTray), 8);
    EXPECT_EQ(device.timesHeard(kCoinIn), device.timesHeard(countClip("?")));
    EXPECT_GE(device.timesHeard(countClip(4)), 2);
    EXPECT_EQ(device.timesHeard(kRabbitBye), 1);
    EXPECT_EQ(device.timesHeard(kDogBye), 1);
    EXPECT_EQ(device.timesHeard("h38_?_juzi_*.mp3"), 8);
    EXPECT_THAT(device.reports(), ElementsAre("3 4 3 0 0 0"));
}

// On every window the till waits beyond the right side until it is called, and goes back there when the
// last customer has paid: a 20:9 phone showed it, empty, from the start.
TEST(SnackShopTill, WaitsOutOfSightOnEveryWindow) {
    for (const Display& window : kWindows) {
        Device device(window);
        const auto tillLeft = [&] {
            for (const auto& each : device.all<Sprite>())
                if (each->shows(kRegisterClosed)) return each->worldBounds().x;
            return 0.0f;
        };
        device.open("snack-shop");
        device.wait(1);
        EXPECT_GE(tillLeft(), windowSize().width) << "at the start on " << window.name;
        kPlayer.playToEnd(device);
        EXPECT_GE(tillLeft(), windowSize().width) << "at the end on " << window.name;
    }
}

}  // namespace
}  // namespace test
