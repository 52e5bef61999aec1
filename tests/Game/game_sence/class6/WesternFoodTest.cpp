/*
 * Plays the two scenes of the western food game, the restaurant and then the picnic, and checks
 * them through sprites, clips, the shared h46_App state and the report. The helpers pick items by
 * ranges of tags and ask the wf tables who likes what. play looks at which background is there and
 * makes one move, and kPlayer repeats it. Both scenes close touch while something moves or is
 * spoken, so moves wait for acceptsTouch. What is put into the boxes in the restaurant becomes the
 * food at the picnic, so the choices made in serve matter later.
 */
#include "Game/game_sence/class6/unit2/VXCVIUII_JQWesternFood.h"
#include "Game/game_sence/class6/unit2/WesternFoodFiles.h"
#include "Game/game_sence/class6/unit2/h46_App.h"
#include "Game/game_sence/class6/unit2/h46_Yecan.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using game::h46_App;
using Picnic = game::h46_Yecan;
using Restaurant = game::VXCVIUII_JQWesternFood;
using game::StepGameKit::BSP;
using game::StepGameKit::Role;
namespace wf = game::westernfood;

// Both ends of the range count, and hidden items are left out, so an item that the game hides
// drops out of the result.
std::vector<Ref<BSP>> tagged(Device& device, int first, int last) {
    auto items = device.all<BSP>();
    std::erase_if(items, [&](const auto& item) {
        return item->tag() < first || item->tag() > last || !item->isVisible();
    });
    return items;
}

// Shown or not, on the window or off it.
Sprite* anywhere(Device& device, const std::string& frame) {
    // The frame name must match exactly, with no wildcard, and the first match is taken. The
    // result is null when no sprite has the frame.
    for (const auto& sprite : device.all<Sprite>())
        if (sprite->frameName() == frame) return sprite.get();
    return nullptr;
}

// ---- The restaurant ----

// The foods shown on the shelf.
std::vector<Ref<BSP>> shelf(Device& device) {
    // Sixteen slots, four pages of four. The offset of a tag from kShelfSlots gives the page when
    // divided by 4: offset 6 is on page 1.
    return tagged(device, Restaurant::kShelfSlots, Restaurant::kShelfSlots + 15);
}

// The customer at the counter, from the label on the lid.
int servedRole(Device& device) {
    // The label is the lid's child with tag 100, and the role is the digit at index 5 of its frame
    // name. The lid may be out of sight, so it is looked up with anywhere.
    const Sprite* lid = anywhere(device, wf::kLunchBoxLid);
    const auto* label = lid ? lid->child<Sprite>(100) : nullptr;
    return label ? label->frameName()[5] - '0' : 0;
}

int shownPage(Device& device) {
    // Foods already in the box are skipped, since they keep the tags of the pages they came from.
    // The first food still on the shelf tells the page; -1 means that none is shown.
    for (const auto& food : shelf(device))
        if (!food->placed) return (food->tag() - Restaurant::kShelfSlots) / 4;
    return -1;
}

// The same search serves both sides: with liked false it returns a food that the customer will
// send back. It is null when the page has no such food.
BSP* shelfFood(Device& device, bool liked) {
    const int page = shownPage(device);
    for (const auto& food : shelf(device))
        if (!food->placed && wf::likesOnPage(servedRole(device), page, food->item_id) == liked)
            return food.get();
    return nullptr;
}

void intoBox(Device& device, BSP& food) {
    device.drag(&food, device.find(wf::kLunchBox), 0.3);
}

void serve(Device& device) {
    if (!h46_App::share().acceptsTouch()) return;
    const int page = shownPage(device);
    // A page is done once one of its foods is in the box, so the next move is to turn it. Without
    // this check a second food of the same page would be dragged in.
    for (const auto& food : shelf(device))
        if (food->placed && (food->tag() - Restaurant::kShelfSlots) / 4 == page)
            return device.tap(anywhere(device, wf::kPageButton));
    // Where it can, a food that the other customer would refuse at the picnic.
    const int served = servedRole(device);
    // role_index holds the two customers of this game, so the one not being served is simply the
    // other entry.
    const auto& roles = h46_App::share().role_index;
    const int other = roles[0] == served ? roles[1] : roles[0];
    for (const auto& food : shelf(device))
        if (!food->placed && wf::likesOnPage(served, page, food->item_id) &&
            !wf::accepts(other, food->item_id))
            return intoBox(device, *food);
    // When the other customer would take all the liked foods of the page, any liked one is used.
    if (BSP* food = shelfFood(device, true)) intoBox(device, *food);
}

