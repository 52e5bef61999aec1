/*
 * Sorts the belt's items into trays by dragging them and checks the rounds, the sounds and the
 * final report. Each item belongs to one of two lists, and a list has several trays of which the
 * round shows some, so the helpers look for a shown tray before they drag. Tests set up one
 * special drop by hand and then let the player finish the game, which proves that the drop left
 * nothing stuck. A refused item is recognised by its place at the belt's end, which depends on the
 * window.
 */
#include "Game/templateGame/conveyorbelt/VXM_JQConveyorbelt.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::conveyorbelt;

using Game = VXM_JQConveyorbelt;

Game* game(Device& device) {
    return device.first<Game>();
}

// Goes through the tags of the list's trays and takes the first that exists and is visible. Null
// means that this list has no tray on show, as can happen between rounds.
Node* shownTray(Device& device, Game::List list) {
    for (int tag : Game::traysFor(list)) {
        Node* tray = game(device)->child(tag);
        if (tray && tray->isVisible()) return tray;
    }
    return nullptr;
}

// The first item on the screen that a shown tray takes.
const Game::Item* takeable(Device& device) {
    // The result points into the game's own belt, so it holds only until the belt changes. Tests
    // that go on using the item after a drop copy it first.
    for (const Game::Item& item : game(device)->belt()) {
        if (Device::canSee(*item.sprite) && shownTray(device, item.list)) return &item;
    }
    return nullptr;
}

void dragTo(Device& device, Node* item, Spot to) {
    device.press(item);
    device.moveTo(to, 0.2);
    device.release();
}

// Does nothing while there is no game or nothing to take, so it can be called again and again
// through the changes between rounds.
const Player kPlayer("conveyor-belt", [](Device& device) {
    if (!game(device)) return;
    if (const Game::Item* item = takeable(device))
        dragTo(device, item->sprite, shownTray(device, item->list));
});

// The place follows the current window, so this needs an open device and has to be asked anew for
// each display.
float beltEnd() {
    return oldGetFitPosition(1796, 0, Pin::Right).x;
}

// The number of rounds includes the closing listening round.
struct Course {
    int level;
    int unit;
    int rounds;
};

// Google Test finds this by its name and signature and shows a course as "2-3" in its messages.
void PrintTo(const Course& course, std::ostream* stream) {
    *stream << course.level << "-" << course.unit;
}

using Setting = std::tuple<Display, Course>;

// Google Test allows only letters, digits and underscores here, so level and unit are joined by
// words: Course{6, 2, 3} ends in Level6Unit2.
std::string nameOf(const TestParamInfo<Setting>& info) {
    const auto& [display, course] = info.param;
    return fmt::format("{}Level{}Unit{}", display.name, course.level, course.unit);
}

// The colour unit sorts into suitcases, in a round more; the others have pictures on their trays.
class ConveyorBelt : public TestWithParam<Setting> {};
// Two displays with three courses each give six tests.
INSTANTIATE_TEST_SUITE_P(, ConveyorBelt,
                         Combine(Values(kTablet, kPhone),
                                 Values(Course{1, 1, 4}, Course{2, 3, 3}, Course{6, 2, 3})),
                         nameOf);

