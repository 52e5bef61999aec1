/*
 * Plays the stationery shop through a test Device: goods go from the shelf into the trolley by the
 * list, then are rung up at the till, over two levels. The helpers read the screen by tags and
 * frame names: 10 and 11 are the scroll arrows, 1000 to 1099 the shelf goods, 2000 and up the till
 * keys, 5000 to 7999 the goods at the checkout. From these, play chooses one step at a time for
 * kPlayer. The tests also read h43_App::share(), one shared state that holds the level, the
 * customer and the lists, to wait for exact moments and check progress.
 */
#include "Game/game_sence/class5/unit3/h43_App.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using game::h43_App;
using game::StepGameKit::BSP;
using namespace game::stationery;

// Filters a copy of the list of sprites, so the scene itself stays as it is.
std::vector<Ref<BSP>> shelf(Device& device) {
    auto items = device.all<BSP>();
    std::erase_if(items, [](const auto& item) { return item->tag() < 1000 || item->tag() >= 1100; });
    return items;
}

// The goods of the list that are not ticked yet, as the panel shows them.
std::vector<std::string> stillWanted(Device& device) {
    // Slot n has its picture under tag 100 + n and its tick under 200 + n. A slot lacking either
    // is skipped, so a short list gives fewer names, in slot order. The result is also empty when
    // there is no panel, so an empty result does not prove that all is bought.
    std::vector<std::string> wanted;
    const Sprite* panel = device.find(kListPanel);
    for (int slot = 0; panel && slot < 6; ++slot) {
        const auto* picture = panel->child<Sprite>(100 + slot);
        const auto* tick = panel->child<Sprite>(200 + slot);
        if (picture && tick && !tick->isVisible()) wanted.push_back(picture->frameName());
    }
    return wanted;
}

// The last argument chooses between goods in view and goods scrolled out of it. Goods that are not
// fully opaque are passed over in both cases, and null means that none fit.
Sprite* onShelf(Device& device, const std::string& frame, bool seen) {
    for (const auto& item : shelf(device))
        if (item->shows(frame) && item->opacity() == 255 && Device::canSee(*item) == seen) return item.get();
    return nullptr;
}

// Down into the trolley.
void drop(Device& device, Sprite& item) {
    // A pull of 400 reaches the trolley, while one of 100 counts as too little and sends the goods
    // back.
    device.drag(&item, Vec2(Spot(&item)) - Vec2{0, 400}, 0.3);
}

// Holds an arrow until the wanted goods come into sight.
void scrollTowards(Device& device, const Sprite& item) {
    // Goods right of the layout's middle need the right arrow, 11, and the others the left one,
    // 10.
    const int side = item.x() > 1024 ? 11 : 10;
    Sprite* arrow = nullptr;
    for (const auto& each : device.all<BSP>())
        if (each->tag() == side) arrow = each.get();
    if (!arrow) return;
    device.press(arrow);
    // One hold may not be enough; play calls again until the goods are in view.
    device.wait(0.6);
    device.release();
}

void playTill(Device& device) {
    if (Sprite* lid = device.find(kBoxLid)) device.tap(lid);
    if (Sprite* receipt = device.find(kReceipt)) device.tap(receipt);
    // The goods with the highest tag are the ones to ring up. When there are none, kind stays -1
    // and the search below is for a key tagged 1999.
    int kind = -1, latest = 0;
    for (const auto& goods : device.all<Sprite>()) {
        if (goods->tag() < 5000 || goods->tag() >= 8000 || goods->tag() < latest) continue;
        latest = goods->tag();
        // The two digits at index 7 of the frame name hold the goods' number, and its tens are the
        // kind: 23 / 10 gives 2, which is the key tagged 2002.
        kind = std::stoi(goods->frameName().substr(7, 2)) / 10;
    }
    for (const auto& key : device.all<BSP>())
        if (key->tag() == 2000 + kind) return device.tap(key);
}

// The till comes first, since the list plays no part at the checkout. In the shop, goods in view
// are dropped at once, and otherwise the shelf is scrolled towards goods out of view; both end the
// call.
void play(Device& device) {
    if (device.find(kTill)) return playTill(device);
    for (const std::string& frame : stillWanted(device)) {
        if (Sprite* item = onShelf(device, frame, true)) return drop(device, *item);
        if (Sprite* item = onShelf(device, frame, false)) return scrollTowards(device, *item);
    }
}

