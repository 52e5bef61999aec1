// Goods dropped into the trolley, the list ticked off, and the way on to the next list or the checkout.
#include "Game/game_sence/class5/unit3/VXCVUIII_JQstationery.h"

#include "Game/game_sence/class5/unit3/h43_JieSuan.h"

namespace game {

using namespace stationery;

namespace {

// Where the k-th bought item lies in the trolley.
float trolleyX(int k, bool fourGoods) {
    // Three or four goods share the same stretch from 810 to 1020, 105 or 70 apart, so k must stay
    // below the number of goods.
    return fourGoods ? std::array{810.0f, 880.0f, 950.0f, 1020.0f}[k]
                     : std::array{810.0f, 915.0f, 1020.0f}[k];
}

}  // namespace

// Decides whether a dropped item is still wanted. The first level takes one kind only. The first
// two lists of the second level take each item once, and the third takes each twice.
bool VXCVUIII_JQstationery::accepts(int goods) const {
    const auto& list = app().buy_list_id;
    const auto& cart = app().cart_list;
    if (app().gk_index == 0) return goods == list[0];
    const auto inList = [&](int count) {
        return std::ranges::count(std::span(list).first(count), goods) > 0;
    };
    switch (app().list_index) {
        case 0:
            return inList(2) && std::ranges::count(cart, goods) == 0;
        case 1:
            return inList(3) && std::ranges::count(cart, goods) == 0;
        default:
            // The third list repeats its first two entries, so these name all its goods. With the
            // list 21, 22, 21, 22 and 21, 22, 21 in the cart, another 21 is refused and a 22 is
            // taken.
            return inList(2) && std::ranges::count(cart, goods) < 2;
    }
}

// The item itself goes back to the shelf and fades in there, ready to be bought again; a copy
// belonging to the customer goes into the trolley.
void VXCVUIII_JQstationery::buy(BSP& item) {
    const int k = app().buy_good_num;
    const int type = app().role_type;
    const bool fourGoods = app().gk_index == 1 && app().list_index == 2;
    // Worked out before the item is sent home below, so the copy starts exactly where the item was
    // dropped.
    const Vec2 top = role_->toLocal(item.toWorld({item.width() / 2, item.height()}));
    const auto copy = role_->add(Sprite::fromFrame(item.frameName()),
                                 {.at = top, .z = k - 20, .tag = k + 10, .anchor = {0.5f, 1}});
    // Stays off until make_act20, which opens touches again only if the list wants more.
    app().can_touch = false;
    copy->run(sequence(moveTo(0.3f, {trolleyX(k, fourGoods) + kCheckOffsets[type], 340}),
                       call([this] { make_act30(); }), wait(0.3f), call([this] { make_act20(); })));

    item.setPressed(false);
    item.setOpacity(0);
    item.setPosition(item.home);
    item.run(fadeIn(1));

    const int goods = item.item_id;
    if (app().gk_index == 1) {
        const auto& list = app().buy_list_id;
        // Counted before this item joins the cart, or the first of a pair would already pass for
        // the second. In the list 21, 22, 21, 22 the second 21 gets key 23 and the second 22 gets
        // key 24, which lead to slots 2 and 3.
        const bool again = std::ranges::count(app().cart_list, goods) > 0;
        last_slot_key = goods;
        if (app().list_index == 2 && again && (goods == list[0] || goods == list[1]))
            last_slot_key = goods + 2;
        app().cart_list.push_back(goods);
    }
    // Unlike cart_list, which is emptied for each new list, this keeps the goods of every list
    // apart.
    app().bought_lists[app().list_index].push_back(goods);
    // The count goes up at once, while the copy is still moving, so make_act30 and make_act20 find
    // this item included.
    if (++app().buy_good_num == listSize() && app().gk_index == 1) app().can_touch = false;
}

void VXCVUIII_JQstationery::make_act30() {
    const int n = app().buy_good_num;
    debugLog("------buy_good_num = {}", n);
    const bool fourGoods = app().gk_index == 1 && app().list_index == 2;
    // The count includes the item, so its place is n - 1. The effect lies one layer behind the
    // copy: the third item is at -18 and its effect at -19.
    addPar(*role_, 1, {trolleyX(std::max(n - 1, 0), fourGoods) + kCheckOffsets[app().role_type], 270}, 1,
           n - 22);
    app().playAudio(kIntoTheTrolley);
}

// A word clip that a list button started gives way, so that the step after the goods is not lost.
void VXCVUIII_JQstationery::armSilently(int id) {
    // Id 4 has no step in the table of onEnterFinished, so nothing is skipped by clearing it.
    if (app().sound_busy && app().sound_id == 4) app().clearLock();
    app().playSound_no("pubpotato.mp3", id);
}

// Ticks off the item and arms the step that follows it. The ids are 6, 7, 8 and 9 for the first to
// the fourth item on both levels, and the table in onEnterFinished decides which of them ends the
// list.
void VXCVUIII_JQstationery::make_act20() {
    role_->setAction(2);
    const int n = app().buy_good_num;
    if (app().gk_index == 0) {
        if (n < 3) app().can_touch = true;
        armSilently(n == 1 ? 6 : n == 2 ? 7 : 8);
    } else {
        if (n == 1 || (n == 2 && app().list_index > 0) || (n == 3 && app().list_index > 1))
            app().can_touch = true;
        armSilently(5 + n);
    }
    // The goods of a list have consecutive numbers, so the distance from the first is the slot:
    // key 24 in a list that starts with 21 is slot 3. The first level's goods are all alike, so
    // there the count gives the slot.
    const int slot = app().gk_index == 0 ? n - 1 : last_slot_key - app().buy_list_id[0];
    if (Node* tick = panel_->child(slot + 200)) tick->setVisible(true);
    if (Node* picture = panel_->child(slot + 100)) {
        picture->run(
            sequence(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1)));
        addPar(*this, 10, picture->position(), 1, 8000);
    }
    app().playAudio("good_is_buy.mp3");
    const Vec2 bob{0, 10 * height() / 1536};
    role_->run(sequence(moveBy(0.2f, -bob), moveBy(0.2f, bob)));
}