// ---- The picnic ----

std::pair<Role*, Role*> picnickers(Device& device) {
    // Until both customers are there the result is a pair of nulls, so feed may be called only
    // once the picnic has its two roles.
    auto roles = device.all<Role>();
    if (roles.size() != 2) return {};
    // The first customer sits higher up.
    if (roles[0]->y() < roles[1]->y()) std::swap(roles[0], roles[1]);
    return {roles[0].get(), roles[1].get()};
}

// Into the middle of the customer's feeding area.
Spot mouthOf(const Role& customer, bool first) {
    // The offsets differ because they are measured from each customer's own position. The flag
    // must agree with the order that picnickers gives.
    return customer.position() + (first ? Vec2{-90, 330} : Vec2{-22, 266});
}

void feed(Device& device, BSP& food, bool toFirst) {
    const auto [a, b] = picnickers(device);
    device.drag(&food, mouthOf(toFirst ? *a : *b, toFirst), 0.3);
}

// One move a call, in the order of the scene: lay out the tray, open the lunch box, feed, then
// clear up. Each step is reached only when the ones before it have nothing left to do.
void picnic(Device& device) {
    if (!h46_App::share().acceptsTouch()) return;
    // Only pieces to the right of x = 0 are taken. The pull of 500 is well over what is needed: in
    // the tests 100 is too little and 400 is enough.
    for (const auto& item : tagged(device, Picnic::kOnTray, Picnic::kOnTray + 4))
        if (item->x() > 0) return device.drag(item, Vec2(Spot(item)) + Vec2{500, 0});
    if (Sprite* lid = device.find(wf::kPicnicBoxLid); lid && lid->x() > -100) return device.tap(lid);
    const auto& roles = h46_App::share().role_index;
    // Returns with the first food found. It goes to the first customer if that one accepts it,
    // otherwise to the second.
    for (const auto& food : tagged(device, Picnic::kLaidFoods, Picnic::kLaidFoods + 7))
        return feed(device, *food, wf::accepts(roles[0], food->item_id));
    // The piece is dropped on the bag, so clearing up waits until the bag has come in from the
    // left.
    Sprite* bag = device.find(wf::kBag);
    if (!bag || bag->x() < -100) return;
    // Pieces at or below 0.9 of their size are passed over, so one that is smaller is not dragged
    // again.
    for (const auto& piece : tagged(device, Picnic::kLaid, Picnic::kLaid + 6))
        if (piece->scale() > 0.9f) return device.drag(piece, bag, 0.3);
}

void play(Device& device) {
    if (device.find(wf::kShelf)) return serve(device);
    if (device.find(wf::kGrass)) return picnic(device);
}

const Player kPlayer("western-food", play);

void toThePicnic(Device& device) {
    kPlayer.playUntil(device, [&] { return device.find(wf::kGrass) != nullptr; });
}

using WesternFood = OnBothDisplays;
ON_BOTH_DISPLAYS(WesternFood);