TEST_P(ConveyorBelt, EveryRoundWithOneWrongDropEndsInOneReport) {
    const auto& [display, course] = GetParam();
    Device device(display);
    device.startStep(course.level, course.unit, StepKind::Listening);
    device.waitUntil([&] { return takeable(device); }, "the first round");
    device.wait(3);
    device.shot("first-round");

    // A tray of the other list takes nothing: the item waits at the belt's end.
    const Game::Item item = *takeable(device);
    const int heard = int(device.sounds().size());
    // Both lists need a shown tray here, or there would be nothing wrong to drop on; the wait
    // above lets the round settle.
    dragTo(device, item.sprite, shownTray(device, item.list == Game::kA ? Game::kB : Game::kA));
    EXPECT_NEAR(item.sprite->x(), beltEnd(), 1);
    EXPECT_EQ(int(device.sounds().size()), heard) << "a wrong drop is silent";
    EXPECT_EQ(game(device)->belt().size(), 5);

    std::set<Game::Kind> rounds;
    // The round is noted before it is compared, so the listening round is counted too. A set keeps
    // each kind once, however often the condition is asked.
    kPlayer.playUntil(device, [&] {
        rounds.insert(game(device)->round());
        return game(device)->round() == Game::Kind::Listening;
    });
    device.wait(3);
    device.shot("listening");
    EXPECT_EQ(rounds.size(), course.rounds);
    if (course.level > 1) {
        for (int tag : {31, 32, 33, 34}) EXPECT_FALSE(game(device)->child(tag)->isVisible()) << tag;
    }

    kPlayer.playToEnd(device);
    device.wait(2);
    device.shot("reward");
    EXPECT_EQ(game(device)->round(), Game::Kind::Listening) << "nothing more is dealt behind the reward";
    EXPECT_THAT(game(device)->belt(), IsEmpty());
    // The wrong drop leaves no trace in the report: course 2-3 still gives "2 3 5 0 0 0", and
    // gives it once.
    EXPECT_THAT(device.reports(), ElementsAre(fmt::format("{} {} 5 0 0 0", course.level, course.unit)));
    const auto words = game(device)->words();
    for (const std::string& word : std::vector(words.begin(), words.begin() + 4))
        EXPECT_GE(device.timesHeard(fmt::format("*_{}_2.mp3", word)), 2)
            << word << ": its tray and its drops";
}

// However the child sorts, no item leaves the belt, and a hidden tray takes nothing even where it lies
// under a shown one of the same list.
// The boards that name a tray or a right drop, over the trays by the right side, stay in the window.
TEST(ConveyorBeltRules, OnEveryWindowTheWordBoardsStandInTheWindow) {
    for (const Display& window : kWindows) {
        Device device(reduced(window, 4));
        device.startStep(2, 3, StepKind::Listening);
        const std::string boardFrame = game(device)->getWordBoardImgBy(game(device)->words().front());
        // Sets of sprites count a board once although it is looked at on every step. One moment
        // outside the window is enough to put it into the second set for good.
        std::set<const Sprite*> seen, outside;
        kPlayer.playUntil(device, [&] {
            for (const auto& board : device.findAll(boardFrame)) {
                seen.insert(board.get());
                if (!Device::liesInWindow(*board)) outside.insert(board.get());
            }
            // The boards are looked at before this answer is given, so the last state before the
            // end is checked too.
            return device.showsReward();
        });
        // How many a play shows follows the deal; a handful shows the check has boards to look at.
        EXPECT_GE(seen.size(), 5) << window.name;
        EXPECT_EQ(outside.size(), 0) << window.name;
    }
}

