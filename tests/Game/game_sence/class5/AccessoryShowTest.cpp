/*
 * Plays the dressing game by reading what one model wears and dragging the same accessories from
 * the shelf onto the other. Frame stems are the common key, since an accessory has one frame on
 * the shelf and another on a model. The two models are told apart by the side of x 1024 on which
 * they stand. The Dresser has to remember what it saw, because the model to copy is out of sight
 * for part of the game. The tests use these helpers for a full game with a lost round, and for
 * single rules about holding, leaving and placing.
 */
#include "Game/game_sence/class5/unit5/AccessoryFiles.h"
#include "Game/game_sence/class5/unit5/AccessoryParts.h"
#include "support/FreshProcess.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using game::H48GameRole;
using namespace game::accessory;
using game::H48ItemSprite;

// The stem of an accessory's frames: "h48_lingdai" of "h48_lingdai1.png" and "h48_lingdaiicon.png".
std::string stemOf(const std::string& frame) {
    // Without the icon ending, the last five characters go: one digit and ".png".
    // "h48_lingdai1.png" has 16 characters and keeps its first 11. A number of two digits would
    // leave one of them in the stem.
    const auto end =
        frame.rfind("icon.png") != std::string::npos ? frame.rfind("icon.png") : frame.size() - 5;
    return frame.substr(0, end);
}

// The model on the fitting room's side is the one to copy.
H48GameRole* targetModel(Device& device) {
    // The test for visibility matters: a model that has gone out of the window no longer counts,
    // and the result is then null.
    for (const auto& model : device.all<H48GameRole>())
        if (model->x() < 1024 && Device::canSee(*model)) return model.get();
    return nullptr;
}

// Unlike targetModel(), this also finds a model outside the window, which the test of the won
// stage relies on.
H48GameRole* dressedModel(Device& device) {
    for (const auto& model : device.all<H48GameRole>())
        if (model->x() > 1024) return model.get();
    return nullptr;
}

// Hidden items are left out, so the size of the result tells how many accessories can be chosen
// from: the tests wait for 2 or 4.
std::vector<Ref<H48ItemSprite>> shelf(Device& device) {
    auto items = device.all<H48ItemSprite>();
    std::erase_if(items, [](const auto& item) { return !Device::canSee(*item); });
    return items;
}

void putOn(Device& device, H48ItemSprite& item) {
    device.drag(&item, dressedModel(device), 0.3);
}

// Each call makes at most one move, chosen from what the screen shows, and returns. Only the
// wanted stems last from one call to the next.
struct Dresser {
    // What the model to copy was last seen wearing. It stays when that model leaves the window and
    // is replaced as a whole when one with accessories is seen again.
    std::set<std::string> wanted;

    void operator()(Device& device) {
        if (H48GameRole* model = targetModel(device)) {
            std::set<std::string> seen;
            // Accessories are the children with tags below 10; other children of a model are not
            // part of what must be copied.
            for (const auto& child : model->children())
                if (const auto* worn = child->as<Sprite>(); worn && worn->tag() < 10)
                    seen.insert(stemOf(worn->frameName()));
            // A model seen with nothing on does not wipe out what is already known.
            if (!seen.empty()) wanted = seen;
        }
        // The button goes before any further dressing, so no item is moved once the choice can be
        // confirmed.
        if (Sprite* ok = device.find(kOk)) return device.tap(ok);
        const auto items = shelf(device);
        // While the pointer shows an item, no other can be taken: the one it shows lies on its path.
        if (const Ref<Sprite> hand = device.find("pub_hand.png")) {
            // Two positions of the pointer, 0.1 seconds apart, give the line along which it moves.
            const Vec2 from = hand->toWorld(hand->middle());
            device.wait(0.1);
            const Vec2 to = hand->toWorld(hand->middle());
            // The distance of an item from the pointer's line, as cross product divided by length.
            // With a path of (30, 40) and an item at (50, 0) from the start, it is 2000 / 50 = 40.
            // The lower limit of 1 avoids a division by zero when the pointer stands still.
            const auto offPath = [&](const Ref<H48ItemSprite>& item) {
                const Vec2 point = item->toWorld(item->middle()) - from, path = to - from;
                return std::abs(path.x * point.y - path.y * point.x) / std::max(1.0f, path.length());
            };
            const auto shown = std::ranges::min_element(items, {}, offPath);
            // A pointer that has not moved gives every item the distance 0, so the nearest one
            // means nothing then. The pointer may also have left during the wait, and the shelf
            // may be empty.
            if (hand->isEntered() && to != from && shown != items.end()) return putOn(device, **shown);
        }
        for (const auto& item : items)
            if (wanted.contains(stemOf(item->frameName()))) return putOn(device, *item);
        // Not knowing what the model wore, anything for a bare place will do: the check shows the model.
        H48GameRole* dressed = dressedModel(device);
        // An accessory's slot is also the tag of the child that shows it on the model, so a
        // missing child means a bare place.
        for (const auto& item : items)
            if (dressed && !dressed->child(game::H48WearingItem::getItemList()[item->itemId()].slot))
                return putOn(device, *item);
    }
};

