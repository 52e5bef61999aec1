// The till keys, the box and the receipt, and the end of a level.
#include "Game/game_sence/class5/unit3/VXCVUIII_JQstationery.h"
#include "Game/game_sence/class5/unit3/h43_JieSuan.h"

namespace game {

using namespace stationery;

namespace {

// One place in the box for each goods index, from the left; an index above 3 would read past the
// table.
constexpr float kBoxedX[] = {112, 179, 245, 320};

Action pulsing() {
    return forever(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1.2f)));
}

}  // namespace

// The till state decides which one thing answers a touch, and a touch elsewhere is let through.
// Keys are only marked as pressed here and judged in releaseKey, while the box and the receipt act
// on the touch itself. Once all is done, touches are swallowed without effect.
bool h43_JieSuan::onTouchBegan(const Touch& touch) {
    if (!app().acceptsTouch()) return false;
    const Vec2 point = touch.position;
    switch (till_state) {
        case kKeys:
            for (const auto& key : keys_) {
                if (!key->bounds().contains(point)) continue;
                key->setPressed(true);
                return true;
            }
            return false;
        case kBoxReady:
            if (!lid_->bounds().contains(point)) return false;
            takeBox();
            return true;
        case kReceiptReady:
            if (!receipt_->bounds().contains(point)) return false;
            takeReceipt();
            return true;
        case kDone:
            return true;
    }
    return false;
}

// A wrong key only clicks and comes up again: the state stays at the keys, so another can be
// tried.
void h43_JieSuan::releaseKey() {
    const auto pressed = std::ranges::find_if(keys_, [](const auto& key) { return key->selected; });
    if (pressed == keys_.end()) return;
    // The highlights go off before rightKey runs, since it lights the right key again.
    for (const auto& key : keys_)
        if (Node* highlight = key->child(100)) highlight->setVisible(false);
    (*pressed)->setPressed(false);
    app().playAudio("btn_press.mp3");
    if ((*pressed)->tag() == 2000 + kind()) rightKey();
}

// Shared by both levels: the first has a single list and goes straight to boxing, while the second
// boxes only after its third list and otherwise returns to the keys.
void h43_JieSuan::rightKey() {
    app().playSound_no("pubpotato.mp3", 5);
    if (Node* highlight = keys_[kind()]->child(100)) {
        highlight->stopActions();
        highlight->setVisible(true);
    }
    hint_on = false;
    // The second value is the size of the list: 3 on the first level, then 2, 3 and 4 for
    // list_index 0, 1 and 2.
    addWord(kind(), app().gk_index == 0 ? 3 : app().list_index + 2);
    app().can_touch = false;
    if (app().gk_index == 0) return make_act_x2();
    receipt_->setVisible(true);
    // From the second list on, the receipt bobs for 0.8 s; each move down has an equal one up, so
    // it ends where it began.
    if (app().list_index > 0) {
        const Action down = moveBy(0.1f, {0, -10}), up = moveBy(0.1f, {0, 10});
        receipt_->run(repeat(4, sequence(down, up)));
    }
    app().list_index == 2 ? make_act_x2() : make_act_x2_1();
}

// Counted from the right key, the receipt shows at 0.5 s, the goods move at 1.5 s and the till is
// ready for the next list at 2.5 s.
void h43_JieSuan::make_act_x2_1() {
    run(sequence(wait(0.5f), call([this] { make_act30(); }), wait(1), call([this] { make_act5(); }), wait(1),
                 call([this] { make_act20(); })));
}

// The lid starts down at 2.5 s and takes half a second, so the goods and the open box vanish at 3
// s, when it has arrived. The lid can be tapped from 3.5 s.
void h43_JieSuan::make_act_x2() {
    run(sequence(wait(0.5f), call([this] { make_act30(); }), wait(1), call([this] { make_act5(); }), wait(1),
                 call([this] { make_act16(); }), wait(0.5f), call([this] { make_act6(); }), wait(0.5f),
                 call([this] { make_act7(); })));
}

void h43_JieSuan::make_act30() {
    receipt_->setVisible(true);
    app().playAudio("show_piao.mp3");
}

// Into the box.
void h43_JieSuan::make_act5() {
    // An index without a node is skipped, so a missing item does not stop the others.
    for (int i = 0; i < goodsCount(); ++i)
        if (Node* goods = item(i))
            goods->run(spawn(moveTo(0.5f, {kBoxedX[i], height() - 1060}), scaleTo(0.5f, 0.8f)));
}

