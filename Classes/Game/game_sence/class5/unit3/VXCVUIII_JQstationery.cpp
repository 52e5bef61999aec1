/*
 * Builds the shop, plays its opening and turns touches into scrolling and dragging. From
 * onEnterFinished on, two things drive it: a ticker that scrolls and counts idle time, and a table
 * that leads from the id of a sound to the next step. The opening goes from make_act1 through the
 * customer's and the mascot's lines to make_act_x1, where touches are first allowed. Touches only
 * set flags and mark items; updateGame and release act on them, and wanted goods go on to buy. The
 * level, the lists and the customer live in app(), shared with the checkout, and must be set
 * before the nodes that show them are made.
 */
#include "Game/game_sence/class5/unit3/VXCVUIII_JQstationery.h"

#include "Game/game_sence/class5/unit3/h43_JieSuan.h"

namespace game {

using namespace stationery;
using StepGameKit::Role;

namespace {

// A top left corner, measured right from the wall's left edge and down from the top of the window.
// The entry 188, 250 is thus placed at x = -402, out of sight until the shelf is scrolled.
struct ShelfPlace {
    float x, y;
    int goods;
};

// The first level's shelf. It has to hold each number that drawList can pick for that level, 21,
// 41, 62 and 72, or the list could not be bought.
constexpr ShelfPlace kShelf0[] = {
    {188, 250, 62},  {380, 236, 62},  {574, 245, 62},  {792, 233, 62},  {2469, 254, 41}, {2666, 245, 41},
    {2866, 261, 41}, {3100, 254, 41}, {536, 578, 21},  {678, 578, 21},  {821, 563, 21},  {965, 565, 21},
    {1314, 547, 72}, {1514, 553, 72}, {1747, 551, 72}, {1959, 542, 72},
};
// The second level's shelf, with every pair and triple that drawList can pick. One of each would
// do even for the list that wants two, as a bought item returns to its place.
constexpr ShelfPlace kShelf1[] = {
    {188, 250, 11},  {380, 236, 12},  {574, 245, 13},  {780, 250, 11},  {1370, 249, 51}, {1588, 229, 52},
    {1800, 241, 53}, {2012, 248, 51}, {2469, 254, 41}, {2666, 245, 42}, {2866, 261, 41}, {3066, 264, 42},
    {505, 555, 21},  {678, 578, 22},  {821, 563, 21},  {965, 565, 22},  {1314, 547, 1},  {1514, 553, 2},
    {1708, 542, 1},  {1911, 550, 2},  {2470, 551, 31}, {2608, 557, 32}, {2747, 534, 33}, {2908, 566, 31},
};
// The wall starts this far to the left of the window, which leaves room to scroll either way.
// Goods placed from the tables use the same shift.
constexpr float kShelfLeft = -590;
// The sign hangs in the middle of the shelf as it is drawn for a 4:3 tablet; the picture may carry on to the
// right, for the scrolling of wider windows, without moving it.
constexpr float kSignX = 1700;
constexpr int kArrowBlinks = 4;

// Runs until stopActions; showArrows uses a single blink of two seconds instead.
Action blinking() {
    return forever(blink(2, kArrowBlinks));
}

}  // namespace

Ref<Scene> VXCVUIII_JQstationery::scene() {
    // Each visit from the course starts at the first level.
    app().gk_index = 0;
    // The checkout calls createNode directly for the second level and so keeps the level it has
    // raised.
    return createNode();
}

bool VXCVUIII_JQstationery::initRes() {
    rng::seedFromClock();
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 0, 909, false);
    app().buy_good_num = 0;
    app().list_index = 0;
    last_slot_key = 0;
    app().clearLock();
    scroll_left = scroll_right = false;
    // Touches stay off until make_act_x1, after the opening lines.
    app().can_touch = false;
    setTouchOptions({.swallows = true, .oneFinger = true});
    setTouchEnabled(true);
    kFiles.preload(assets_, {"want_buy.mp3", "ok_please.mp3", "please_go.mp3", "help_yourself.mp3", "pen.mp3",
                             "lose.caf", "one_pen.mp3", "two_pen.mp3", "three_pen.mp3", "got_three.mp3",
                             "pubpotato.mp3"});
    // The next customer in turn, 2 being followed by 0. This comes before the sheets, since only
    // the chosen customer's two are loaded.
    app().role_type = (app().role_type + 1) % 3;
    // Everything below makes sprites from frames by name, so the sheets come first.
    loadShopSheets(assets_, app().role_type);
    kFiles.particles(assets_, {kIntoTrolley, kStar});

