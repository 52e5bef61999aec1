/*
 * Runs the sorting game as a chain of timed rounds. The layer's init loads the sheets, checks the
 * unit's rows and builds belt and trays; timed actions then announce trays and start a round.
 * colorSpriteComein fills belt_ with the round's five items, the touch handlers carry one of them,
 * and drop looks in kTests for a shown tray that takes it. The drop that empties belt_ leads to
 * the next round or ends the game. The tables name trays, pictures and items by node tag and words
 * by row number, so these numbers must agree across all of them.
 */
#include "Game/templateGame/conveyorbelt/VXM_JQConveyorbelt.h"

namespace game {

using namespace conveyorbelt;

namespace {

// The tables below use row numbers 0 to 5, so a unit with fewer rows cannot be played; readRows
// checks this before anything indexes rows_.
constexpr int kRowCount = 6;
// A tray's picture is a separate node whose tag is the tray's less this: tray 51 has picture 31,
// and tray 58 has picture 38.
constexpr int kPictureTagOffset = 20;
constexpr float kItemY = 840;
constexpr float kStep = 376;           // a right drop moves the belt on so far
constexpr Vec2 kBeltEndAt{1796, 848};  // on the right edge
constexpr int kBeltMoveTag = 1;
const char* const kStopTimer = "conveyorStop";
const char* const kEndTimer = "gameCompleted";

struct Tray {
    int tag;
    Vec2 at;
    int pictureRow;
    Vec2 pictureAt;
    int pictureZ;
    const char* suitcase;  // in the colour unit, with its own place
    Vec2 suitcaseAt;
    int wordRow;  // announced with this row's word, or none
};
// In tag order without gaps, because playSoundAndShowWord finds an entry by its tag less 51.
// Several trays share a place, such as 51, 53 and 56, so visibility decides which of them is in
// play. Trays 57 and 58 repeat the pictures of rows 0 and 2, and with -1 they appear without a
// word.
constexpr Tray kTrays[] = {
    {51, {1836, 1310}, 0, {1836, 1310}, 1, "h57_suitcase_0001.png", {1836, 1310}, 0},
    {52, {1820, 273}, 1, {1820, 273}, 1, "h57_suitcase_0002.png", {1820, 273}, 1},
    {53, {1836, 1310}, 2, {1836, 1310}, 1, "h57_suitcase_0005.png", {1836, 1310}, 2},
    {54, {1820, 273}, 3, {1820, 273}, 1, "h57_suitcase_0006.png", {1820, 273}, 3},
    {55, {1820, 273}, 5, {1836, 273}, 1, "h57_suitcase_0009.png", {1836, 1310}, 5},
    {56, {1836, 1310}, 4, {1836, 1310}, 1, "h57_suitcase_0010.png", {1820, 273}, 4},
    {57, {1364, 1310}, 0, {1364, 1310}, 0, "h57_suitcase_0001.png", {1364, 1310}, -1},
    {58, {1352, 273}, 2, {1352, 273}, 0, "h57_suitcase_0005.png", {1352, 273}, -1},
};

// What a round brings, in the order of the belt from its far end.
struct Load {
    int tag;
    int row;
    bool second;  // the row's second picture
    VXM_JQConveyorbelt::List list;
};
using enum VXM_JQConveyorbelt::List;
using Kind = VXM_JQConveyorbelt::Kind;
// Where the five items start, off the left of the screen. Each comes to rest 2048 further right,
// so -1938 leads to 110 and -460 to 1588; the last entry is the one nearest the belt's end.
constexpr float kLoadX[] = {-1938, -1604, -1244, -880, -460};
// Item tags start at 101, clear of the trays' and pictures' tags. The tags of the listening round
// are also written in kTests and in colorSpriteComein, so renumbering them means changing all
// three. Kind::None has no entry, and at() would throw for it.
const std::map<Kind, std::array<Load, 5>> kRounds = {
    {Kind::FirstSort,
     {{{101, 0, false, kA},
       {102, 1, true, kB},
       {103, 0, false, kA},
       {104, 1, true, kB},
       {105, 1, true, kB}}}},
    {Kind::SecondSort,
     {{{106, 2, false, kC},
       {107, 3, true, kD},
       {108, 2, false, kC},
       {109, 3, true, kD},
       {110, 3, true, kD}}}},
    {Kind::ThirdSort,
     {{{116, 0, false, kA},
       {117, 2, true, kC},
       {118, 4, false, kF},
       {119, 2, true, kC},
       {120, 5, false, kE}}}},
    {Kind::Listening,
     {{{121, 2, false, kC},
       {122, 0, false, kA},
       {123, 2, false, kC},
       {124, 4, false, kF},
       {125, 5, false, kE}}}},
};

// What a drop is tried against, in this order. A tray takes an item of its list that touches it.
enum class Then { SecondRound, ThirdRound, FourTrays };
struct Test {
    VXM_JQConveyorbelt::List list;
    int tray;
    int row;
    Then then;
    int speaker;  // that speaks again after the drop in the listening round
};
// Lists A and C appear twice, since their first trays are hidden by the time the last four come
// out: a C item in the listening round passes over tray 53 and lands on 58. The speakers follow
// the belt back from its end: item 125 is of list E, and its drop makes 124 speak, then F calls
// 123, C calls 122 and A calls 121.
constexpr Test kTests[] = {
    {kA, 51, 0, Then::SecondRound, 0}, {kB, 52, 1, Then::SecondRound, 0}, {kC, 53, 2, Then::ThirdRound, 0},
    {kD, 54, 3, Then::ThirdRound, 0},  {kE, 55, 5, Then::FourTrays, 124}, {kF, 56, 4, Then::FourTrays, 123},
    {kA, 57, 0, Then::FourTrays, 121}, {kC, 58, 2, Then::FourTrays, 122},
};

Vec2 beltEnd() {
    return fit(kBeltEndAt, Pin::Right);
}

}  // namespace

// Goes by the table alone and ignores which trays are shown, so list A gives 51 and 57, and list B
// gives just 52.
std::vector<int> VXM_JQConveyorbelt::traysFor(List list) {
    std::vector<int> trays;
    for (const Test& test : kTests) {
        if (test.list == list) trays.push_back(test.tray);
    }
    return trays;
}

bool VXM_JQConveyorbelt::init() {
    if (!TempGameBaseLayer::init()) return false;
    rng::seedFromClock();
    // Set before readRows and createBox, which both branch on it.
    suitcases_ = level == 1 && unit == 1;
    // The large pictures are read beside the sheets, on the reading threads.
    kFiles.readAhead(assets_, {kBackdrop, kStrip});
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    if (level != 1) kFiles.sheet(assets_, unitSheet(level, unit));
    // Comes after the sheets, because readRows looks up the rows' pictures in the frame cache that
    // they fill.
    const bool rowsRead = readRows();

    const auto background = Sprite::fromFile(kFiles.picture(kBackdrop));
    add(background,
        {.at = fit(windowSize().width / 2, windowSize().height / 2, Pin::Left), .tag = 999, .rotation = -90});
    for (const auto& [frame, at] : {std::pair{kRollers[0], Vec2{116, 828}}, {kRollers[1], {92, 824}}})
        createSp(frame, at.x, at.y, kNoTag, 2, Pin::Left)->setScaleY(0.8f);
    createSp(kBeltEnd, 1768, 800, kNoTag, 1, Pin::Right);
    // The two strips lie end to end, 2048 apart. conveyorStop puts them back at these same places.
    for (int i = 0; float x : {1024, -1024}) {
        strips_[i] =
            add(Sprite::fromFile(kFiles.picture(kStrip)), {.at = fit(x, 800, Pin::Right), .rotation = -90});
        strips_[i++]->setScaleY(0.8f);
    }
    // A basket-sorting variant that nothing plays leaves its baskets, out of sight.
    for (int i = 0; i < 6; ++i) {
        const auto basket =
            createSp(kBasket, 524 + 500 * (i % 3), i < 3 ? 1093 : 209, i + 1, 0, Pin::Centre, 0);
        basket->setScale(0);
        basket->setVisible(false);
    }

    ChuanSongZhuan();
    addProgressBar({windowSize().width * 680 / 2048, windowSize().height * 1460 / 1536}, 15);
    audio::playMusic(kMusic, true);
    // With unusable rows the scene still opens, with its belt and music, but has no trays, no
    // touch and no round. That keeps rows_ from being indexed past its end.
    if (!rowsRead) return true;
    setTouchEnabled(true);
    createBox();
    // Each step brings its own wait of one second, so the first items set off three seconds after
    // this starts.
    run(sequence(announcing(51), announcing(52), starting(Kind::FirstSort)));
    return true;
}

// Six rows, each of a word of the unit.
bool VXM_JQConveyorbelt::readRows() {
    // Of level 1, just unit 1 can be played, with its suitcases; other units there stop before the
    // table is read.
    if (level == 1 && !suitcases_) {
        debugLog("the conveyor belt has no trays for level 1 unit {}", unit);
        return false;
    }
    const std::string key = fmt::format("L{}U{}", level, unit);
    const Value table = Value::load(kFiles.picture(kRowTable))[key];
    const auto isFrame = [](const Value& field) { return frameCache().contains(field.text()); };
    for (const Value& row : table) {
        if (!wordDictionary().contains(row["type"].text())) {
            debugLog("row {} of {} in {} names a word that {} lacks", rows_.size(), key, kRowTable,
                     dictionaryFile());
            return false;
        }
        if (!isFrame(row["item1"]) || !isFrame(row["item2"])) {
            debugLog("row {} of {} in {} is not whole", rows_.size(), key, kRowTable);
            return false;
        }
        // Rows are added as they pass, so a later bad row leaves rows_ partly filled. The result
        // must be checked, not whether rows_ is empty.
        rows_.push_back({row["type"].text(), row["item1"].text(), row["item2"].text()});
    }
    // The tray's frame is required even in the suitcase unit, which does not draw it.
    trayFrame_ = table.at(0)["dituo"].text();
    if (rows_.size() >= kRowCount && !trayFrame_.empty()) return true;
    debugLog("{} has {} rows for {}, and needs {} with a tray", kRowTable, rows_.size(), key, kRowCount);
    return false;
}

Ref<Sprite> VXM_JQConveyorbelt::createSp(const std::string& frame, float x, float y, int tag, int z, Pin pin,
                                         float rotation) {
    return add(Sprite::fromFrame(frame), {.at = fit(x, y, pin), .z = z, .tag = tag, .rotation = rotation});
}

void VXM_JQConveyorbelt::createBox() {
    // All eight trays are made at once and the later ones hidden, so that later steps can find
    // them by tag and need only show them.
    for (const Tray& tray : kTrays) {
        const bool shown = tray.tag <= 52;
        if (suitcases_) {
            // A suitcase has no separate picture node. It also has its own place: 55 and 56 stand
            // on opposite sides from where the plain trays of those tags do.
            createSp(tray.suitcase, tray.suitcaseAt.x, tray.suitcaseAt.y, tray.tag, 0, Pin::Right)
                ->setVisible(shown);
            continue;
        }
        createSp(trayFrame_, tray.at.x, tray.at.y, tray.tag, 0, Pin::Right)->setVisible(shown);
        createSp(rows_[tray.pictureRow].item1, tray.pictureAt.x, tray.pictureAt.y,
                 tray.tag - kPictureTagOffset, tray.pictureZ, Pin::Right)
            ->setVisible(shown);
    }
}

// A tray, with its picture.
void VXM_JQConveyorbelt::showTray(int tag, bool shown) {
    // Suitcases have no picture node, so a missing child is passed over.
    for (int each : {tag, tag - kPictureTagOffset}) {
        if (Node* node = child(each)) node->setVisible(shown);
    }
}

// ---- The belt ----

void VXM_JQConveyorbelt::ChuanSongZhuan() {
    // A belt that is already running is left alone; starting it again would add a second set of
    // moves to the strips.
    if (!strips_[0]->isIdle()) return;
    const Action along = moveBy(6, {2048, 0});
    const Action back = place(centred({-1024, 800}));
    // The strips take turns. After 6 seconds the first has gone from 1024 to 3072 and jumps back
    // to -1024, while the second has reached 1024. After 12 seconds both are where they began, so
    // the loop shows no gap.
    strips_[0]->run(forever(sequence(along, back, along)));
    strips_[1]->run(forever(sequence(along, along, back)));
}

void VXM_JQConveyorbelt::conveyorStop() {
    for (int i = 0; float x : {1024, -1024}) {
        // Stopping the actions also makes the strips idle, which lets ChuanSongZhuan start them
        // again, and its moves are relative, so they need the strips back at their first places.
        strips_[i]->stopActions();
        strips_[i++]->setPosition(fit(x, 800, Pin::Right));
    }
}

void VXM_JQConveyorbelt::moveOn(Item& item, float by) {
    // Adds to the target and not to the sprite's present place, so a drop made while the belt
    // still moves loses no distance. Where fit changes nothing, 804 becomes 1180, while 1588 + 376
    // = 1964 is held at the belt's end, 1796.
    item.beltX = std::min(item.beltX + by, beltEnd().x);
    item.sprite->stopAction(kBeltMoveTag);
    item.sprite->run(moveTo(1, {item.beltX, item.sprite->y()}), kBeltMoveTag);
}

// ---- Announcements and rounds ----

Action VXM_JQConveyorbelt::announcing(int tag) {
    return sequence(wait(1), call([this, tag] { playSoundAndShowWord(tag); }));
}

Action VXM_JQConveyorbelt::starting(Kind kind) {
    return sequence(wait(1), call([this, kind] { colorSpriteComein(kind); }));
}

void VXM_JQConveyorbelt::playSoundAndShowWord(int tag) {
    if (tag > kLastTrayTag) return runActionAndPlaySound(tag, true);
    Node* tray = child(tag);
    if (!tray) return;
    tray->setVisible(true);
    // Holds for tags 51 to 58 only; larger ones have left above.
    const Tray& place = kTrays[tag - kFirstTrayTag];
    if (place.wordRow >= 0)
        showWordInWindow(rows_[place.wordRow].type, tray->position() + Vec2{0, 150}, 1, true);
}

void VXM_JQConveyorbelt::runActionAndPlaySound(int tag, bool show) {
    const auto item =
        std::ranges::find_if(belt_, [&](const Item& each) { return each.sprite->tag() == tag; });
    // A loudspeaker may have been dropped before its delayed call comes, and then nothing is
    // played.
    if (item == belt_.end()) return;
    if (show) item->sprite->setVisible(true);
    PersonalApi::init_Action(kSpeaking, 4, *item->sprite, 1, false, 0.24f);
    audio::playEffect(clipOf(rows_[item->row].type, "audio2"));
}

void VXM_JQConveyorbelt::goToNextLevel(std::array<int, 4> trays, Kind kind) {
    run(sequence(announcing(trays[0]), announcing(trays[1]), announcing(trays[2]), announcing(trays[3]),
                 starting(kind)));
}

void VXM_JQConveyorbelt::colorSpriteComein(Kind kind) {
    debugLog("{{\n");
    debugLog("{:f}", windowSize().width * 544 / 2048);
    debugLog("}}\n");
    kind_ = kind;
    // The new trays take the places of the old ones, so the old must be hidden in the same step or
    // both would be there to drop on.
    if (kind == Kind::SecondSort) {
        for (int tag : {51, 52}) showTray(tag, false);
        for (int tag : {53, 54}) showTray(tag, true);
    } else if (kind == Kind::ThirdSort || kind == Kind::Listening) {
        // Their pictures go with them, or two words would stand on one tray.
        for (int tag : {53, 54}) showTray(tag, false);
        for (int tag = 55; tag <= kLastTrayTag; ++tag) {
            child(tag)->setVisible(true);
            if (kind == Kind::Listening && !suitcases_) child(tag - kPictureTagOffset)->setVisible(true);
        }
    }
    // The first round finds the belt still running from init and no items on it. Later rounds find
    // it stopped by the timer.
    if (kind != Kind::FirstSort) {
        ChuanSongZhuan();
        for (const Item& left : std::exchange(belt_, {})) left.sprite->removeFromParent();
    }

    for (int i = 0; const Load& load : kRounds.at(kind)) {
        const Row& row = rows_[load.row];
        // Loudspeakers all look alike; the load's row alone decides which word one says.
        const std::string& frame = kind == Kind::Listening ? kSpeaker : load.second ? row.item2 : row.item1;
        const float x = kLoadX[i++];
        // The reference holds until the next emplace_back, which may move the vector's items.
        Item& item =
            belt_.emplace_back(createSp(frame, x, kItemY, load.tag, 1, Pin::Left), load.list, load.row);
        // The start is pinned left and the resting place right, so the target is fitted by itself
        // instead of adding 2048 to the fitted start.
        item.beltX = fit(x + 2048, kItemY, Pin::Right).x;
        item.sprite->run(moveTo(3, {item.beltX, item.sprite->y()}), kBeltMoveTag);
        if (kind == Kind::Listening) runAfter(4, [this] { runActionAndPlaySound(125); });
    }
    // The items travel for 3 seconds too, so the strips halt as they arrive.
    startTimerOnce(kStopTimer, 3, [this] { conveyorStop(); });
}

// ---- Dragging ----

std::vector<VXM_JQConveyorbelt::Item>::iterator VXM_JQConveyorbelt::selected() {
    // Gives end() when nothing is held, since no item has a null sprite, and also when the held
    // item has left belt_. Callers must compare before they use it.
    return std::ranges::find(belt_, selected_, &Item::sprite);
}

bool VXM_JQConveyorbelt::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    const auto item =
        std::ranges::find_if(belt_, [&](const Item& each) { return each.sprite->bounds().contains(point); });
    if (item != belt_.end()) {
        selected_ = item->sprite;
        // It follows the finger alone.
        selected_->stopAction(kBeltMoveTag);
    }
    return true;
}