void h43_JieSuan::hideHighlights() {
    for (const auto& key : keys_) {
        if (Node* highlight = key->child(100)) {
            highlight->stopActions();
            highlight->setVisible(false);
        }
    }
}

void h43_JieSuan::clearTill() {
    till_->removeChild(800);
    till_->removeChild(801);
}

void h43_JieSuan::make_act20() {
    hideHighlights();
    till_state = kKeys;
    app().can_touch = false;
    // Raised now, so that make_act0, half a second later, already finds the next list's index.
    ++app().list_index;
    mascot_->runAfter(0.5f, [this] { make_act0(); });
    clearTill();
}

void h43_JieSuan::make_act16() {
    lid_->setVisible(true);
    lid_->run(moveBy(0.5f, {0, -200}));
    app().playAudio("box_gai.wav");
    hideHighlights();
    clearTill();
}

void h43_JieSuan::make_act6() {
    box_->setVisible(false);
    for (const auto& node : children()) {
        const int tag = node->tag();
        if (tag < 5000 || tag >= 8000) continue;  // the goods only, not the buttons tagged above them
        if (app().gk_index == 0)
            node->removeFromParent();
        else
            node->setVisible(false);
    }
}

// Touches open together with the new state, so a tap can only mean the lid.
void h43_JieSuan::make_act7() {
    lid_->run(pulsing());
    app().can_touch = true;
    till_state = kBoxReady;
}

void h43_JieSuan::takeBox() {
    // The pulsing never ends by itself and has to be stopped before the lid is carried off.
    lid_->stopActions();
    lid_->run(sequence(moveBy(0.5f, {50, 300}), call([this] { make_act17(); })));
    // Changed at once and not when the lid has gone, so a second tap on the lid does nothing.
    till_state = kReceiptReady;
    receipt_->run(pulsing());
}

void h43_JieSuan::make_act17() {
    app().playAudio("get_box.wav");
    lid_->setVisible(false);
    customer_->setAction(2);
}

void h43_JieSuan::takeReceipt() {
    // The effect is placed before the receipt flies off, while its position is still the one
    // tapped.
    addPar(receipt_->position(), 1);
    receipt_->stopActions();
    receipt_->setVisible(true);
    receipt_->run(sequence(wait(0.2f), moveBy(0.5f, {-800, -600}), call([this] { make_act18(); })));
    till_state = kDone;
    app().playAudio("get_piao.mp3");
}

void h43_JieSuan::make_act18() {
    const char* thanks = rng::draw() % 2 ? "tyvm" : "ty";
    playSound(thanksClip(kVoices[app().role_type], thanks), 6);
    addPar({customer_->width() / 2, customer_->height()}, 10);
    receipt_->setVisible(false);
    customer_->setAction(3);
}

void h43_JieSuan::answerThanks() {
    playSound(rng::draw() % 2 ? "w/h43_d_juzi_mp.mp3" : "w/h43_d_juzi_you.mp3", 9);
    mascot_->setAction(2);
}

void h43_JieSuan::levelDone() {
    mascot_->setAction(0);
    if (Node* mark = child(100 + app().gk_index)) {
        mark->setVisible(true);
        addPar(mark->position() + Vec2{70, -70}, 11);
    }
    app().playAudio(kLevelPassed);
    // Read before the wait, because make_act8 raises gk_index.
    const bool first = app().gk_index == 0;
    run(sequence(wait(0.8f), call([this, first] { first ? make_act8() : make_act80(); }), wait(3),
                 call([this] { gameCompleted(); })));
}

// The level is raised before the new shop is made, as the shop chooses its shelf and list by it.
// The shop is made by createNode and not by scene(), which would set the level back to 0. Its
// initRes steps role_type once more, so customer 0 is followed by customer 2.
void h43_JieSuan::make_act8() {
    ++app().gk_index;
    app().role_type = (app().role_type + 1) % 3;
    director().runScene(VXCVUIII_JQstationery::createNode(), 0.5f);
}

void h43_JieSuan::make_act80() {
    addPar({width() / 2, height() / 2 + 50}, 20);
    app().playAudio("success.mp3");
}

}  // namespace game