    addShelf();
    // The list must be drawn before addBuyList, which leaves out the button and picture of a slot
    // that holds 0.
    app().buy_list_id = {};
    if (app().list_index == 0) drawList();
    addBuyList(true);
    addShelfItems();
    addRole();
    // Emptied here and not between lists, so the goods of all lists last until the next shop is
    // built.
    for (auto& list : app().bought_lists) list.clear();
    teach_.addLine(*this, {1250, 900}, {900, 450});
    teach_.addHand(*this, {1250, 900});
    teach_on = false;
    idle_ticks = 0;
    return true;
}

void VXCVUIII_JQstationery::addShelf() {
    const auto wall = add(make<ColourLayer>(kClear), {.z = 1});
    background_ = wall->add(Sprite::fromFrame(kShelfWall), {.at = {kShelfLeft, height()}, .anchor = {0, 1}});
    // A child of the wall, so it scrolls along without being listed in moveShelf.
    background_->add(Sprite::fromFrame(kShopSign),
                     {.at = {kSignX, background_->height() / 2}, .z = 1, .scale = 4});
    leftArrow_ = add(BSP::createNode("btn_left.png"),
                     {.at = {25, height() - 990}, .z = 1000, .tag = 10, .anchor = {0, 1}, .hidden = true});
    rightArrow_ =
        add(BSP::createNode("btn_right.png"),
            {.at = {width() - 25, height() - 990}, .z = 1000, .tag = 11, .anchor = {1, 1}, .hidden = true});
    // One mark for each level, with its filled picture shown only for levels already passed: none
    // on the first, the left one on the second.
    for (int i = 0; i < 2; ++i) {
        const Vec2 at{238 + 190.0f * i, height() - 20};
        add(Sprite::fromFrame("g_ui1.png"), {.at = at, .z = 100, .anchor = {0, 1}});
        add(Sprite::fromFrame("g_ui2.png"),
            {.at = at, .z = 101, .tag = 100 + i, .anchor = {0, 1}, .hidden = i >= app().gk_index});
    }
    // Starts below the window; in a window 1536 high the rise of 330 brings it to y = -21.
    panel_ = add(Sprite::fromFrame(kListPanel), {.at = {0, -351}, .z = 101, .anchor = {0, 0}});
}

