#include "Game/game_sence/class4/unit3/VendingFiles.h"
#include "common/PagingScrollView.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::jqVending;

// The shown sprites with a tag from low to high; also those far out of the window unless `inView`.
std::vector<Sprite*> tagged(Device& device, int low, int high, bool inView = true) {
    std::vector<Sprite*> found;
    for (const auto& each : device.all<Sprite>())
        if (each->tag() >= low && each->tag() <= high && (inView ? Device::canSee(*each) : each->isVisible()))
            found.push_back(each.get());
    return found;
}

bool near(const Sprite& sprite, Vec2 point) {
    return (sprite.position() - point).length() < 5;
}

bool anyAt(Device& device, std::string_view pattern, Vec2 point) {
    return std::ranges::any_of(device.findAll(pattern), [&](const auto& each) { return near(*each, point); });
}

// The slot lights of the machine, each with what stands above it.
struct Slot {
    Sprite* light;
    bool soldOut, stocked, priced;
};

std::vector<Slot> slots(Device& device) {
    std::vector<Slot> found;
    for (const auto& light : device.findAll(lightFrame("[12]")))
        found.push_back({light.get(), anyAt(device, kSoldOut, light->position() + Vec2{0, 155}),
                         anyAt(device, kAnyShelved, light->position() + Vec2{0, 125}),
                         !tagged(device, 150, 161).empty() &&
                             std::ranges::any_of(tagged(device, 150, 161), [&](Sprite* tag) {
                                 return near(*tag, light->position());
                             })});
    return found;
}

// Where a dropped price tag lands on a slot.
Vec2 pricingPoint(const Sprite& light) {
    return light.position() + Vec2{150 - 0.75f * light.width(), 150 - 0.5f * light.height()};
}

// A goods or price tag resting where the strip takes touches (its lowest place is at 262).
Sprite* onStrip(Device& device, int low, int high) {
    for (Sprite* item : tagged(device, low, high))
        if (item->isIdle() && item->y() > 200 && item->y() < 1150) return item;
    return nullptr;
}

// Scrolls the strip to the first goods or price tag left on it, which may be far out of the window.
void scrollTo(Device& device, int low, int high) {
    const std::vector<Sprite*> left = tagged(device, low, high, false);
    if (left.empty() || !left.front()->isIdle()) return;
    const float by = std::clamp(700 - left.front()->y(), -600.0f, 600.0f);
    const Vec2 from{left.front()->x(), by > 0 ? 400.0f : 1000.0f};
    device.drag(from, from + Vec2{0, by}, 0.6);
}

void stockOrPrice(Device& device) {
    const bool pricing = !tagged(device, 100, 111, false).empty();
    for (const Slot& slot : slots(device)) {
        const bool wanted = pricing ? slot.stocked && !slot.priced : !slot.stocked;
        if (slot.soldOut || !wanted) continue;
        const int low = pricing ? 100 : 10, high = pricing ? 111 : 21;
        Sprite* item = onStrip(device, low, high);
        if (!item) return scrollTo(device, low, high);
        return device.drag(item, pricing ? pricingPoint(*slot.light) : slot.light->position() + Vec2{0, 125});
    }
}

void play(Device& device) {
    const std::vector<Sprite*> prices = tagged(device, 150, 161);
    if (prices.size() < 6) return stockOrPrice(device);
    if (Sprite* shown = device.find(kDisplay); shown && shown->children().empty())
        return device.tap(pricingPoint(*prices.front()));
    if (Sprite* ten = device.find(moneyFrame(1)); ten && ten->scale() >= 1) device.tap(ten);
}

const Player kPlayer("vending-machine", play);

using Vending = OnBothDisplays;
ON_BOTH_DISPLAYS(Vending);

