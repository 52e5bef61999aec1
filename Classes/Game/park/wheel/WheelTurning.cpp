// Turning the wheel: a drag turns the backdrops and the cards, and on release the wheel springs back or
// steps by one card, whose legs then drop out.
#include "Game/park/wheel/ParkWheelFiles.h"
#include "Game/park/wheel/selectLayer.h"

namespace game {
namespace {

using namespace wheel;

constexpr float kSilentSpring = 50;
const std::string kLegsTimer = "legs out";

// A ring turns by one place. Towards the right card its first item leaves for the front of the spares, and
// the spares' last comes in at its end, a step beyond the ring's new last item; towards the left the mirror.
template <class T, class Leave, class Come>
void passAlong(std::vector<Ref<T>>& ring, std::vector<Ref<T>>& spares, bool towardsRight, float step,
               Leave leave, Come come) {
    if (!ring.empty()) {
        const Ref<T> leaving = towardsRight ? ring.front() : ring.back();
        spares.insert(towardsRight ? spares.begin() : spares.end(), leaving);
        leave(*leaving);
        ring.erase(towardsRight ? ring.begin() : ring.end() - 1);
    }
    if (spares.empty()) return;
    const Ref<T> coming = towardsRight ? spares.back() : spares.front();
    spares.erase(towardsRight ? spares.end() - 1 : spares.begin());
    const T* beside = ring.empty() ? nullptr : (towardsRight ? ring.back() : ring.front()).get();
    coming->setRotation(beside ? beside->rotation() + (towardsRight ? step : -step) : 0);
    come(coming);
    ring.insert(towardsRight ? ring.end() : ring.begin(), coming);
}

}  // namespace

bool selectLayer::onTouchBegan(const Touch& touch) {
    if (!touchAllowed_) return false;
    touchAllowed_ = false;
    stopTimer(kLegsTimer);
    begin_ = last_ = touch.position;
    backdropBegin_ = fanLayer_->rotation();
    cardBegin_ = tuLayer_->rotation();
    return true;
}

void selectLayer::onTouchMoved(const Touch& touch) {
    moveFunc(last_, touch.position);
    last_ = touch.position;
}

void selectLayer::onTouchEnded(const Touch& touch) {
    end_ = touch.position;
    endMoveFunc();
}

// The wheel goes back to where it was; the cards stay as the drag left them until the next one.
void selectLayer::onTouchCancelled(const Touch&) {
    touchAllowed_ = true;
    fanLayer_->setRotation(backdropBegin_);
    tuLayer_->setRotation(cardBegin_);
    shou_tui_action();
}

void selectLayer::moveFunc(Vec2 last, Vec2 now) {
    const float moved = along(now) - along(last);
    fanLayer_->setRotation(fanLayer_->rotation() + moved * backdropRate_);
    tuLayer_->setRotation(tuLayer_->rotation() + moved * cardRate_);
    poseCards(along(now) - along(begin_));
}

// The front card hands over to the neighbour that the drag brings in: it shrinks and lowers its sign (and
// draws its legs in) as the other grows and raises its own. The neighbour on the other side rests.
void selectLayer::poseCards(float d) {
    tuLayerBase* front = card(2);
    tuLayerBase* coming = card(d <= 0 ? 3 : 1);
    restCard(card(d <= 0 ? 1 : 3), false);
    const float way = std::abs(d);
    if (front) {
        front->face()->setScale(f_ - way * faceRate_);
        front->hands()->setPosition({224, tuLayerBase::kHandsUp.y - way * handsRate_});
        if (legsOut_) front->legs()->setPosition({224, way * legsRate_});
    }
    if (coming) {
        coming->face()->setScale(f_ / 2 + way * faceRate_);
        coming->hands()->setPosition({224, layout_.handsDown + way * handsRate_});
    }
}

void selectLayer::restCard(tuLayerBase* card, bool front) {
    if (!card) return;
    card->face()->setScale(front ? f_ : f_ / 2);
    card->hands()->setPosition(front ? tuLayerBase::kHandsUp : Vec2{224, layout_.handsDown});
}

void selectLayer::endMoveFunc() {
    const float drag = along(end_) - along(begin_);
    const float length = layout_.dragsAlongY ? h_ : w_;
    if (std::abs(drag) < length / 8) return springBack(std::abs(drag));
    step(drag < 0, std::abs(drag));
}

void selectLayer::springBack(float drag) {
    const float seconds = drag * secondsRate_;
    for (tuLayerBase* neighbour : {card(1), card(3)}) {
        if (!neighbour) continue;
        neighbour->face()->run(scaleTo(seconds, f_ / 2));
        neighbour->hands()->run(moveTo(seconds, {224, layout_.handsDown}));
    }
    if (tuLayerBase* front = card(2)) {
        front->face()->run(scaleTo(seconds, f_));
        front->hands()->run(moveTo(seconds, tuLayerBase::kHandsUp));
        if (legsOut_) front->legs()->run(moveTo(seconds, tuLayerBase::kLegsOut));
    }
    if (drag > kSilentSpring) toPlayEffect(kParkSounds.clip(kSpringSound));
    tuLayer_->run(rotateTo(seconds, cardBegin_));
    fanLayer_->run(sequence(rotateTo(seconds, backdropBegin_), call([this] {
                                shou_tui_action();
                                toOpenTouch();
                                gotoGame();
                            })));
}

// Brings the right neighbour (or the left) to the front. A release outside the window can make the drag
// longer than the window: the step then takes no time.
void selectLayer::step(bool towardsRight, float drag) {
    const float seconds = std::max(0.0f, (w_ - drag) * secondsRate_);
    const float sign = towardsRight ? -1 : 1;
    run(tintTo(seconds + 0.3f, colourOf(towardsRight ? 2 : 0)));
    if (tuLayerBase* front = card(2)) {
        front->face()->run(scaleTo(seconds, f_ / 2));
        front->hands()->run(moveTo(seconds, {224, layout_.handsDown}));
        if (legsOut_) front->legs()->run(moveTo(seconds, tuLayerBase::kLegsIn));
    }
    if (tuLayerBase* coming = card(towardsRight ? 3 : 1)) {
        coming->face()->run(scaleTo(seconds, f_));
        coming->hands()->run(moveTo(seconds, tuLayerBase::kHandsUp));
    }
    tuLayer_->run(rotateTo(seconds, cardBegin_ + sign * kCardStep));
    fanLayer_->run(
        sequence(rotateTo(seconds, backdropBegin_ + sign * kBackdropStep), call([this, towardsRight] {
                     towardsRight ? zuoHuaHuiShou() : youHuaHuiShou();
                     shou_tui_action();
                     toOpenTouch();
                     gotoGame();
                 })));
}

// Leaving backdrops are taken off the wheel, leaving cards hidden on it.
void selectLayer::turnRings(bool towardsRight) {
    passAlong(
        backdrops_, spareBackdrops_, towardsRight, kBackdropStep,
        [](Node& leaving) { leaving.removeFromParent(); },
        [this](const Ref<fanSpriteBase>& coming) { fanLayer_->add(coming); });
    passAlong(
        cards_, spareCards_, towardsRight, kCardStep, [](Node& leaving) { leaving.setVisible(false); },
        [](const Ref<tuLayerBase>& coming) { coming->setVisible(true); });
    saveOrder();
    legsOut_ = false;
}

// The new front card's legs drop out a moment after the wheel has settled, unless a touch comes first.
void selectLayer::shou_tui_action() {
    startTimerOnce(kLegsTimer, 0.4f, [this](float seconds) { shou_tui_action(seconds); });
}

void selectLayer::shou_tui_action(float) {
    tuLayerBase* front = frontCard();
    if (legsOut_ || !front) return;
    touchAllowed_ = false;
    front->face()->run(sequence(rotateTo(0.05f, 10), rotateTo(0.05f, -10), rotateTo(0.05f, 5),
                                rotateTo(0.05f, -5), rotateTo(0.05f, 2.5f), rotateTo(0.05f, 0)));
    front->legs()->run(sequence(toPlayParkEffect(kParkSounds.clip(kShakeSound)),
                                eased(ease::backOut, moveTo(0.3f, tuLayerBase::kLegsOut)), call([this] {
                                    enableTuiZaiWai();
                                    toOpenTouch();
                                })));
}

}  // namespace game