// Fills two lists that touches treat differently: goods_ can be dragged and bought, while
// shelfItems_ only show and say their word. Both belong to the scene and not to the wall, so
// moveShelf has to move them.
void VXCVUIII_JQstationery::addShelfItems() {
    const std::span<const ShelfPlace> shelf =
        app().gk_index == 0 ? std::span<const ShelfPlace>(kShelf0) : std::span<const ShelfPlace>(kShelf1);
    for (int i = 0; i < std::ssize(shelf); ++i) {
        const ShelfPlace& place = shelf[i];
        const auto item = add(
            BSP::createNode(goodsFrame(place.goods)),
            {.at = {place.x + kShelfLeft, height() - place.y}, .z = 20, .tag = 1000 + i, .anchor = {0, 1}});
        // Where the item returns after a drag or a purchase; moveShelf keeps it in step with the
        // shelf.
        item->home = item->position();
        item->item_id = place.goods;
        const int kind = place.goods / 10;
        // The word board is shown only while the item is held. Kinds 4 and 7 get the other board:
        // 41 is kind 4 and uses word_k0, 21 is kind 2 and uses word_k1.
        const auto board =
            item->add(Sprite::fromFrame(fmt::format("word_k{}.png", kind == 4 || kind == 7 ? 0 : 1)),
                      {.at = {item->width() / 2, item->height()},
                       .z = 1,
                       .tag = 100,
                       .anchor = {0.5f, 0},
                       .hidden = true});
        board->add(Sprite::fromFrame(fmt::format("w{}.png", kind)), {.at = board->middle()});
        goods_.push_back(item);
    }
    if (app().gk_index == 1) {
        // These belong to the wall and are in neither list, so they scroll by themselves and the
        // touch code never looks at them.
        for (Vec2 at : {Vec2{157, height() - 511}, Vec2{3080, height() - 508}}) {
            const auto fixed =
                background_->add(BSP::createNode("good_ui100.png"), {.at = at, .z = 10, .anchor = {0, 1}});
            fixed->item_id = 100;
        }
        return;
    }
    // The pens and notebooks are for the first level only. Their x is given in the window, without
    // the shift of kShelfLeft.
    const std::pair<int, Vec2> pens[] = {
        {1, {1220, height() - 319}}, {2, {1420, height() - 319}}, {3, {770, height() - 319}}};
    // Tags below 300 are pens and those from 301 notebooks, which is how onTouchBegan picks the
    // word.
    for (int i = 0; i < 3; ++i)
        shelfItems_.push_back(add(BSP::createNode(fmt::format("good_ui3{}.png", pens[i].first)),
                                  {.at = pens[i].second, .z = 5, .tag = 201 + i}));
    shelfItems_.push_back(
        add(BSP::createNode("good_ui32.png"), {.at = {970, height() - 319}, .z = 1, .tag = 204}));
    const std::pair<int, float> notebooks[] = {{1, 1855}, {2, 2105}, {3, 2355}, {2, 2595}};
    for (int i = 0; i < 4; ++i)
        shelfItems_.push_back(
            add(BSP::createNode(fmt::format("good_ui5{}.png", notebooks[i].first)),
                {.at = {notebooks[i].second, height() - 530}, .z = 10, .tag = 301 + i, .anchor = {0, 1}}));
}

void VXCVUIII_JQstationery::addRole() {
    const int type = app().role_type;
    // Acts 0 and 1 use the same walking frames; 0 is set when the customer stops and 1 while the
    // shelf scrolls.
    role_ = add(make<Role>(fmt::format("r{}_walk0.png", type),
                           std::vector<Role::Act>{{0, fmt::format("r{}_walk", type), 1, 0.4f},
                                                  {1, fmt::format("r{}_walk", type), 2, 0.4f},
                                                  {2, fmt::format("r{}_smell", type), 1, 0.4f},
                                                  {3, fmt::format("r{}_say", type), 2, 0.3f}}),
                {.at = {575, height() - 820}, .z = 100});
    // This lies at -1 and the trolley picture at -100, so bought goods, at -20 and up, are drawn
    // between the two.
    role_->add(Sprite::fromFrame("role_kkk.png"),
               {.at = {kCheckOffsets[type] + 682, 315}, .z = -1, .tag = 200, .anchor = {0, 1}});
    role_->add(Sprite::fromFrame(fmt::format("r{}_che.png", type)),
               {.at = {std::array{398.0f, 293.0f, 247.0f}[type], role_->height() - 749},
                .z = -100,
                .tag = 201,
                .anchor = {0, 1}});
    role_->setAction(0);
}

// ---- The list ----

void VXCVUIII_JQstationery::drawList() {
    const auto pick = [](std::initializer_list<int> choices) {
        const int good_type = std::data(choices)[rng::draw() % int(choices.size())];
        debugLog("good_type = {}", good_type);
        return good_type;
    };
    auto& list = app().buy_list_id;
    list = {};
    if (app().gk_index == 0) {
        const int n = pick({21, 41, 62, 72});
        // The same item three times, for example 21, 21, 21.
        list[0] = list[1] = list[2] = n;
        return;
    }
    switch (app().list_index) {
        case 0: {
            // Two neighbours, 1 and 2 or 31 and 32.
            const int n = pick({1, 31});
            list[0] = n;
            list[1] = n + 1;
            debugLog("h43MyApp->buy_list_id[0] = {}", list[0]);
            debugLog("h43MyApp->buy_list_id[1] = {}", list[1]);
            break;
        }
        case 1: {
            const int n = pick({11, 51});
            list[0] = n, list[1] = n + 1, list[2] = n + 2;
            break;
        }
        default: {
            // Two items, each wanted twice: 41 gives 41, 42, 41, 42. The repeats in slots 2 and 3
            // are told apart in buy.
            const int n = pick({21, 41});
            list[0] = list[2] = n;
            list[1] = list[3] = n + 1;
        }
    }
}