TEST_P(Vending, SixGoodsAreStockedPricedAndThreeBought) {
    Device device(GetParam());
    device.startStep(4, 3, StepKind::UnitGame);
    device.wait(2);
    device.shot("1-empty");
    EXPECT_EQ(device.findAll(kSoldOut).size(), 3u);
    // The shelves and the slot lights lie on the machine's front, from end to end.
    Sprite& front = *device.find(kEmptyFrame);
    std::vector<Ref<Sprite>> onFront = device.findAll(kShelf);
    for (const auto& light : device.findAll(lightFrame(kFree))) onFront.push_back(light);
    ASSERT_THAT(onFront, SizeIs(12));
    for (const auto& each : onFront) {
        const Rect box = each->worldBounds();
        for (float x : {box.x + 1, box.right() - 1})
            EXPECT_EQ(pixelOf(front, {x, box.centre().y}).alpha, 255) << each->frameName() << " at " << x;
    }

    // A goods dropped on a sold-out slot goes back to the strip.
    const std::vector<Slot> machine = slots(device);
    const auto soldOut = std::ranges::find_if(machine, [](const Slot& slot) { return slot.soldOut; });
    ASSERT_NE(soldOut, machine.end());
    Sprite* goods = onStrip(device, 10, 21);
    ASSERT_TRUE(goods);
    const int tag = goods->tag();
    device.drag(goods, soldOut->light->position() + Vec2{0, 125});
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kStocked), 0);
    EXPECT_EQ(goods->tag(), tag);
    EXPECT_TRUE(Device::canSee(*goods));
    for (Sprite* each : tagged(device, 10, 21, false))
        EXPECT_EQ(each->z(), 1) << "a pick puts every goods on the strip in its drawing order";

    kPlayer.playUntil(device, [&] { return device.timesHeard(kStocked) == 3; });
    device.wait(3.5);
    device.shot("2-stocking");
    kPlayer.playUntil(device, [&] { return device.timesHeard(kStripChange) == 1; });
    EXPECT_EQ(device.timesHeard(requestClip("*")), 6);

    // A price tag dropped beside the machine goes back too.
    device.wait(5);
    Sprite* price = onStrip(device, 100, 111);
    ASSERT_TRUE(price);
    device.drag(price, {1000, 1400});
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kPriced), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard(kOpen) == 1; });
    EXPECT_EQ(device.timesHeard(priceClip("*")), 6);
    device.wait(1.5);
    device.shot("3-open");
    kPlayer.playUntil(device, [&] { return device.timesHeard(kGoodsOut) == 1; });
    device.wait(0.8);
    device.shot("4-bought");
    // The bought goods' word stands on a board of the unit's or the game's own, whole in the window.
    auto boards = device.findAll("*board.png");
    for (const auto& own : device.findAll("pub_Word_board?.png")) boards.push_back(own);
    EXPECT_THAT(boards, SizeIs(1));
    for (const auto& board : boards)
        EXPECT_TRUE(board->worldBounds().x >= 0 && board->worldBounds().right() <= windowSize().width);

    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard(kGoodsOut), 3);
    EXPECT_EQ(device.timesHeard(kTenSaid) + device.timesHeard(kFiveSaid) + device.timesHeard(kOneSaid),
              device.timesHeard(kAnyMoneyIn));
    EXPECT_THAT(device.reports(), ElementsAre("4 3 3 0 0 0"));
}

// The goods roll in over their white frames, which come with them rather than at the end.
TEST(VendingRules, TheStripRollsInWithItsFrames) {
    Device device;
    device.open("vending-machine");
    const auto* strip = device.first<game::PagingScrollView>();
    ASSERT_TRUE(strip);
    const auto goods = tagged(device, 10, 10, false);
    ASSERT_FALSE(goods.empty());
    const auto apart = [&] { return goods.front()->y() - strip->contentOffset().y; };
    const float resting = apart();
    device.wait(0.75);
    device.shot("rolling-in");
    EXPECT_GT(strip->contentOffset().y, -3000);
    EXPECT_LT(strip->contentOffset().y, -600) << "half way";
    EXPECT_NEAR(apart(), resting, 1);
    device.wait(0.8);
    EXPECT_EQ(strip->contentOffset(), Vec2(0, 0));
    EXPECT_NEAR(apart(), resting, 1);
}

// The coins of change: the ones in the purse stand in front of the machine.
std::vector<Sprite*> change(Device& device) {
    std::vector<Sprite*> coins;
    for (const auto& coin : device.findAll("h9_money3.png"))
        if (coin->z() < 0) coins.push_back(coin.get());
    return coins;
}

bool hides(Sprite& cover, const Node& behind) {
    return pixelOf(cover, behind.position()).alpha == 255;
}

// The machine's front hides the change and the goods while they fall inside it and shows them in the outlet;
// the strip's cover hides the strip where it runs out of its window, up to the window's edges.
TEST_P(Vending, WhatIsBoughtComesOutWhereTheChildSeesIt) {
    Device device(GetParam());
    device.startStep(4, 3, StepKind::UnitGame);
    device.wait(2);
    Sprite& cover = *device.find("h9_dangban.png");
    for (float y : {4, 80, 1290, 1530}) EXPECT_EQ(pixelOf(cover, {cover.x(), y}).alpha, 255) << y;
    EXPECT_EQ(pixelOf(cover, {cover.x(), 700}).alpha, 0);

    kPlayer.playUntil(device, [&] { return !change(device).empty(); });
    Sprite& front = *device.find("h9_kongkuang.png");
    for (Sprite* coin : change(device)) EXPECT_TRUE(hides(front, *coin)) << coin->x() << " " << coin->y();
    const auto landed = [](const Sprite* coin) { return coin->y() < 330 && coin->isIdle(); };
    device.waitUntil([&] { return std::ranges::all_of(change(device), landed); }, "the change to land");
    for (Sprite* coin : change(device)) EXPECT_FALSE(hides(front, *coin)) << coin->x() << " " << coin->y();

    kPlayer.playUntil(device, [&] { return device.timesHeard("h9_chushiwu.mp3") == 1; });
    Sprite* goods = tagged(device, 666, 666).at(0);
    EXPECT_TRUE(hides(front, *goods));
    device.waitUntil([&] { return goods->y() < 201; }, "the goods to land", 2);
    EXPECT_FALSE(hides(front, *goods));
}

}  // namespace
}  // namespace test