const Player kPlayer("accessory-show", Dresser{});

using AccessoryShow = OnBothDisplays;
ON_BOTH_DISPLAYS(AccessoryShow);

int presentations(Device& device) {
    return device.timesHeard(heWearing("*")) + device.timesHeard(sheWearing("*"));
}

// The same reading as in the Dresser, for one model at one moment. It needs the children tagged
// below 10 to be sprites.
std::set<std::string> worn(const H48GameRole& model) {
    std::set<std::string> stems;
    for (const auto& child : model.children())
        if (child->tag() < 10) stems.insert(stemOf(child->as<Sprite>()->frameName()));
    return stems;
}

TEST_P(AccessoryShow, FourModelsAreDressedAfterALostTry) {
    // The first closing line and the pointer at once come only in the first game of a process.
    inFreshProcess([&] {
        Device device(GetParam());
        device.startStep(5, 5, StepKind::UnitGame);
        device.waitUntil([&] { return presentations(device) == 1; }, "the presentation");
        device.wait(0.5);
        device.shot("1-presentation");
        ASSERT_TRUE(targetModel(device));
        // The stems are copied while the mouse is in sight; the shelf is compared with them later.
        const std::set<std::string> mouse = worn(*targetModel(device));
        EXPECT_EQ(mouse.size(), 1) << "the mouse wears one accessory";

        // The items can be on the shelf while the curtain still hides them, so both conditions are
        // awaited.
        device.waitUntil([&] { return shelf(device).size() == 2 && !device.find(kClosedCurtain); },
                         "the shelf");
        device.wait(1);
        device.shot("2-shelf");
        EXPECT_EQ(device.timesHeard(line("hwg")), 1) << "the first closing line of the process";
        H48ItemSprite* right = nullptr;
        H48ItemSprite* wrong = nullptr;
        // The conditional picks which of the two pointers is assigned. With two items, one worn by
        // the mouse and one not, both end up set.
        for (const auto& item : shelf(device))
            (mouse.contains(stemOf(item->frameName())) ? right : wrong) = item.get();
        ASSERT_TRUE(right && wrong);

        // While the pointer shows the right item, the other one cannot be taken; and dropped beside the
        // model, an item goes home.
        const Vec2 wrongHome = wrong->position(), home = right->position();
        device.drag(wrong, dressedModel(device));
        EXPECT_EQ(wrong->position(), wrongHome);
        device.drag(right, {1024, 1450});
        EXPECT_EQ(right->position(), home);
        // Taking an item shows its word and locks the items for a moment, so the next one is taken
        // only after a pause.
        device.wait(0.7);
        putOn(device, *right);
        device.tap(device.waitFor(kOk));
        device.waitToHear(kHeadLit);

        // The rabbit is dressed in the two that it did not wear: that scores nothing, and it is dressed
        // again.
        device.waitUntil([&] { return presentations(device) == 3; }, "the rabbit");
        const std::set<std::string> rabbit = worn(*targetModel(device));
        device.waitUntil([&] { return shelf(device).size() == 4 && !device.find(kClosedCurtain); },
                         "the shelf");
        // The loop runs over a list made once, so items that leave the shelf on the way do not
        // disturb it.
        for (const auto& item : shelf(device)) {
            if (rabbit.contains(stemOf(item->frameName()))) continue;
            device.wait(0.7);
            putOn(device, *item);
        }
        device.tap(device.waitFor(kOk));
        device.waitToHear(line("no"));
        device.shot("3-lost");
        device.waitUntil([&] { return shelf(device).size() == 4; }, "the shelf again");
        EXPECT_EQ(presentations(device), 3) << "the rabbit is not presented again";
        // The rabbit is not shown again, so the right items come from the stems read before the
        // lost round.
        for (const auto& item : shelf(device)) {
            if (!rabbit.contains(stemOf(item->frameName()))) continue;
            device.wait(0.7);
            putOn(device, *item);
        }
        device.tap(device.waitFor(kOk));

        // The mouse and the rabbit have each lit one head by then; the third belongs to the next
        // model.
        kPlayer.playUntil(device, [&] { return device.timesHeard(kHeadLit) == 3; });
        device.shot("4-girl-done");
        kPlayer.playToEnd(device);
        EXPECT_EQ(device.timesHeard(kHeadLit), 4);
        EXPECT_EQ(device.timesHeard(kGameOver), 1);
        EXPECT_EQ(device.timesHeard(kShowWrong), 2);
        EXPECT_THAT(device.reports(), ElementsAre("5 5 3 0 0 0"));
        // Under the reward, the show has let go of its animations and of the frames it no longer shows.
        EXPECT_FALSE(animationCache().contains(kStandingLion));
        EXPECT_FALSE(frameCache().contains(kSheWearsACap));
        EXPECT_TRUE(frameCache().contains(kBackdrop));
    });
}

