#include "Game/game_sence/class6/unit1/HamburgerFiles.h"
#include "Game/game_sence/class6/unit1/VXCVIUI_QelHamburger.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::qelHamburger;
using Shop = game::VXCVIUI_QelHamburger;

const std::string kAnyThankYou = fmt::format("*_{}", kThankYou);
const std::string kHeldTopBun = topBunFrame("*", kHeld);
const std::string kTopBunOnMenu = topBunFrame("*", kOnMenu);

// Where layer n of the hamburger belongs.
Vec2 plateSlot(Device& device, int layer) {
    const Shop* shop = device.first<Shop>();
    return {shop->width() / 2, 70.0f * layer + 0.45f * shop->height()};
}

bool onMenuBoard(const Sprite& item) {
    const auto* board = item.parent() ? item.parent()->as<Sprite>() : nullptr;
    return board && board->frameName().ends_with(kMenuBoard);
}

// The order's icons, top bun first, as the child sees them on the order board.
std::vector<Ref<Sprite>> orderList(Device& device) {
    std::vector<Ref<Sprite>> icons;
    for (const auto& sprite : device.findAll(anyItemFrame(kOnMenu)))
        if (sprite->tag() >= Shop::kMenuTag && !onMenuBoard(*sprite) &&
            sprite->parent()->as<Sprite>() == nullptr && sprite->parent()->parent() &&
            sprite->parent()->parent()->as<Sprite>() &&
            sprite->parent()->parent()->as<Sprite>()->frameName() == kOrderBoard)
            icons.push_back(sprite);
    return icons;
}

bool ticked(const Sprite& icon) {
    for (const auto& child : icon.children())
        if (const auto* tick = child->as<Sprite>(); tick && tick->shows(kTick)) return true;
    return false;
}

Sprite* onMenu(Device& device, std::string_view frame) {
    for (const auto& item : device.findAll(frame))
        if (onMenuBoard(*item)) return item.get();
    return nullptr;
}

Sprite* customer(Device& device) {
    for (const Shop::Customer& role : Shop::kCustomerTable)
        if (Sprite* found = device.find(fmt::format("{}*", role.sheetPrefix))) return found;
    return nullptr;
}

// The lowest layer of the order that is not on the plate yet, and where it goes.
struct NextLayer {
    Sprite* item = nullptr;
    Vec2 slot;
};
NextLayer nextLayer(Device& device) {
    const auto icons = orderList(device);
    for (int n = 0; n < std::ssize(icons); ++n) {
        const Sprite& icon = *icons[icons.size() - 1 - n];
        if (ticked(icon)) continue;
        return {onMenu(device, icon.frameName()), plateSlot(device, n)};
    }
    return {};
}

void play(Device& device) {
    if (Sprite* top = device.find(kHeldTopBun); top && customer(device))
        return device.drag(top, customer(device), 0.3);
    if (const NextLayer next = nextLayer(device); next.item) device.drag(next.item, next.slot, 0.3);
}

const Player kPlayer("hamburger-shop", play);

// Until the boards have come in for the next order.
void waitForTheMenu(Device& device) {
    device.waitUntil([&] { return nextLayer(device).item && device.first<Shop>()->isTouchEnabled(); },
                     "the menu boards");
    device.wait(0.6);
}

using HamburgerShop = OnBothDisplays;
ON_BOTH_DISPLAYS(HamburgerShop);

TEST_P(HamburgerShop, FiveCustomersAreServedByTouch) {
    Device device(GetParam());
    device.startStep(6, 1, StepKind::UnitGame);
    device.waitToHear(kCanIHelpYou);
    device.wait(0.5);
    device.shot("1-greeting");
    waitForTheMenu(device);
    device.shot("2-order");
    const auto icons = orderList(device);
    ASSERT_EQ(icons.size(), 4) << "bun, two fillings, bun";
    EXPECT_EQ(icons.front()->tag(), Shop::kTopBunTag);
    EXPECT_EQ(icons.back()->tag(), Shop::kBottomBunTag);

    // The top bun first is wrong, though the order has it; it vanishes.
    Sprite* topBun = onMenu(device, kTopBunOnMenu);
    device.press(topBun);
    device.moveTo(plateSlot(device, 0), 0.3);
    EXPECT_TRUE(device.find(kBunWord)) << "its word is shown while it is held";
    EXPECT_TRUE(device.find(kHeldTopBun));
    device.release();
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    EXPECT_EQ(device.timesHeard(kBunClip), 1);
    EXPECT_FALSE(device.find(kHeldTopBun));
    EXPECT_FALSE(device.find(kBunWord));

    // The bottom bun let go beside the plate vanishes too.
    device.drag(onMenu(device, bottomBunFrame("*", kOnMenu)), plateSlot(device, 0) + Vec2{600, 0});
    EXPECT_EQ(device.timesHeard(kWrong), 2);
    EXPECT_EQ(device.timesHeard(kRight), 0);

    kPlayer.playUntil(device, [&] { return device.find(kHeldTopBun) != nullptr; });
    device.wait(2.5);
    device.shot("3-topping");
    device.waitToHear(kHamburgerReady);
    // A hamburger let go outside the customer goes back to the plate.
    device.wait(2.2);
    Sprite* bottom = device.find(bottomBunFrame("*", kHeld));
    ASSERT_TRUE(bottom);
    device.drag(bottom, Vec2{device.first<Shop>()->width() - 200, 300});
    EXPECT_EQ(bottom->position(), plateSlot(device, 0));
    EXPECT_EQ(device.timesHeard(kServed), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard(kAnyThankYou) == 3; });
    // The fourth customer is offered two foods that the hamburger does not have.
    waitForTheMenu(device);
    const int wrong = device.timesHeard(kWrong);
    std::set<std::string> ordered;
    for (const auto& icon : orderList(device)) ordered.insert(icon->frameName());
    EXPECT_EQ(ordered.size(), 7);
    Sprite* decoy = nullptr;
    for (const auto& item : device.findAll(ingredientFrame("*", kOnMenu)))
        if (onMenuBoard(*item) && !ordered.contains(item->frameName())) decoy = item.get();
    ASSERT_TRUE(decoy);
    device.drag(decoy, nextLayer(device).slot);
    EXPECT_EQ(device.timesHeard(kWrong), wrong + 1);
    kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == 4 + 5 + 7 + 1; });
    device.drag(decoy, nextLayer(device).slot);
    EXPECT_EQ(device.timesHeard(kWrong), wrong + 2);
    EXPECT_EQ(device.timesHeard(kRight), 4 + 5 + 7 + 1);
    device.shot("4-fourth");

    kPlayer.playToEnd(device);
    device.shot("5-end");
    EXPECT_EQ(device.timesHeard(kAnyThankYou), 5);
    EXPECT_EQ(device.timesHeard(kHamburgerReady), 5);
    EXPECT_EQ(device.timesHeard(kRight), 4 + 5 + 7 * 3);
    EXPECT_EQ(device.timesHeard(kAllServed), 1);
    EXPECT_THAT(device.reports(), ElementsAre("6 1 3 0 0 0"));
}

