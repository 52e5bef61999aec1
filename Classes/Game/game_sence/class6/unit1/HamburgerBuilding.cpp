// The child builds the hamburger from the menus, the shaker tops it, and the hints point the way.
#include "Game/game_sence/class6/unit1/HamburgerFiles.h"
#include "Game/game_sence/class6/unit1/VXCVIUI_QelHamburger.h"

namespace game {

using namespace qelHamburger;

// Runs one round of play up to the feeding, with stage_ deciding what a touch means. While
// building, a touched menu picture gives a held copy that follows the finger and on release either
// joins layers_ or is removed. Once the top bun is on, hamburgerComplete closes touch, the topping
// is shaken on, and hamburgerIsReady switches to feeding and opens touch again. After that the
// same handlers drag the whole stack and leave the drop to deliver. The two hand hints restart
// their own timers until a touch clears their flag.
bool VXCVIUI_QelHamburger::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    if (stage_ == Stage::Feeding) {
        if (feedHintOn_) {
            feedHintOn_ = false;
            hand_->setVisible(false);
        }
        grabbed_ =
            std::ranges::any_of(layers_, [&](const auto& layer) { return layer->bounds().contains(point); });
        // A touch that misses the hamburger also returns true; moving and delivering then do
        // nothing because grabbed_ is false.
        return true;
    }
    return pickIngredient(point);
}

bool VXCVIUI_QelHamburger::pickIngredient(Vec2 point) {
    dragged_ = nullptr;
    const auto hit = [](const std::vector<Ref<Sprite>>& items, const Node& board, Vec2 at) -> Sprite* {
        // The pictures' bounds are in their board's coordinates, so the point is converted before
        // the test.
        const Vec2 local = board.toLocal(at);
        for (const auto& item : items)
            if (item->bounds().contains(local)) return item.get();
        return nullptr;
    };
    Sprite* touched = hit(board1Items_, *board1_, point);
    // Tested before board 2 is searched, so only a touch on a board 1 picture ends the menu hint.
    if (touched && menuHintOn_) {
        menuHintOn_ = false;
        hand_->setVisible(false);
    }
    if (!touched) touched = hit(board2Items_, *board2_, point);
    if (!touched) return false;

    const int tag = touched->tag();
    const bool bun = tag == kBottomBunTag || tag == kTopBunTag;
    // The buns have no entry in kIngredients. The pointer is null for them, and each use below has
    // to test bun first.
    const Ingredient* ingredient = bun ? nullptr : &kIngredients[tag - kMenuTag];
    // The finger drags a new sprite, so the menu keeps its picture and the same item can be picked
    // again.
    dragged_ = add(Sprite::fromFrame(itemFrame(tag, kHeld)), {.at = point, .z = 6, .tag = tag, .scale = 2});
    wordBoard_ = add(Sprite::fromFrame(std::string(bun ? kBunBoard : ingredient->board)),
                     {.at = point + Vec2{-600, 100}, .z = 6});
    wordBoard_->add(Sprite::fromFrame(std::string(bun ? kBunWord : ingredient->word)),
                    {.at = wordBoard_->middle()});
    kFiles.play(bun ? kBunClip : ingredient->clip);
    return true;
}

void VXCVIUI_QelHamburger::onTouchMoved(const Touch& touch) {
    if (stage_ == Stage::Building) {
        if (dragged_) dragged_->setPosition(touch.position);
    } else if (grabbed_) {
        // The stack is spread out while it is dragged: layer 0 sits at the finger, layer 2 is 140
        // further along y.
        for (int n = 0; n < std::ssize(layers_); ++n)
            layers_[n]->setPosition(touch.position + Vec2{0, 70.0f * n});
    }
}

// An empty point counts as a miss in both stages: the held copy is rejected, or the stack goes
// back to the plate.
void VXCVIUI_QelHamburger::release(std::optional<Vec2> point) {
    if (stage_ == Stage::Building)
        dropIngredient(point);
    else
        deliver(point);
}

void VXCVIUI_QelHamburger::dropIngredient(std::optional<Vec2> point) {
    if (wordBoard_) wordBoard_->removeFromParent();
    wordBoard_ = nullptr;
    if (!dragged_) return;
    // Clears dragged_ at once, so later moves have nothing to drag, while copy keeps the sprite
    // for the checks below.
    const Ref<Sprite> copy = std::exchange(dragged_, nullptr);
    const int F = fillings();
    const int s = buildStep_;
    // menu_ is read from its end. With F = 3 the steps expect the bottom bun, menu_[2], menu_[1],
    // menu_[0] and then the top bun.
    const int expected = s == 0 ? kBottomBunTag : s <= F ? kMenuTag + menu_[F - s] : kTopBunTag;
    const Vec2 slot = plateSlot(s);
    // The right item also has to cover the slot's point when it is let go; otherwise it is
    // rejected like a wrong one.
    if (point && copy->tag() == expected && copy->bounds().contains(slot)) {
        copy->setPosition(slot);
        layers_.push_back(copy);
        // The icons run opposite to the building steps: with 5 icons, step 0 ticks icon 4. A step
        // without an icon gives a negative index and is skipped.
        if (const int index = std::ssize(orderIcons_) - 1 - s; index >= 0) {
            Sprite& icon = *orderIcons_[index];
            const auto tick = icon.add(Sprite::fromFrame(kTick), {.at = icon.middle()});
            addParticle(*tick, kSparkle, {icon.width(), icon.height()});
        }
        kFiles.play(kRight);
        ++buildStep_;
    } else {
        rejected_.push_back(copy);
        kFiles.play(kWrong);
    }
    deleteErrorSprite();
    // The fillings and two buns make F + 2 layers. A wrong drop leaves buildStep_ alone, so the
    // child tries the same layer again.
    if (buildStep_ == F + 2) hamburgerComplete();
}

