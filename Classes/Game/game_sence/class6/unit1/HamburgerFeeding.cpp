// The child feeds the hamburger to the customer, who eats it and thanks the lion; then the next one comes.
#include "Game/game_sence/class6/unit1/HamburgerFiles.h"
#include "Game/game_sence/class6/unit1/VXCVIUI_QelHamburger.h"

namespace game {

using namespace qelHamburger;

// Decides whether the dragged hamburger reached the customer and, if so, plays the meal as one
// timed sequence. A miss puts the layers back on the plate for another try. A hit raises served_,
// removes the big hamburger and lets the customer eat, react, give thanks and walk off. The
// sequence then ends in gameOver or in reInit, which clears the round's state but keeps served_,
// so the count carries on to the next customer.
void VXCVIUI_QelHamburger::deliver(std::optional<Vec2> point) {
    if (!grabbed_) return;
    grabbed_ = false;
    const Rect customerBox = customer_->bounds();
    bool delivered = false;
    // One layer inside the customer's box is enough. Layers tested before it are already back on
    // the plate, which doesn't matter because the whole stack is then deleted.
    for (int n = 0; n < std::ssize(layers_) && !delivered; ++n) {
        if (point && customerBox.contains(layers_[n]->position()))
            delivered = true;
        else
            layers_[n]->setPosition(plateSlot(n));
    }
    if (!delivered) return;

    // Uses the count before it is raised, so the first delivery shows entry 0; the minimum keeps
    // the index inside the list.
    Sprite& burger = *topBurgers_[std::min(served_, kCustomers - 1)];
    burger.setVisible(true);
    addParticle(burger, kSparkle, burger.middle());
    kFiles.play(kServed);
    ++served_;
    const bool last = served_ > kCustomers - 1;
    // The layers go first. Until closeTouch runs further down, a touch finds no layer to grab and
    // cannot deliver twice.
    run(sequence(call([this] { deleteTheBigHamburger(); }), call([this] { eat(); }), wait(1), call([this] {
                     addParticle(*this, kBurst, {1.5f * customer_->width(), 3 * customer_->height()});
                 }),
                 call([this] {
                     if (!topping().eatenVoice.empty()) kFiles.play(voice(topping().eatenVoice));
                 }),
                 call([this] { afterEat(); }), wait(last ? 1 : 2), call([this] { eatTalk(); }),
                 call([this] { closeTouch(); }), wait(2), call([this] { kFiles.play(voice(kThankYou)); }),
                 wait(1), call([this] { walkOff(); }), wait(1.5f),
                 call([this, last] { last ? gameOver() : reInit(); })));
}

void VXCVIUI_QelHamburger::deleteTheBigHamburger() {
    for (const auto& layer : layers_) layer->removeFromParent();
    layers_.clear();
}

// The reaction depends on the topping, whose entry holds a pointer to the method to run.
void VXCVIUI_QelHamburger::afterEat() {
    (this->*topping().afterEating)();
}

void VXCVIUI_QelHamburger::eatTalk() {
    kFiles.play(voice(kGood));
    // The bubble removes itself after 2 seconds, before the customer walks off at 3.
    addBubble(*customer_, kTalkBubble, kThanks, {0.5f, 0.6f}, {customer_->width(), customer_->height()})
        ->run(sequence(wait(2), removeSelf()));
}

void VXCVIUI_QelHamburger::reInit() {
    // The feed hint's next turn would otherwise point at the next customer while the child builds.
    stopTimer(kFeedHint);
    stopTimer(kMenuHint);
    hand_->stopActions();
    hand_->setVisible(false);
    // Clearing greetingShown_ lets the lion greet the next customer as well.
    greetingShown_ = grabbed_ = false;
    topping_ = bunKind_ = buildStep_ = 0;
    stage_ = Stage::Building;
    orderShown_.fill(false);
    feedHintOn_ = menuHintOn_ = true;
    if (orderBoard_) orderBoard_->removeFromParent();
    orderBoard_ = nullptr;
    // Each sprite is held by its parent and by its list, so it is taken off the screen before the
    // list lets go of it.
    for (auto* list : {&layers_, &orderIcons_, &board1Items_, &board2Items_}) {
        for (const auto& item : *list) item->removeFromParent();
        list->clear();
    }
    if (customer_) customer_->removeFromParent();
    customer_ = nullptr;
    role_ = -1;
    // The next round starts from a new action, not inside the sequence that called reInit.
    run(sequence(wait(0), call([this] { startGame(); })));
}

void VXCVIUI_QelHamburger::gameOver() {
    kFiles.play(kAllServed);
    gameCompleted();
}

}  // namespace game