// One finger builds: a second one neither picks a second item nor loses the first.
TEST(HamburgerShopRules, ASecondFingerIsIgnoredAndACancelMisses) {
    Device device;
    device.open("hamburger-shop");
    waitForTheMenu(device);
    const NextLayer next = nextLayer(device);
    device.press(next.item, 0);
    device.press(onMenu(device, kTopBunOnMenu), 1);
    EXPECT_EQ(device.findAll(anyItemFrame(kHeld)).size(), 1);
    device.release(1);
    device.moveTo(next.slot, 0.2, 0);
    device.release(0);
    EXPECT_EQ(device.timesHeard(kRight), 1);
    EXPECT_EQ(device.timesHeard(kWrong), 0);

    // A cancelled drag over the right place is a miss.
    const NextLayer second = nextLayer(device);
    device.press(second.item);
    device.moveTo(second.slot, 0.2);
    device.cancel();
    EXPECT_EQ(device.timesHeard(kRight), 1);
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    EXPECT_EQ(device.findAll(anyItemFrame(kHeld)).size(), 1) << "only the bun on the plate";
}

// The hint points at the first board, and only a touch there ends it.
TEST(HamburgerShopRules, TheMenuHintEndsWithATouchOnTheFirstBoard) {
    Device device;
    device.open("hamburger-shop");
    kPlayer.playUntil(device, [&] { return device.timesHeard(kAnyThankYou) == 2; });
    waitForTheMenu(device);
    const Node* firstBoard = onMenu(device, kTopBunOnMenu)->parent();
    Sprite* onSecondBoard = nullptr;
    for (const auto& item : device.findAll(ingredientFrame("*", kOnMenu)))
        if (onMenuBoard(*item) && item->parent() != firstBoard) onSecondBoard = item.get();
    ASSERT_TRUE(onSecondBoard) << "the third customer is offered foods on both boards";

    device.waitUntil([&] { return device.find(kHand) != nullptr; }, "the menu hint");
    device.tap(onSecondBoard);
    device.wait(3.2);  // past the end of this turn of the hint
    device.waitUntil([&] { return device.find(kHand) != nullptr; }, "the menu hint again", 7);

    device.tap(onMenu(device, kTopBunOnMenu));
    EXPECT_FALSE(device.find(kHand));
    for (int tenth = 0; tenth < 80; ++tenth) {
        device.wait(0.1);
        ASSERT_FALSE(device.find(kHand));
    }
}

// After a quick delivery the feeding hint must not carry over into the next customer's visit.
TEST(HamburgerShopRules, TheFeedingHintEndsWithItsCustomer) {
    Device device;
    device.open("hamburger-shop");
    kPlayer.playUntil(device, [&] { return device.find(kHeldTopBun) != nullptr; });
    device.waitToHear(kHamburgerReady);
    device.waitUntil([&] { return device.first<Shop>()->isTouchEnabled(); }, "the feeding");
    device.waitUntil([&] { return device.find(kHand) != nullptr; }, "the feeding hint");
    device.drag(device.find(kHeldTopBun), customer(device));
    ASSERT_EQ(device.timesHeard(kServed), 1);
    device.waitToHear(kBell);
    // From the next customer's arrival until the boards come in, nothing points anywhere.
    const double boardsIn = device.now() + 13.5;
    while (device.now() < boardsIn) {
        device.wait(0.1);
        ASSERT_FALSE(device.find(kHand)) << "at " << boardsIn - device.now() << " s before the boards";
    }
}

}  // namespace
}  // namespace test
