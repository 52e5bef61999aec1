// The four search levels: the mascot names the friend's clothes, the child finds the friend, and the clothes
// are named once more before the friend leaves.
#include "Game/game_sence/class5/unit4/VXCVUIV_JQClothes.h"

namespace game {

using namespace airportClothes;

namespace {

// Horizontal distance of each slot's picture from boardLeft_ follows below; this tag marks the
// word board, which is made anew at the first slot of a round.
constexpr int kWordBoardTag = 888;
constexpr float kSlotOffsets[] = {7, 280, 556};

// The clip of a garment, by its slot and look.
std::string garmentClip(int slot, int look) {
    // Rows are slots, columns the look's parity: slot 1 with look 3 gives 3 % 2 = 1, the shorts.
    constexpr const char* kNames[3][2] = {{"shirt", "tshirt"}, {"trousers", "shorts"}, {"shoes", "sandals"}};
    return fmt::format("h47_d_juzi_{}.mp3", kNames[slot][look % 2]);
}

}  // namespace

// Shows and names one garment of the friend. make_act3 calls it again for slots 1 and 2, and the
// pictures pile up in slotPictures_ until make_act70 removes them.
void VXCVUIV_JQClothes::make_act_x1() {
    if (app().rw_count != 4) return;
    const int look = app().ok_zb[slot_];
    app().playSound(garmentClip(slot_, look), 10);
    const auto picture = add(StepGameKit::BSP::createNode(fmt::format("ui_zb{}{}.png", slot_, look)),
                             {.at = {float(boardLeft_) + kSlotOffsets[slot_], 290},
                              .z = 111,
                              .tag = 100 + slot_,
                              .anchor = {0, 1}});
    picture->add(Sprite::fromFrame(fmt::format("g_ui_zb{}{}.png", slot_, look)),
                 {.at = picture->middle(), .z = 1, .tag = 222, .hidden = true});
    slotPictures_.push_back(picture);
    app().playAudio("h47_clothappear.wav");
    // The picture is anchored at its top left, so half its width moves the effect to the middle of
    // its top edge.
    addPar(1, picture->position() + Vec2{picture->width() / 2, 0}, 1);
    addWord({width() / 2 + 400, height() - 1000});
}

void VXCVUIV_JQClothes::addWord(Vec2 at) {
    // The first slot makes a fresh board; later slots write on the same one, which make_act_x2 has
    // wiped.
    if (slot_ == 0) {
        if (wordBoard_) wordBoard_->removeFromParent();
        wordBoard_ = add(Sprite::fromFrame("word_k1.png"), {.at = at, .z = 160, .tag = kWordBoardTag});
    }
    if (!wordBoard_) return;
    wordBoard_->add(Sprite::fromFrame(fmt::format("w_zb{}.png", app().ok_word[slot_])),
                    {.at = wordBoard_->middle()});
}

void VXCVUIV_JQClothes::make_act_x2() {
    slotCount_ = 3;
    if (slot_ > 1) {
        // The pointer is cleared together with the node, so later checks of wordBoard_ do not
        // reach a removed board.
        if (wordBoard_) std::exchange(wordBoard_, nullptr)->removeFromParent();
    } else if (wordBoard_) {
        wordBoard_->removeAllChildren();
    }
    runAfter(0.1f, [this] { make_act3(); });
}

// Moves on to the next garment, or after slot 2 ends the naming and raises the board.
void VXCVUIV_JQClothes::make_act3() {
    if (++slot_ <= 2) return make_act_x1();
    bubble_->setVisible(false);
    doWabriStopSay();
    make_act100();
    runAfter(0.5f, [this] { make_act30(); });
}

// Lifts the board and the pictures by the same distance so they stay aligned. A picture's top goes
// from 290 to height - 25.
void VXCVUIV_JQClothes::make_act100() {
    const Vec2 up{0, height() - 315};
    board_->run(moveBy(0.5f, up));
    for (const auto& picture : slotPictures_) picture->run(moveBy(0.5f, up));
}

// Runs when the half-second lift is over; until then the travellers are hidden and presses are
// refused.
void VXCVUIV_JQClothes::make_act30() {
    for (const auto& traveller : travellers_) traveller->setVisible(true);
    app().can_touch = true;
}

// Handles a press and returns whether something was hit. The garment pictures are tested before
// the travellers, so a picture wins where they overlap.
bool VXCVUIV_JQClothes::touchTraveller(Vec2 point) {
    if (!app().can_touch) return false;
    doWabriStopSay();
    idle_ = 0;
    for (const auto& picture : slotPictures_) {
        if (!picture->bounds().contains(point)) continue;
        app().playSound("pubpotato.mp3", 11);
        picture->setPressed(true);
        return true;
    }
    const auto found = std::ranges::find_if(travellers_, [&](const auto& traveller) {
        return traveller->isVisible() && traveller->bounds().contains(point);
    });
    if (found == travellers_.end()) return false;
    h47_Sp& traveller = **found;
    traveller.setTint(StepGameKit::kPressedTint);
    teach_.hand->setVisible(false);
    // A wrong traveller vanishes and can_touch stays true, so the child can go on searching among
    // the rest.
    if (&traveller != travellers_[app().rw_ok_index]) {
        vanish(traveller);
        role_->setAction(3);
        app().playAudio("h47_d_juzi_no.mp3");
        app().playAudio(kWrongPerson);
        return true;
    }
    addPar(0, traveller.position() + Vec2{0, traveller.height() / 2}, 1.5f);
    role_->setAction(2);
    app().playAudio("h47_d_juzi_yeah.mp3");
    app().playAudio(kRightPerson);
    for (const auto& other : travellers_)
        if (other != &traveller && other->isVisible()) vanish(*other);
    // Closed before the farewell begins, so a second press cannot start it again.
    app().can_touch = false;
    make_act_x3();
    return true;
}

// Hides the traveller but keeps it in travellers_, since removing it would shift the others and
// make rw_ok_index point at the wrong one.
void VXCVUIV_JQClothes::vanish(h47_Sp& traveller) {
    traveller.setVisible(false);
    addEfx(traveller.position());
}

// ---- The friend's clothes, once more ----

void VXCVUIV_JQClothes::make_act_x3() {
    runAfter(1, [this] { make_act4(); });
}

// Brings the friend to the middle before the review of the clothes starts.
void VXCVUIV_JQClothes::make_act4() {
    doWabriStopSay();
    travellers_[app().rw_ok_index]->run(
        sequence(moveTo(0.2f, {width() / 2, height() / 5}), call([this] { make_act5(); })));
}

void VXCVUIV_JQClothes::make_act5() {
    secondBubble_->setVisible(false);
    reviewSlot_ = 0;
    runAfter(0.5f, [this] { make_act6(); });
}

// Names one garment of the friend again, with its word and the highlight on the figure. The word's
// last digit serves as the look: 21 in slot 1 gives 1, the shorts.
void VXCVUIV_JQClothes::make_act6() {
    role_->setAction(1);
    if (reviewSlot_ == 0) {
        if (wordBoard_) wordBoard_->removeFromParent();
        wordBoard_ = add(Sprite::fromFrame("word_k1.png"),
                         {.at = {width() - 440, height() / 2 - 100}, .z = 160, .tag = kWordBoardTag});
    }
    const int word = app().ok_word[reviewSlot_];
    app().playSound(garmentClip(reviewSlot_, word % 10), 12);
    wordBoard_->add(Sprite::fromFrame(fmt::format("w_zb{}.png", word)), {.at = wordBoard_->middle()});
    if (Node* highlight = travellers_[app().rw_ok_index]->child(100 + reviewSlot_))
        highlight->setVisible(true);
}

void VXCVUIV_JQClothes::reviewNext() {
    // make_act70 empties the list, and indexing it after that would be out of bounds.
    if (travellers_.empty()) return;
    if (Node* highlight = travellers_[app().rw_ok_index]->child(100 + reviewSlot_))
        highlight->setVisible(false);
    // Goes round for slots 0, 1 and 2 with half a second between them, then takes the board away
    // and starts the farewell.
    if (++reviewSlot_ < 3) {
        if (wordBoard_) wordBoard_->removeAllChildren();
        runAfter(0.5f, [this] { make_act6(); });
        return;
    }
    if (wordBoard_) std::exchange(wordBoard_, nullptr)->removeFromParent();
    doWabriStopSay();
    secondBubble_->setVisible(false);
    runAfter(1, [this] { make_act2(); });
}

void VXCVUIV_JQClothes::make_act2() {
    app().playAudio(rng::draw() % 2 ? "h47_d_juzi_thankyou.mp3" : "h47_d_juzi_myfriend.mp3");
    addPar(0, travellers_[app().rw_ok_index]->position() + Vec2{0, 370}, 1.5f);
    role_->setAction(10);
    app().playAudio(kTurnAround);
    // The friend stays 2.5 seconds for the farewell, then the round is cleared, and one second
    // later the next level is prepared.
    run(sequence(wait(2.5f), call([this] { make_act70(); }), wait(1), call([this] { make_act7(); })));
}

// Takes the nodes off the scene and then drops the references in the lists, so the next round
// starts with both empty. The friend is reached by index and so must be hidden before the
// clearing.
void VXCVUIV_JQClothes::make_act70() {
    travellers_[app().rw_ok_index]->setVisible(false);
    for (const auto& picture : slotPictures_) picture->removeFromParent();
    for (const auto& traveller : travellers_) traveller->removeFromParent();
    slotPictures_.clear();
    travellers_.clear();
    board_->setVisible(false);
}

void VXCVUIV_JQClothes::make_act7() {
    // Levels run from 0 to 5; stepping from 5 to 6 ends the game, and the mascot walks off before
    // it is reported.
    if (++app().level_index == 6) {
        std::exchange(board_, nullptr)->removeFromParent();
        doWabriStopSay();
        role_->run(sequence(moveBy(1, {-500, 0}), call([this] { JiChangGameCompleted(); })));
        addPar(2, windowCentre(), 1);
        return;
    }
    initRW(app().level_index);
    rebuildBoard();
    doWabriStopSay();
    role_->runAfter(0.5f, [this] { make_act_x10(); });
}

void VXCVUIV_JQClothes::JiChangGameCompleted() {
    // The level is kept in app(), so it is set back for a new game to begin at the first level.
    app().level_index = 0;
    gameCompleted();
}

}  // namespace game