void VXM_JQConveyorbelt::onTouchMoved(const Touch& touch) {
    if (selected() != belt_.end()) selected_->setPosition(toLocal(touch.position));
}

void VXM_JQConveyorbelt::onTouchEnded(const Touch&) {
    // The item is looked up before selected_ is cleared, as the lookup goes by selected_.
    const auto item = selected();
    selected_ = nullptr;
    if (item != belt_.end()) drop(item);
}

// At the belt's end, where it can be taken again.
void VXM_JQConveyorbelt::letGo() {
    const auto item = selected();
    selected_ = nullptr;
    if (item == belt_.end()) return;
    // A touch that is cancelled or forgotten is not tried against the trays, even if the item lies
    // on one.
    item->sprite->setPosition(beltEnd());
    item->beltX = beltEnd().x;
}

void VXM_JQConveyorbelt::drop(std::vector<Item>::iterator item) {
    const auto test = std::ranges::find_if(kTests, [&](const Test& each) {
        const Node* tray = child(each.tray);
        // A hidden tray takes nothing: it stands where a shown one does.
        return each.list == item->list && tray && tray->isVisible() &&
               item->sprite->bounds().intersects(tray->bounds());
    });
    if (test == std::end(kTests)) {
        item->sprite->setPosition(beltEnd());
        // beltX must follow the sprite, or the next moveOn would carry the item back to where the
        // belt had it before the drag.
        item->beltX = beltEnd().x;
        return;
    }

    // Uses the item's position, so it has to come before the sprite and its entry are removed. The
    // test stays valid after the erase because it points into kTests.
    showWordInWindow(rows_[test->row].type, item->sprite->position() + Vec2{0, 150}, 1, true);
    item->sprite->removeFromParent();
    belt_.erase(item);
    ChuanSongZhuan();
    for (Item& left : belt_) {
        moveOn(left, kStep);
        if (kind_ == Kind::Listening && test->speaker)
            runAfter(2, [this, speaker = test->speaker] { runActionAndPlaySound(speaker); });
    }
    // As long as the move in moveOn, so strips and items stop together.
    startTimerOnce(kStopTimer, 1, [this] { conveyorStop(); });
    if (!belt_.empty()) return;

    // The listening round is the last, however its last loudspeaker lands.
    if (kind_ == Kind::Listening) return startTimerOnce(kEndTimer, 1, [this] { gameCompleted(); });
    // The tray of the last drop tells which sorting round has ended: 51 or 52 the first, 53 or 54
    // the second, and 55 to 58 the colour unit's third. The listening round uses these last trays
    // too and must return before this, or it would begin again.
    switch (test->then) {
        case Then::SecondRound:
            return run(sequence(announcing(53), announcing(54), starting(Kind::SecondSort)));
        case Then::ThirdRound:
            return run(sequence(announcing(55), announcing(56),
                                starting(suitcases_ ? Kind::ThirdSort : Kind::Listening)));
        case Then::FourTrays:
            return goToNextLevel({55, 56, 57, 58}, Kind::Listening);
    }
}

}  // namespace game