TEST(ConveyorBeltRules, ItemsStayOnTheBeltAndHiddenTraysTakeNothing) {
    Device device(kPhone);
    device.startStep(2, 3, StepKind::Listening);
    device.waitUntil([&] { return takeable(device); }, "the first round");
    device.wait(3);

    const auto* first = &game(device)->belt().front();
    ASSERT_EQ(first->list, Game::kA);
    // Holds the sprite itself, so it can still be measured whatever becomes of the belt's entry.
    const Ref<Sprite> sprite = first->sprite;
    dragTo(device, sprite, game(device)->child(57));
    EXPECT_NEAR(sprite->x(), beltEnd(), 1) << "tray 57 is hidden in the first round";

    while (game(device)->round() == Game::Kind::FirstSort && !game(device)->belt().empty()) {
        // The one furthest back each time, so that the others pile up at the end.
        const Game::Item& item = game(device)->belt().front();
        // The reference into the belt is used only up to this drop, which may remove its item. The
        // wait then gives the rest time to move up before their places are checked.
        dragTo(device, item.sprite, shownTray(device, item.list));
        device.wait(1.2);
        for (const Game::Item& left : game(device)->belt()) {
            EXPECT_LE(left.sprite->x(), beltEnd() + 1);
            EXPECT_TRUE(Device::canSee(*left.sprite));
        }
    }
    EXPECT_TRUE(game(device)->belt().empty());

    // Tray 51 lies under tray 56, which takes other words.
    kPlayer.playUntil(device, [&] { return game(device)->round() == Game::Kind::Listening; });
    device.wait(3);
    const auto ofListA = std::ranges::find(game(device)->belt(), Game::kA, &Game::Item::list);
    // Without an item of this list the drop below would prove nothing, and the iterator could not
    // be read.
    ASSERT_NE(ofListA, game(device)->belt().end());
    const Ref<Sprite> speaker = ofListA->sprite;
    // The drop point lies on both trays. The shown one takes the other list and the hidden one
    // must not catch the item, so it goes back to the belt's end.
    dragTo(device, speaker, game(device)->child(56));
    EXPECT_NEAR(speaker->x(), beltEnd(), 1);
    EXPECT_EQ(game(device)->belt().size(), 5);
}

TEST(ConveyorBeltRules, ACancelledDragLeavesTheItemAtTheBeltsEnd) {
    Device device;
    device.startStep(3, 4, StepKind::Listening);
    device.waitUntil([&] { return takeable(device); }, "the first round");
    device.wait(3);
    // A copy, since the belt's own entry may change during the drag.
    const Game::Item item = *takeable(device);
    device.press(item.sprite);
    device.moveTo(shownTray(device, item.list), 0.2);
    device.cancel();
    EXPECT_NEAR(item.sprite->x(), beltEnd(), 1);
    // The finger lifts after the cancel, and that must not count as a drop on the tray: all five
    // items stay. Playing on to a single report shows that the drag has really ended.
    device.release();
    EXPECT_EQ(game(device)->belt().size(), 5);
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.reports().size(), 1);
}

// Each has its rows, its sheet and its words in the pack.
TEST(ConveyorBeltRules, EveryUnitThatTheSelectionTableGivesItCanBePlayed) {
    std::vector<std::pair<int, int>> units;
    {
        // The block closes this device before the loop below opens one for each unit.
        Device device;
        const Value table = Value::load("res/PublicImage/model_plist/ModelMatch.plist");
        for (int level = 1; level <= kLevelCount; ++level) {
            for (int unit = 1; unit < kReviewUnit; ++unit) {
                // The number 5 in the table stands for this game, and the review unit is left out
                // by the loop's bound.
                if (table[fmt::format("level{}", level)][fmt::format("unit{}", unit)].toInt() == 5)
                    units.emplace_back(level, unit);
            }
        }
    }
    // Without this an empty list would let the loop below pass with nothing played.
    EXPECT_GE(units.size(), 1);
    for (auto [level, unit] : units) {
        Device device(kWideTablet);
        device.startStep(level, unit, StepKind::Listening);
        kPlayer.playToEnd(device);
        EXPECT_THAT(device.reports(), ElementsAre(fmt::format("{} {} 5 0 0 0", level, unit)));
    }
}

TEST(ConveyorBeltRules, AShortTableStartsNothingAndBackStillLeaves) {
    Device device;
    device.editPropertyList(kRowTable, [](Value& table) {
        // Keeps only the first five rows of L2U3, fewer than the game needs. It must then deal
        // nothing, log the count once and still let one back leave.
        Value rows = Value::array();
        for (int i = 0; i < 5; ++i) rows.append(table["L2U3"].at(i));
        table.set("L2U3", rows);
    });
    device.startStep(2, 3, StepKind::Listening);
    device.wait(6);
    EXPECT_THAT(game(device)->belt(), IsEmpty());
    EXPECT_EQ(device.timesLogged("*LineList.plist has 5 rows*"), 1);
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

}  // namespace
}  // namespace test