// The second level's lists grow from 2 to 3 to 4 items.
int VXCVUIII_JQstationery::listSize() const {
    return app().gk_index == 0 ? 3 : app().list_index + 2;
}

// Fills an empty panel. The tags are how the parts are found later: 100 and up for the pictures,
// 200 and up for the ticks, each plus its slot. The layers put the backdrop at the back, then the
// button, the picture and the tick.
void VXCVUIII_JQstationery::addBuyList(bool first) {
    const float top = panel_->height();
    for (int i = 0; i < 6; ++i) {
        const float x = 262 + 320.0f * i;
        if (const int goods = app().buy_list_id[i]) {
            const auto pressed = Sprite::fromFrame("k_ui0.png");
            pressed->setTint(StepGameKit::kPressedTint);
            // The button remembers its slot and not the goods, so pressKKK reads whatever the list
            // holds at the time.
            const auto button =
                make<MenuItem>(Sprite::fromFrame("k_ui0.png"), pressed, [this, i] { pressKKK(i); });
            panel_->add(Menu::of(button), {.at = {x - 69, top - 182}, .z = 10, .tag = 300 + i});
            panel_->add(Sprite::fromFrame(goodsFrame(goods)),
                        {.at = {x - 69, top - 182}, .z = 11, .tag = 100 + i});
        }
        panel_->add(Sprite::fromFrame("k_ui1.png"),
                    {.at = {x, top - 176}, .z = 20, .tag = 200 + i, .anchor = {0, 1}, .hidden = true});
    }
    const Vec2 middle = panel_->middle() + Vec2{first ? 50.0f : 0, 0};
    panel_->add(Sprite::fromFile(kFiles.picture(kListBackdrop)), {.at = middle, .z = 1, .scale = 4});
}

void VXCVUIII_JQstationery::pressKKK(int slot) {
    // A press during another sound is dropped, so it cannot replace a step that is still to come.
    if (app().sound_busy || !app().buy_list_id[slot]) return;
    app().playSound(wordClip(app().buy_list_id[slot]), 4);
}

// ---- The opening ----

void VXCVUIII_JQstationery::onEnterFinished() {
    if (app().music_on) audio::playMusic(kFiles.clip("game_bg.mp3"), true);
    StepGameKit::startTicking(*this, "updateGame", 0.02, [this] { updateGame(); });
    const auto standing = [this] { role_->setAction(0); };
    // Each row ties the id given to playSound or playSound_no to the step it leads to. Ids 4 and 5
    // have none. Ids 6 to 9 follow the first to the fourth item bought, and since the lists differ
    // in length, 7, 8 and 9 check whether theirs is the last.
    app().driveLock(*this,
                    {{0, 149, [this] { make_act_x0(); }},
                     {1, 99, [this] { showArrows(); }},
                     {4, 29},
                     {5, 29},
                     {6, 29, standing},
                     {7, 49,
                      [this, standing] {
                          standing();
                          // Two items complete only the second level's first list.
                          if (app().gk_index == 1 && app().list_index == 0) listDone();
                      }},
                     {8, 49,
                      [this, standing] {
                          standing();
                          // Three items complete the first level's list and the second level's
                          // middle one.
                          if (app().gk_index == 0 || app().list_index == 1) listDone();
                      }},
                     {9, 49,
                      [this, standing] {
                          standing();
                          if (app().gk_index == 1 && app().list_index == 2) listDone();
                      }},
                     {10, 0, [this] { nextListOrCheckout(); }}},
                    [this] { idle_ticks = 0; });
    role_->run(sequence(wait(0.5f), call([this] { make_act1(); })));
}

void VXCVUIII_JQstationery::onExit() {
    debugLog("exit");
    // The ticker goes first, as updateGame moves the very nodes that are dropped below.
    stopTimers();
    setTouchEnabled(false);
    removeAllChildren();
    // These lists hold the items as well, so removing the children alone would not let go of them.
    goods_.clear();
    shelfItems_.clear();
}