// Goes through both scenes with one wrong move of each kind on the way. The report list must stay
// empty at the change of scene and hold a single entry at the end.
TEST_P(WesternFood, TwoCustomersAreServedAndFedAtThePicnicWithOneReport) {
    Device device(GetParam());
    device.startStep(6, 2, StepKind::UnitGame);
    const auto& app = h46_App::share();
    // The roles go round in a ring of four: after role 3 comes role 0.
    EXPECT_EQ(app.role_index[1], (app.role_index[0] + 1) % 4) << "the second customer follows the first";
    device.waitUntil([&] { return app.acceptsTouch(); }, "the shelf to open");
    device.shot("1-shelf");

    // A food left short of the box, and one the customer does not like, both go back to the shelf.
    BSP* disliked = shelfFood(device, false);
    ASSERT_NE(disliked, nullptr);
    const Vec2 shelfPlace = disliked->position();
    device.drag(disliked, Vec2(Spot(disliked)) + Vec2{150, 0});
    // Touch stays closed until the food is back in its slot, so its position is compared only
    // after this wait.
    device.waitUntil([&] { return app.acceptsTouch(); }, "the shelf again");
    EXPECT_EQ(disliked->position(), shelfPlace);
    EXPECT_EQ(device.timesHeard(wf::line(wf::kLionVoice, wf::foodName(disliked->item_id))), 0)
        << "the lion offers only what is in the box";
    intoBox(device, *disliked);
    device.waitToHear(wf::kDisliked, 10);
    device.waitUntil([&] { return app.acceptsTouch(); }, "the shelf again");
    EXPECT_EQ(disliked->position(), shelfPlace);
    EXPECT_FALSE(disliked->placed);
    // The refusal is spoken in the voice of the first entry of role_index, who is served first.
    EXPECT_EQ(device.timesHeard(wf::line(wf::kVoices[app.role_index[0]], "no")), 1);
    EXPECT_EQ(device.timesHeard(wf::kLiked), 0);

    kPlayer.playUntil(device, [&] { return device.timesHeard(wf::kLiked) == 2; });
    device.shot("2-filling");
    toThePicnic(device);
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(app.chosen_foods[c].size(), 4);
        // The chosen foods are stored by page, one for each of the four pages. Two customers with
        // four foods each also make the 8 likes below.
        for (int page = 0; page < 4; ++page)
            EXPECT_TRUE(wf::likesOnPage(app.role_index[c], page, app.chosen_foods[c][page]))
                << "customer " << c << " page " << page;
    }
    EXPECT_EQ(device.timesHeard(wf::kLiked), 8);
    EXPECT_THAT(device.reports(), IsEmpty()) << "the restaurant hands over without a report";

    // A piece pulled too little to the right goes back to the tray.
    device.waitUntil([&] { return app.acceptsTouch(); }, "the tray");
    device.shot("3-picnic");
    BSP* piece = tagged(device, Picnic::kOnTray, Picnic::kOnTray + 3).front().get();
    const Vec2 onTray = piece->position();
    device.drag(piece, Vec2(Spot(piece)) + Vec2{100, 0});
    device.wait(0.3);
    EXPECT_EQ(piece->position(), onTray);
    EXPECT_EQ(device.timesHeard(wf::kTablewareLands), 0);

    kPlayer.playUntil(device, [&] { return device.find(wf::kPicnicBoxLid) && app.acceptsTouch(); });
    device.shot("3-lunch-box");
    // All four conditions must hold together: foods laid out, touch open, the box gone to the left
    // and the tray empty. Only then are the counts that follow final: 5 pieces of tableware and 2
    // cups, and 2 x 4 = 8 foods.
    kPlayer.playUntil(device, [&] {
        return !tagged(device, Picnic::kLaidFoods, Picnic::kLaidFoods + 7).empty() && app.acceptsTouch() &&
               anywhere(device, wf::kPicnicBox)->x() < -600 &&
               tagged(device, Picnic::kOnTray, Picnic::kOnTray + 3).empty();
    });
    EXPECT_EQ(device.timesHeard(wf::kTablewareLands), 5);
    EXPECT_EQ(device.timesHeard(wf::kCupLands), 2);
    EXPECT_EQ(tagged(device, Picnic::kLaidFoods, Picnic::kLaidFoods + 7).size(), 8);
    device.waitUntil([&] { return app.acceptsTouch(); }, "feeding");
    device.shot("4-feeding");

    // A food the other customer does not take is refused and goes back to the cloth.
    const auto& roles = app.role_index;
    BSP* refused = nullptr;
    bool toFirst = false;
    // toFirst is set to the customer who refuses, the reverse of what picnic does. Such a food is
    // there because serve prefers foods that the other customer would not take.
    for (const auto& food : tagged(device, Picnic::kLaidFoods, Picnic::kLaidFoods + 7)) {
        if (!wf::accepts(roles[0], food->item_id))
            refused = food.get(), toFirst = true;
        else if (!wf::accepts(roles[1], food->item_id))
            refused = food.get(), toFirst = false;
        if (refused) break;
    }
    ASSERT_NE(refused, nullptr) << "the two customers like different foods";
    const Vec2 onCloth = refused->position();
    feed(device, *refused, toFirst);
    // The food is back on the cloth before the refusal has been spoken, so the position is checked
    // first and the clip awaited after it.
    device.wait(0.2);
    EXPECT_TRUE(refused->isVisible());
    EXPECT_EQ(refused->position(), onCloth);
    device.waitToHear(
        wf::line(wf::kVoices[roles[toFirst ? 0 : 1]], fmt::format("n{}", wf::foodName(refused->item_id))), 5);

    kPlayer.playToEnd(device);
    // The 5 pieces of tableware and the 2 cups that were laid.
    EXPECT_EQ(device.timesHeard(wf::kBinned), 7);
    EXPECT_EQ(device.timesHeard(wf::kWon), 1);
    EXPECT_THAT(device.reports(), ElementsAre("6 2 3 0 0 0"));
    device.shot("5-end");
}

