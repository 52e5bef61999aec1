// The juice bar's hints.
#include "Game/game_sence/class2/unit1/VXCIIUI_QelColorfulJuice.h"

namespace game {

using namespace stagecraft;
using namespace qelColorfulJuice;

namespace {

// Counted in calls of checkStateIdle.
constexpr int kIdleSeconds = 15;

}  // namespace

void VXCIIUI_QelColorfulJuice::postNotifyMSG(Message message) {
    debugLog("postNotifyMSG msg:{}", int(message));
    // Relies on the order of the enum: messages from m_MSG_UN_CHOOSE_JUICE on hide a hint and
    // always pass. The earlier ones show a hint, and pass only while they are in dueHints_, which
    // gives each up as it is shown.
    const bool hides = message >= m_MSG_UN_CHOOSE_JUICE;
    if (hides || dueHints_.erase(message)) handerNotify(message);
}

void VXCIIUI_QelColorfulJuice::handerNotify(Message message) {
    if (message == m_MSG_MAKE_JUICE) return showTurning();
    if (message == m_MSG_UN_MAKE_JUICE) {
        handleHand_->stopActions();
        handleHand_->setVisible(false);
        return;
    }
    // Hiding messages end here, since none of the branches below matches them.
    hand_->stopActions();
    hand_->setOpacity(0);
    if (message == m_MSG_CHOOSE_JUICE) {
        hand_->setPosition(centred({505, 854}));
        hand_->run(sequence(fadeIn(0.2f), forever(swell(0.5f, 1.1f))));
    } else if (message == m_MSG_ADD_GOODS) {
        showDrag({1588, 1094}, {1588, 1190}, {842, 1366}, {842, 1234});
    } else if (message == m_MSG_ADD_STICK) {
        kFiles.play(kStrawHint);
        showDrag({1462, 942}, {1462, 1086}, {736, 1058}, {736, 900});
    }
}

void VXCIIUI_QelColorfulJuice::showDrag(Vec2 from, Vec2 lifted, Vec2 over, Vec2 into) {
    // One round lasts 7.5 seconds. The hand is faded out before it jumps back to the start, so the
    // jump is not seen.
    hand_->run(forever(sequence(place(centred(from)), spawn(moveTo(0.5f, centred(lifted)), fadeIn(0.3f)),
                                wait(0.5f), moveTo(2, centred(over)), wait(2),
                                spawn(moveTo(0.5f, centred(into)), fadeOut(0.5f)), wait(2))));
}

// The hand turns against the handle that carries it, and so stays upright.
void VXCIIUI_QelColorfulJuice::showTurning() {
    squeezeJuicer();
    handle_->setRotation(0);
    // These 0.8 seconds match the hand's two waits of 0.4, so both start turning together and
    // cancel out over the same 2 seconds.
    handle_->run(sequence(wait(0.8f), rotateBy(2, 360)));
    handleHand_->stopActions();
    handleHand_->setRotation(0);
    handleHand_->run(sequence(wait(0.4f), show(), wait(0.4f), rotateBy(2, -360), forever(swell(0.5f, 1.1f))));
}

void VXCIIUI_QelColorfulJuice::checkStateIdle() {
    if (++idleSeconds_ < kIdleSeconds) return;
    idleSeconds_ = 0;
    switch (step_) {
        case Step::Choose:
            return repeatHint(m_MSG_CHOOSE_JUICE);
        case Step::Make:
            updateJuicerFace(JUICER_FACE_TYPE::Idle);
            return repeatHint(goodsAdded_ == 0 ? m_MSG_ADD_GOODS : m_MSG_MAKE_JUICE);
        case Step::Drink:
            // With a straw in the glass the circle blinks instead of the hand showing a drag.
            return straw_ ? stickCicleAnim() : repeatHint(m_MSG_ADD_STICK);
    }
}

void VXCIIUI_QelColorfulJuice::repeatHint(Message message) {
    // Must come before the post, which drops a showing message that is not due.
    dueHints_.insert(message);
    postNotifyMSG(message);
}

}  // namespace game