const Player kPlayer("stationery-shop", play);

using StationeryShop = OnBothDisplays;
ON_BOTH_DISPLAYS(StationeryShop);

TEST_P(StationeryShop, TwoLevelsOfShoppingAndPayingEndInOneReport) {
    Device device(GetParam());
    device.startStep(5, 3, StepKind::UnitGame);
    EXPECT_EQ(h43_App::share().gk_index, 0) << "the course always starts at the first level";
    // The list can be read before the panel has come up into place, so its height is awaited too.
    device.waitUntil([&] { return !stillWanted(device).empty() && device.find(kListPanel)->y() > -30; },
                     "the list");
    device.wait(0.6);
    device.shot("1-list");
    EXPECT_EQ(shelf(device).size(), 16);
    const int firstCustomer = h43_App::share().role_type;

    // Goods that are not on the list, and goods pulled down too little, go back.
    const std::string wanted = stillWanted(device).front();
    // Only the first unwanted goods in view are tried, so exactly one refusal is expected.
    for (const auto& item : shelf(device)) {
        if (item->shows(wanted) || !Device::canSee(*item)) continue;
        drop(device, *item);
        break;
    }
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kWrongGoods), 1);
    // Skipped when the wanted goods are out of view, as a drag needs something to take hold of.
    if (Sprite* item = onShelf(device, wanted, true)) {
        device.drag(item, Vec2(Spot(item)) - Vec2{0, 100});
        device.wait(0.5);
        EXPECT_EQ(device.timesHeard(kWrongGoods), 2);
    }
    EXPECT_EQ(device.timesHeard(kIntoTheTrolley), 0);

    kPlayer.playUntil(device, [&] { return device.find(kTill); });
    device.wait(2);
    device.shot("2-checkout");
    // The first level has a single list of three. The second level fills the same lists anew,
    // which is why this entry has two goods at the end.
    EXPECT_EQ(h43_App::share().bought_lists[0].size(), 3);
    kPlayer.playUntil(device, [&] { return h43_App::share().gk_index == 1 && device.find(kListPanel); });
    // Customers are numbered 0 to 2 and wrap round: after 2 comes (2 + 2) % 3 = 1, and after 0
    // comes 2.
    EXPECT_EQ(h43_App::share().role_type, (firstCustomer + 2) % 3)
        << "the second level has the customer after next";
    device.wait(5);
    device.shot("3-second-level");
    EXPECT_EQ(shelf(device).size(), 24);
    EXPECT_THAT(device.reports(), IsEmpty()) << "the first checkout does not end the game";

    kPlayer.playToEnd(device);
    const auto& bought = h43_App::share().bought_lists;
    EXPECT_EQ(bought[0].size(), 2);
    EXPECT_EQ(bought[1].size(), 3);
    EXPECT_EQ(bought[2].size(), 4);
    // Three goods from the first level, then two, three and four from the second, twelve in all.
    EXPECT_EQ(device.timesHeard(kIntoTheTrolley), 3 + 2 + 3 + 4);
    EXPECT_EQ(device.timesHeard(kLevelPassed), 2);
    EXPECT_THAT(device.reports(), ElementsAre("5 3 3 0 0 0"));
}

TEST(StationeryShopRules, AListButtonPressedAsTheLastGoodsLandDoesNotStrandTheList) {
    Device device;
    device.startStep(5, 3, StepKind::UnitGame);
    // Two of the three goods are in, so the one left is the last on the list.
    kPlayer.playUntil(device, [&] { return device.timesHeard(kIntoTheTrolley) == 2; });
    device.waitUntil([&] { return h43_App::share().acceptsTouch(); }, "the shop to take touches");
    const std::string wanted = stillWanted(device).front();
    while (!onShelf(device, wanted, true)) scrollTowards(device, *onShelf(device, wanted, false));
    drop(device, *onShelf(device, wanted, true));
    // Long enough for the goods to be landing, but short enough that the list has not yet been
    // closed.
    device.wait(0.45);
    const std::string word = game::stationery::wordClip(std::stoi(wanted.substr(7, 2)));
    const int said = device.timesHeard(word);
    device.tap(device.find(kListPanel)->child<Sprite>(100));
    EXPECT_EQ(device.timesHeard(word), said + 1) << "the button says its word";
    // The tap must not stop the list from being finished, so the till still has to appear.
    device.waitFor(kTill, 10);
}