TEST(AccessoryRules, LeavingWhileAnItemIsHeldLocksNothingNextTime) {
    {
        Device device;
        device.startStep(5, 5, StepKind::UnitGame);
        device.waitUntil([&] { return presentations(device) == 1; }, "the presentation");
        const std::set<std::string> mouse = worn(*targetModel(device));
        device.waitUntil([&] { return shelf(device).size() == 2 && !device.find(kClosedCurtain); },
                         "the shelf");
        // Pressed and not released: the device goes away at the end of this block with the item
        // still in hand.
        for (const auto& item : shelf(device))
            if (mouse.contains(stemOf(item->frameName()))) device.press(item);
        device.wait(0.1);
        ASSERT_TRUE(device.find("h48_danci*.png")) << "the item is held, with its word above it";
    }
    Device device;
    device.startStep(5, 5, StepKind::UnitGame);
    kPlayer.playUntil(device, [&] { return device.find(kOk); });
    EXPECT_EQ(device.timesHeard(kWearing), 2) << "lit once in the presentation, and put on";
}

// After a win the stage and its model leave by the right and wait out of sight, on a 20:9 phone too.
TEST(AccessoryRules, TheWonStageWaitsOutOfTheWindow) {
    for (const Display& window : {kTablet, kWindows[3]}) {
        Device device(window);
        device.startStep(5, 5, StepKind::UnitGame);
        kPlayer.playUntil(device, [&] { return device.timesHeard(kHeadLit) == 1; });
        device.wait(0.5);
        const auto sprites = device.all<Sprite>();
        // The stage is looked for among all sprites, since it is expected to be outside the window
        // by now.
        const auto stage =
            std::ranges::find_if(sprites, [](const auto& each) { return each->shows(kShowStage); });
        ASSERT_NE(stage, sprites.end());
        EXPECT_GE((*stage)->worldBounds().x, windowSize().width) << "on " << window.name;
        EXPECT_GE(dressedModel(device)->x(), windowSize().width) << "on " << window.name;
    }
}

TEST(AccessoryRules, AHeldItemFollowsItsOwnFingerOnly) {
    Device device;
    device.open("accessory-show");
    device.waitUntil([&] { return shelf(device).size() == 2 && !device.find(kClosedCurtain); }, "the shelf",
                     60);
    device.wait(1);
    H48ItemSprite* item = nullptr;
    // Takes the leftmost item.
    for (const auto& each : shelf(device))
        if (!item || each->x() < item->x()) item = each.get();
    const Vec2 held = Spot(item) + Vec2{0, 100};
    device.press(item, 0);
    device.moveTo(held, 0.2, 0);
    device.wait(0.7);  // past the lock of the word shown
    // The second finger goes down exactly where the held item is, then moves 300 to the right. If
    // the item followed it, the distance below would be about 300 instead of under 2.
    device.press(held, 1);
    device.moveTo(held + Vec2{300, 0}, 0.2, 1);
    device.release(1);
    EXPECT_LT(distance(Spot(item), held), 2) << "a second finger neither moves nor drops it";
    device.release(0);
}

TEST(AccessoryRules, AccessoriesSitWhereTheWearTableSays) {
    Device device;
    device.open("accessory-show");
    // The list is filled before it is read, and the ids used below are indices into it.
    game::H48WearingItem::initWearingItems();
    const auto& items = game::H48WearingItem::getItemList();
    ASSERT_EQ(items.size(), 21);
    for (int model = 0; model < 4; ++model) {
        const auto role = H48GameRole::create();
        role->setSize({320, 420});
        role->addWearingItem(model, {0, 12, 18});  // a cap, a belt and gloves
        EXPECT_EQ(role->getClothCount(), 3) << "the gloves count once";
        const auto* belt = role->child<Sprite>(4);
        const auto& place = game::wearPlace(model, 4);
        // The belt sits 5 to the left of the table's x, except on model 1: a table value of 160
        // gives 155, or 160 there.
        EXPECT_FLOAT_EQ(belt->x(), place.point.x - (model == 1 ? 0 : 5)) << model;
        // The table measures y from the top, the sprite from the bottom. With the height of 420
        // set above, a table value of 100 becomes 320.
        EXPECT_FLOAT_EQ(belt->y(), 420 - place.point.y) << model;
        // The gloves take two sprites though they count as one accessory, and this one is
        // mirrored.
        EXPECT_TRUE(role->child<Sprite>(6)->isFlippedX());
    }
    for (int gender : {0, 1})
        for (int tries = 0; tries < 20; ++tries) {
            // The pair may change from call to call, so several are drawn. An item may belong to
            // the asked gender or to neither, but not to the opposite one, which is 1 - gender.
            const auto pair = game::H48GameTools::getPair(0, gender);
            EXPECT_NE(pair[0], pair[1]);
            for (int id : pair) EXPECT_NE(items[id].gender, 1 - gender) << id;
        }
}

}  // namespace
}  // namespace test