// The opening line runs under id 0, which leads on to make_act_x0.
void VXCVUIII_JQstationery::make_act1() {
    role_->setAction(3);
    app().playSound(fmt::format("w/h43_{}_juzi_st.mp3", kVoices[app().role_type]), 0);
}

void VXCVUIII_JQstationery::make_act_x0() {
    role_->setAction(0);
    runAfter(0.1f, [this] { make_act2(); });
}

void VXCVUIII_JQstationery::make_act2() {
    constexpr const char* kAnswers[] = {"ok", "help", "please"};
    // Id 1 leads to showArrows.
    app().playSound(fmt::format("w/h43_d_juzi_{}.mp3", kAnswers[rng::draw() % 3]), 1);
}

void VXCVUIII_JQstationery::showArrows() {
    for (BSP* arrow : {leftArrow_.get(), rightArrow_.get()}) {
        arrow->setVisible(true);
        arrow->run(blink(2, kArrowBlinks));
    }
    // As long as the blinking, so the list comes up just as it ends.
    runAfter(2, [this] { make_act_x1(); });
}

// The end of the opening and the first moment the player can act. Only the first list comes up
// this way; later ones go through make_act3.
void VXCVUIII_JQstationery::make_act_x1() {
    app().can_touch = true;
    panel_->run(moveBy(0.5f, {0, 330 * height() / 1536}));
    app().cart_list.clear();
    app().playAudio("show_good_ui.mp3");
    teach_on = true;
    idle_ticks = 0;
    addTeach();
}

// ---- Every 0.02 s: the teach hand, and scrolling ----

void VXCVUIII_JQstationery::updateGame() {
    // Help comes back after 201 ticks without a reset, about 4 s.
    if (teach_on && ++idle_ticks > 200) {
        idle_ticks = 0;
        addTeach();
    }
    // The flags stay set while an arrow is held, so the shelf moves 20 with each tick, about 1000
    // a second.
    if (scroll_left) scroll(true);
    if (scroll_right) scroll(false);
}

// Moves the wall and everything that stands on it without belonging to it, at once if seconds is 0
// and otherwise as a tagged action that a touch can stop.
void VXCVUIII_JQstationery::moveShelf(float dx, float seconds) {
    std::vector<Node*> moving{background_.get()};
    for (const auto& item : goods_) moving.push_back(item.get());
    for (const auto& item : shelfItems_) moving.push_back(item.get());
    for (Node* node : moving) {
        if (seconds > 0)
            node->run(moveBy(seconds, {dx, 0}), kBounceTag);
        else
            node->setX(node->x() + dx);
    }
    // The homes move at once even if the shelf glides, so an item let go meanwhile returns to
    // where its place will be.
    for (const auto& item : goods_) item->home.x += dx;
}

// One tick of scrolling. Going left from x = -590, the wall moves by 20 until it stands at -10;
// the next tick finds no room and, in a window 2048 wide, bounces it back to -30. That end's arrow
// then disappears and the other blinks.
void VXCVUIII_JQstationery::scroll(bool left) {
    const bool room =
        left ? background_->x() < -20 : background_->x() > -(background_->width() - width() - 20);
    if (room) {
        moveShelf(left ? 20.0f : -20.0f, 0);
        for (BSP* arrow : {leftArrow_.get(), rightArrow_.get()}) {
            arrow->stopActions();
            arrow->setVisible(true);
        }
        return;
    }
    // The end: the shelf bounces back.
    const float bounce = 20 * width() / 2048;
    // The bounce runs against the scrolling, and clearing the flag ends the scrolling even if the
    // arrow is still held.
    moveShelf(left ? -bounce : bounce, 0.3f);
    (left ? scroll_left : scroll_right) = false;
    BSP& reached = left ? *leftArrow_ : *rightArrow_;
    BSP& other = left ? *rightArrow_ : *leftArrow_;
    reached.stopActions();
    reached.setVisible(false);
    reached.setTint(kWhite);
    other.stopActions();
    other.setVisible(true);
    other.run(blinking());
    role_->setAction(0);
    audio::stopEffect(app().last_effect_id);
}