TEST(StationeryShopRules, GoodsGrabbedAgainOnTheirWayBackEndOnTheShelf) {
    Device device;
    device.startStep(5, 3, StepKind::UnitGame);
    device.waitUntil([&] { return !stillWanted(device).empty(); }, "the list");
    const std::string wanted = stillWanted(device).front();
    Sprite* unwanted = nullptr;
    for (const auto& item : shelf(device))
        if (!unwanted && !item->shows(wanted) && Device::canSee(*item)) unwanted = item.get();
    ASSERT_TRUE(unwanted);
    const Vec2 home = unwanted->position();
    drop(device, *unwanted);
    // Follows the drop without a wait, so the goods are caught on their way back. Pulled down too
    // little, they are refused again, which makes two.
    device.drag(unwanted, Vec2(Spot(unwanted)) - Vec2{0, 100}, 0.05);
    device.wait(1);
    EXPECT_EQ(device.timesHeard(kWrongGoods), 2);
    EXPECT_LT(distance(unwanted->position(), home), 1) << "a second grab stops the first way back";
}

// Taken while the shelf bounces back from its end, the goods stay under the finger, and go back to where the
// shelf comes to rest.
TEST(StationeryShopRules, GoodsTakenAsTheShelfBouncesStayUnderTheFinger) {
    Device device;
    device.startStep(5, 3, StepKind::UnitGame);
    device.waitUntil([&] { return h43_App::share().acceptsTouch(); }, "the shop to take touches");
    const Sprite* wall = device.find(kShelfWall);
    // A wall further left than -20 has been scrolled away from its left end, so there is room on
    // that side.
    const int towards = wall->x() < -20 ? 10 : 11;  // the arrow of a side with room to scroll
    BSP* arrow = nullptr;
    for (const auto& each : device.all<BSP>())
        if (each->tag() == towards) arrow = each.get();
    ASSERT_TRUE(arrow);
    device.press(arrow);
    // Until the shelf turns back.
    for (float last = wall->x(), direction = 0;; device.step()) {
        // Ends the loop if the shelf never turns, which would otherwise run for ever.
        ASSERT_LT(device.now(), 60) << "the shelf bounces at its end";
        // exchange stores the new place and returns the old one, so this is the movement since the
        // last step. Places -100, -104 and -107 give -4 and -3; then -105 gives 2, and 2 * -3 is
        // negative, so the shelf has turned.
        const float moved = wall->x() - std::exchange(last, wall->x());
        if (moved * direction < 0) break;
        // A step without movement keeps the last direction, so a pause at the end does not hide
        // the turn.
        if (moved != 0) direction = moved;
    }
    device.release();
    BSP* goods = nullptr;
    for (const auto& item : shelf(device))
        if (!goods && Device::canSee(*item)) goods = item.get();
    ASSERT_TRUE(goods);
    device.press(goods);
    // Read once the goods are in hand, so any later change comes from the shelf pulling them
    // along.
    const Vec2 taken = goods->position();
    device.wait(0.4);
    EXPECT_LT(distance(goods->position(), taken), 1) << "the bounce leaves the goods in the hand";
    device.release();
    device.wait(0.5);
    // Compared with home and not with the place where they were taken, because the shelf moved on
    // to its rest meanwhile.
    EXPECT_LT(distance(goods->position(), goods->home), 1)
        << "released, they go back to their place on the shelf";
}

// A scrolled shelf bounces back from its ends, so only a shelf placed there shows what the next list does.
TEST(StationeryShopRules, TheNextListAtTheLeftEndShowsBothArrows) {
    Device device;
    device.startStep(5, 3, StepKind::UnitGame);
    const h43_App& app = h43_App::share();
    // The second level's first list has two goods, so this is the moment when it is full but the
    // next has not begun.
    kPlayer.playUntil(device, [&] { return app.gk_index == 1 && app.buy_good_num == 2; });
    ASSERT_EQ(app.list_index, 0);
    // Within 20 of zero, the wall counts as being at its left end.
    device.find(kShelfWall)->setX(-10);
    device.waitUntil([&] { return app.list_index == 1 && app.can_touch; }, "the next list");
    int shown = 0;
    for (const auto& arrow : device.all<BSP>())
        shown += (arrow->tag() == 10 || arrow->tag() == 11) && arrow->isVisible();
    EXPECT_EQ(shown, 2) << "both arrows, the left one too";
    device.wait(0.5);
    device.shot("next-list");
}