void VXCVUIII_JQstationery::listDone() {
    for (BSP* arrow : {leftArrow_.get(), rightArrow_.get()}) {
        arrow->stopActions();
        arrow->setVisible(false);
    }
    // Id 10 leads to nextListOrCheckout.
    app().playSound_no("pubpotato.mp3", 10);
}

void VXCVUIII_JQstationery::nextListOrCheckout() {
    debugLog("h43MyApp->sound_id == 10");
    if (app().gk_index == 0) {
        debugLog("h43MyApp->gk_index == 0");
        runAfter(0.3f, [this] { make_act_x4(); });
        app().playAudio("good_all_buy.mp3");
        return;
    }
    // The second level has lists 0 to 2; a list_index of 3 means all are bought.
    ++app().list_index;
    app().buy_good_num = 0;
    if (app().list_index < 3) {
        debugLog("h43MyApp->can_touch = {}", app().can_touch);
        return make_act_x3();
    }
    runAfter(0.3f, [this] { make_act_x4(); });
    app().playAudio("good_all_buy.mp3");
}

// The panel sinks out of the way first, and its contents are changed only when it is down.
void VXCVUIII_JQstationery::make_act_x3() {
    panel_->run(sequence(moveBy(0.5f, {0, -330 * height() / 1536}), call([this] { make_act3(); })));
}

// The list is drawn before the panel is filled from it. The cart is emptied too, or accepts would
// count the goods of the list before.
void VXCVUIII_JQstationery::make_act3() {
    debugLog("[make_act3]h43MyApp->can_touch = {}", app().can_touch);
    panel_->removeAllChildren();
    drawList();
    addBuyList(false);
    app().can_touch = true;
    panel_->run(moveBy(0.5f, {0, 330 * height() / 1536}));
    app().cart_list.clear();
    app().playAudio("show_good_ui.mp3");
    const bool atLeftEnd = background_->x() >= -20;
    // The same limits as in scroll. A wall 4000 wide in a window of 2048 is at its right end from
    // x = -1932 on.
    const bool atRightEnd = background_->x() <= -(background_->width() - width() - 20);
    for (BSP* arrow : {leftArrow_.get(), rightArrow_.get()}) arrow->stopActions();
    if (atLeftEnd) leftArrow_->setTint(kWhite);
    if (atRightEnd) rightArrow_->setTint(kWhite);
    // Away from the right end both show, at the left end too.
    leftArrow_->setVisible(!atLeftEnd || !atRightEnd);
    rightArrow_->setVisible(!atRightEnd);
}

void VXCVUIII_JQstationery::make_act_x4() {
    director().runScene(h43_JieSuan::createNode(), 0.1f);
}

}  // namespace game