// Frames of 1/20 s carry several lock ticks each: a quick drop must still get its offer and verdict.
TEST(WesternFoodRules, ItPlaysToItsEndAtTwentyFramesASecond) {
    Device device(kPhone);
    device.setFrameRate(20);
    device.startStep(6, 2, StepKind::UnitGame);
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard(wf::kLiked), 8);
    EXPECT_THAT(device.reports(), ElementsAre("6 2 3 0 0 0"));
}

// Wider windows show more at the right, where the second customer waits for its turn.
TEST(WesternFoodRules, TheSecondCustomerIsNotSeenWaitingOnAPhoneAndComesInItsTurn) {
    for (const Display& phone : {kWindows[2], kWindows[3]}) {
        Device device(phone);
        device.startStep(6, 2, StepKind::UnitGame);
        const auto& app = h46_App::share();
        device.waitUntil([&] { return app.acceptsTouch(); }, "the shelf to open");
        Sprite* second = anywhere(device, wf::customerFirst(app.role_index[1]));
        ASSERT_NE(second, nullptr);
        const Rect window(Vec2{}, windowSize());
        // The second customer may be hidden or may stand outside the window; either will do. The
        // sprite already exists here, and the same one must come into sight later.
        EXPECT_FALSE(second->isShown() && second->worldBounds().intersects(window)) << phone.name;
        kPlayer.playUntil(device, [&] { return Device::canSee(*second); });
    }
}

TEST(WesternFoodRules, ADisLikedFoodDroppedOnAFilledCompartmentEmptiesIt) {
    Device device;
    device.startStep(6, 2, StepKind::UnitGame);
    kPlayer.playUntil(device, [&] { return device.timesHeard(wf::kLiked) == 1; });
    device.waitUntil([&] { return h46_App::share().acceptsTouch(); }, "the shelf");
    std::vector<BSP*> placed;
    // Only the four slots of page 0, where the first liked food was just placed.
    for (const auto& food : tagged(device, Restaurant::kShelfSlots, Restaurant::kShelfSlots + 3))
        if (food->placed) placed.push_back(food.get());
    ASSERT_EQ(placed.size(), 1);
    // Same page, so the same compartment. The refused food and the one placed before it both
    // return, and the likes start again from one: the next liked food makes the second.
    intoBox(device, *shelfFood(device, false));
    device.waitToHear(wf::kDisliked, 10);
    device.waitUntil([&] { return h46_App::share().acceptsTouch(); }, "the shelf again");
    EXPECT_FALSE(placed[0]->placed) << "the earlier food went back";
    EXPECT_EQ(placed[0]->position(), placed[0]->home);
    // The page is open again: a liked food fills it.
    intoBox(device, *shelfFood(device, true));
    device.waitUntil([&] { return device.timesHeard(wf::kLiked) == 2; }, "the second yes", 10);
}

TEST(WesternFoodRules, TouchesWhileAClipIsSpokenDoNothing) {
    Device device;
    device.startStep(6, 2, StepKind::UnitGame);
    device.waitUntil([&] { return h46_App::share().acceptsTouch(); }, "the shelf");
    BSP* food = shelfFood(device, true);
    device.tap(food);  // its word holds the lock for 0.3 s
    // The press on the food started its word, and the lock it holds is what makes the page button
    // deaf in the next line. After 0.7 s the lock of 0.3 s is over and the same tap turns the
    // page.
    EXPECT_TRUE(h46_App::share().sound_busy);
    device.tap(anywhere(device, wf::kPageButton));
    EXPECT_EQ(shownPage(device), 0);
    EXPECT_EQ(device.timesHeard(wf::kPageTurns), 0);
    device.wait(0.7);
    device.tap(anywhere(device, wf::kPageButton));
    EXPECT_EQ(shownPage(device), 1);
}

// Left alone, the child is shown the way again: every 4 s at the shelf, every 6 s on the grass.
TEST(WesternFoodRules, TheHandComesBackWhileTheChildWaits) {
    Device device;
    device.startStep(6, 2, StepKind::UnitGame);
    const auto handShown = [&] { return device.find("res/PublicImage/pub_hand.png") != nullptr; };
    // The first pass is at the shelf. The second, with 6 s, first plays on to the picnic.
    for (const double every : {4.0, 6.0}) {
        if (every > 5) toThePicnic(device);
        device.waitUntil([&] { return h46_App::share().acceptsTouch(); }, "the first move");
        device.waitUntil(handShown, "the first showing");
        device.waitUntil([&] { return !handShown(); }, "the first showing to end");
        // The clock starts when one showing ends, not when it began, so the gap may be shorter
        // than the full interval. For 4 s it must be more than 2 s and for 6 s more than 4 s,
        // while the wait allows one second over the interval.
        const double start = device.now();
        device.waitUntil(handShown, "the hand again", every + 1);
        EXPECT_GT(device.now() - start, every - 2) << every;
    }
}