// The ticked list's star lies at the picture's place in the panel, and the customer's thanks at the size of
// the customer, both on the layer; the checkout logs its own clips by name, and the kit's question and counts
// by their paths.
TEST(StationeryShopRules, TheStarAndTheThanksShowWhereTheyArePut) {
    Device device;
    device.startStep(5, 3, StepKind::UnitGame);
    const auto particles = [&](std::string_view file) {
        for (const auto& each : device.all<Particles>())
            if (matches(file, each->file())) return each.get();
        // The cast gives both returns the same type, which a lambda without a declared return type
        // needs.
        return static_cast<Particles*>(nullptr);
    };
    kPlayer.playUntil(device, [&] { return particles(kStar); });
    const Sprite* panel = device.find(kListPanel);
    // The star takes the picture's place within the panel but hangs on the panel's parent, so the
    // numbers agree though the parents differ.
    EXPECT_EQ(particles(kStar)->position(), panel->child(100)->position());
    EXPECT_EQ(particles(kStar)->parent(), panel->parent());

    kPlayer.playUntil(device, [&] { return particles(kCustomerLeaves); });
    const Sprite* customer = device.find(kAnyCustomerLook);
    EXPECT_EQ(particles(kCustomerLeaves)->position(), Vec2(customer->width() / 2, customer->height()));
    EXPECT_EQ(particles(kCustomerLeaves)->parent(), customer->parent());
    EXPECT_EQ(device.timesLogged(fmt::format("palySound {}", thanksClip("*", "ty*"))), 1);
    // The customer is random to the test, so every kind is looked up, and the sum must show that
    // just one question was asked.
    int asked = 0;
    for (const char* kind : kKindNames)
        asked += device.timesLogged(
            fmt::format("palySound {}", kFiles.clip(fmt::format("w/h43_d_juzi_{}.mp3", kind))));
    EXPECT_EQ(asked, 1) << "the question, by its path";
    const int counted = device.timesHeard("*pub_unit3_*_audio.mp3");
    // Without this, the comparison below would also hold with no counting at all, as 0 equals 0.
    EXPECT_GT(counted, 0);
    EXPECT_EQ(device.timesLogged(fmt::format("palySound {}", kFiles.clip("w/pub_unit3_*_audio.mp3"))),
              counted);
    device.wait(0.5);
    device.shot("thanks");
}

// The sign hangs where a 4:3 tablet shows it, in the middle of the shelf as drawn for it, and the checkout's
// belt runs from one side of the window to the other.
TEST(StationeryShopRules, OnEveryWindowTheSignHangsInItsPlaceAndTheBeltReachesBothSides) {
    for (const Display& window : kWindows) {
        Device device(reduced(window, 4));
        device.startStep(5, 3, StepKind::UnitGame);
        const Sprite* sign = device.find(kShopSign);
        ASSERT_NE(sign, nullptr);
        // The expected place is the same number for every window, with no adjustment to the
        // window's width.
        EXPECT_NEAR(sign->worldBounds().centre().x, 1110, 1) << window.name;
        kPlayer.playUntil(device, [&] { return device.find(kTill); });
        EXPECT_TRUE(Device::spansTheWidth(*device.find(kBelt))) << window.name;
    }
}

TEST(StationeryShopRules, LeftAtTheSecondLevelItStartsAgainAtTheFirst) {
    {
        // The inner block ends the first device before the next one starts, so the level left
        // behind at 1 must be set back by the new start.
        Device device;
        device.startStep(5, 3, StepKind::UnitGame);
        kPlayer.playUntil(device, [&] { return h43_App::share().gk_index == 1 && device.find(kListPanel); });
    }
    Device device;
    device.startStep(5, 3, StepKind::UnitGame);
    EXPECT_EQ(h43_App::share().gk_index, 0);
    EXPECT_EQ(shelf(device).size(), 16);
}

}  // namespace
}  // namespace test