void VXCVIUI_QelHamburger::deleteErrorSprite() {
    for (const auto& item : rejected_) item->removeFromParent();
    rejected_.clear();
}

void VXCVIUI_QelHamburger::hamburgerComplete() {
    // The pulse ends at scale 2, the size the layers were dragged and dropped with.
    for (const auto& layer : layers_)
        layer->run(sequence(spawn(kFiles.playing(kSizeChanges), scaleTo(0.2f, 2.2f)), scaleTo(0.2f, 1.8f),
                            scaleTo(0.2f, 2.2f), scaleTo(0.2f, 2)));
    // Touch stays closed until the last step of hamburgerIsReady, so nothing can be picked or
    // dragged while the topping is added.
    closeTouch();
    run(sequence(wait(1), call([this] { addSesame(); }), kFiles.playing(kToppingShaken), wait(2),
                 call([this] { hamburgerIsReady(); })));
}

void VXCVIUI_QelHamburger::addSesame() {
    if (layers_.empty()) return;
    Sprite& top = *layers_.back();
    const float tw = top.width(), th = top.height();
    // Shaker and sprinkles are children of the top layer, so they move with the stack and leave
    // with it.
    const auto shaker = top.add(Sprite::fromFrame(std::string(topping().shaker[0])),
                                {.at = {tw / 2, th}, .z = 6, .scale = 0.5f});
    Frames frames;
    for (std::string_view name : topping().shaker) frames.push_back(frameCache().get(std::string(name)));
    shaker->run(sequence(repeat(3, animate(std::move(frames), 0.2f)), fadeOut(0.1f)));
    // Spots are in the top layer's own coordinates. For a size of 200 by 100 they are (70, 70),
    // (100, 100) and (145, 40).
    const Vec2 spots[] = {{tw / 2 - 30, th / 2 + 20}, {tw / 2, th / 2 + 50}, {tw / 2 + 45, th / 2 - 10}};
    for (int i = 0; i < 3; ++i)
        top.add(Sprite::fromFrame(std::string(topping().sprinkle)),
                {.at = spots[i], .scale = 0.5f, .hidden = true})
            ->run(sequence(wait(topping().delays[i]), show()));
}

void VXCVIUI_QelHamburger::hamburgerIsReady() {
    stage_ = Stage::Feeding;
    kFiles.play(kHamburgerReady);
    // The customer's move takes 1 second, so the wait of 2 lets it finish before touch opens and
    // deliver tests the customer's place.
    run(sequence(call([this] {
                     addParticle(*this, kBurst, {width() / 2, height() / 2});
                 }),
                 call([this] { menuLeftOff(); }), call([this] { menuRightOff(); }),
                 call([this] { tivokWalkIn(); }), call([this] { walkIn(); }), wait(2),
                 call([this] { smile(); }), call([this] { kFiles.play(voice(topping().readyVoice)); }),
                 call([this] { openTouch(); })));
    if (feedHintOn_) startTimer(kFeedHint, 2, [this] { addHand(); });
}

// ---- Hints ----

void VXCVIUI_QelHamburger::blinkHandTo(Vec2 from, Vec2 to) {
    hand_->stopActions();
    hand_->setPosition(from);
    hand_->setVisible(true);
    // The last fade in leaves the hand visible for its move. One round takes 3 seconds, which has
    // to stay below the 6 and 8 seconds of the hint timers.
    hand_->run(sequence(fadeIn(0.3f), fadeOut(0.3f), fadeIn(0.3f), fadeOut(0.3f), fadeIn(0.3f), moveTo(1, to),
                        wait(0.5f), hide()));
}

void VXCVIUI_QelHamburger::addHandMenu() {
    stopTimer(kMenuHint);
    if (!menuHintOn_) {
        hand_->setVisible(false);
        return;
    }
    // An empty board has no front picture to measure, so the width falls back to 0.
    const float itemWidth = board1Items_.empty() ? 0 : board1Items_.front()->width();
    blinkHandTo({board1_->x() - 0.7f * itemWidth, board1_->y() + 0.2f * board1_->height()},
                {width() / 2, 0.4f * height()});
    startTimer(kMenuHint, 6, [this] { addHandMenu(); });
}

void VXCVIUI_QelHamburger::addHand() {
    stopTimer(kFeedHint);
    // Ends the hint without a new timer. The customer test matters because reInit sets customer_
    // to null between rounds.
    if (!feedHintOn_ || !customer_) return;
    blinkHandTo({width() / 2, height() / 2},
                {customer_->x() + 1.5f * customer_->width(), customer_->y() - 100});
    startTimer(kFeedHint, 8, [this] { addHand(); });
}

}  // namespace game