// ---- Touch ----

bool VXCVUIII_JQstationery::onTouchBegan(const Touch& touch) {
    if (!app().acceptsTouch()) return false;
    idle_ticks = 0;
    const Vec2 point = touch.position;
    for (const auto& item : shelfItems_) {
        if (!item->bounds().contains(point)) continue;
        debugLog("dianji --------->");
        const bool pen = item->tag() < 300;
        showWord(pen ? "pen" : "notebook", item->position() + Vec2{0, pen ? 200.0f : 100.0f}, 1, true);
        // The word is all there is to it, so the touch is not kept for a drag.
        return false;
    }
    for (BSP* arrow : {leftArrow_.get(), rightArrow_.get()}) {
        if (!arrow->bounds().contains(point)) continue;  // a hidden arrow still takes presses
        arrow->setPressed(true);
        bool& flag = arrow == leftArrow_ ? scroll_left : scroll_right;
        // Guards the sound and the walk, so they start once for each scroll.
        if (!flag) {
            flag = true;
            role_->setAction(1);
            app().playAudio("tui_che.mp3");
        }
        return true;
    }
    // All go back to the common layer first, so that only the item taken up lies in front.
    for (const auto& item : goods_) item->setZ(20);
    for (const auto& item : goods_) {
        if (!item->isVisible() || item->item_id >= 100 || !item->bounds().contains(point)) continue;
        item->setPressed(true);
        // Taken out of the bounce or the way home, or the finger and the move would carry it together.
        item->stopAction(kBounceTag);
        item->stopAction(kHomeTag);
        item->setZ(1000);
        if (Node* board = item->child(100)) board->setVisible(true);
        app().playSound(wordClip(item->item_id), 4);
        // Both starting points are kept, so the item holds its distance from the finger and does
        // not jump to it.
        dragTouch_ = point;
        dragFrom_ = item->position();
        return true;
    }
    return false;
}

void VXCVUIII_JQstationery::onTouchMoved(const Touch& touch) {
    for (const auto& item : goods_) item->setZ(20);
    for (const auto& item : goods_) {
        if (!item->selected) continue;
        item->setZ(1000);
        if (Node* board = item->child(100)) board->setVisible(true);
        // An item from 500, 900 that was gripped at 540, 870 is at 560, 730 when the finger
        // reaches 600, 700.
        item->setPosition(dragFrom_ + (touch.position - dragTouch_));
    }
}

// Ends the scrolling or the drag. If counts is false, a held item goes home wherever it is.
void VXCVUIII_JQstationery::release(bool counts) {
    for (BSP* arrow : {leftArrow_.get(), rightArrow_.get()}) {
        if (!arrow->selected) continue;
        arrow->setPressed(false);
        scroll_left = scroll_right = false;
        role_->setAction(0);
        audio::stopEffect(app().last_effect_id);
    }
    for (const auto& item : goods_) {
        if (!item->selected || !item->isVisible()) continue;
        item->setZ(20);
        if (Node* board = item->child(100)) board->setVisible(false);
        // The y axis points up, so this asks for a drop at least 230 below the item's place: from
        // a home at 1286, at 1056 or lower. An item that is not wanted goes home even from there.
        if (counts && item->home.y - item->y() >= 230 && accepts(item->item_id)) {
            buy(*item);
            // Skips the way home and the wrong sound, as buy has already reset the item.
            continue;
        }
        item->setPressed(false);
        // Tagged, so that onTouchBegan can stop it if the item is caught on its way.
        item->run(moveTo(0.15f, item->home), kHomeTag);
        app().playAudio(kWrongGoods);
    }
}

// Knows only types 1 and 10; any other adds nothing.
void VXCVUIII_JQstationery::addPar(Node& node, int type, Vec2 at, float scale, int z) {
    const char* file = type == 1 ? kIntoTrolley : type == 10 ? kStar : nullptr;
    if (!file) return;
    node.add(Particles::once(kFiles.picture(file)), {.at = at, .z = z, .scale = scale});
}

}  // namespace game