// Two foods dragged at once would both drop, and only one would get its verdict.
TEST(WesternFoodRules, ASecondFingerMovesNothing) {
    Device device;
    device.startStep(6, 2, StepKind::UnitGame);
    device.waitUntil([&] { return h46_App::share().acceptsTouch(); }, "the shelf");
    BSP* first = shelfFood(device, true);
    BSP* second = nullptr;
    for (const auto& food : tagged(device, Restaurant::kShelfSlots, Restaurant::kShelfSlots + 3))
        if (food.get() != first) second = food.get();
    const Spot box = device.find(wf::kLunchBox);
    device.press(first, 0);
    device.press(second, 1);
    device.moveTo(box, 0.3, 0);
    device.moveTo(box, 0.3, 1);
    // The second finger is lifted first, over the box. If it had picked up its food, the food
    // would have dropped there and its word or the lion's offer would have been heard.
    device.release(1);
    device.release(0);
    device.waitToHear(wf::kLiked, 10);
    EXPECT_EQ(second->position(), second->home);
    EXPECT_EQ(device.timesHeard(wf::wordClip(second->item_id)), 0);
    EXPECT_EQ(device.timesHeard(wf::line(wf::kLionVoice, wf::foodName(second->item_id))), 0);
    EXPECT_TRUE(first->placed);
}

// Crumbs fall on one plate when its food is eaten; the insect comes for them, and tapped, it leaves them.
TEST(WesternFoodRules, AnInsectTappedAwayFromTheCrumbsLeavesThemOnThePlate) {
    Device device;
    device.startStep(6, 2, StepKind::UnitGame);
    toThePicnic(device);
    // Stops as soon as the crumbs exist, before the insect has reached them.
    kPlayer.playUntil(device, [&] { return anywhere(device, wf::kCrumbs) != nullptr; });
    const Sprite* crumbs = anywhere(device, wf::kCrumbs);
    ASSERT_NE(crumbs->parent(), nullptr);
    // The crumbs hang on the plate itself, so the parent's tag tells where they fell. Of the seven
    // laid pieces the first four are the plates.
    EXPECT_GE(crumbs->parent()->tag(), Picnic::kLaid);
    EXPECT_LE(crumbs->parent()->tag(), Picnic::kLaid + 3) << "only plates get crumbs";
    device.wait(1);
    Sprite* insect = device.find(wf::kAnyInsectComing);
    ASSERT_NE(insect, nullptr);
    // The insect may have buzzed on its way in, so the tap is measured against the count just
    // before it.
    const int buzzes = device.timesHeard(wf::kAnyBuzz);
    device.tap(insect);
    EXPECT_EQ(device.timesHeard(wf::kAnyBuzz), buzzes + 1);
    device.wait(7);
    EXPECT_FALSE(Device::canSee(*insect));
    EXPECT_TRUE(crumbs->isVisible()) << "the insect did not eat them";
    // The crumbs left behind must not keep the game from clearing up and reporting.
    kPlayer.playToEnd(device);
    EXPECT_THAT(device.reports(), ElementsAre("6 2 3 0 0 0"));
}

// A cancelled drag is let go where it is: a tray piece pulled far enough is laid.
TEST(WesternFoodRules, ACancelledDragIsLetGo) {
    Device device;
    device.startStep(6, 2, StepKind::UnitGame);
    toThePicnic(device);
    device.waitUntil([&] { return h46_App::share().acceptsTouch(); }, "the tray");
    BSP* piece = tagged(device, Picnic::kOnTray, Picnic::kOnTray + 3).front().get();
    device.press(piece);
    // The drag covers 400 to the right, far enough to lay the piece, where a pull of 100 sends it
    // back to the tray.
    device.moveTo(Vec2(Spot(piece)) + Vec2{400, 0}, 0.3);
    device.cancel();
    device.wait(0.3);
    // The piece on the tray disappears once it is laid, and the landing is heard once.
    EXPECT_FALSE(piece->isVisible());
    EXPECT_EQ(device.timesHeard(wf::kTablewareLands), 1);
}

}  // namespace
}  // namespace test
