// The rope that changes the wall, and the guides to the rope and to the first drag.
#include "Game/game_sence/class3/unit1/FamilyStage.h"
#include "Game/game_sence/class3/unit1/QelFamilyFiles.h"
#include "Game/game_sence/class3/unit1/VXCIIIUI_QelFamily.h"

namespace game {

using namespace qelFamily;

// ---- The rope and the wall ----

void VXCIIIUI_QelFamily::pullDown2() {
    narrator_->stopActions();
    removeBubble();
    // From here the rope answers to touch: menuXialaCallback and the pull in onTouchMoved both
    // test this flag.
    ropeReady_ = true;
    clearGuide();
    if (!guider_) return;
    // The target is added once under its tag and used again in later grades.
    if (!guider_->IsExist(kRopeGuide)) {
        auto info = h45_QNGuiderSystem::getCurBasicInfoCopy();
        info->effect = h45_QNGuider_Info::kOnlyMove;
        info->mode = h45_QNGuider_Info::kTopToBottom;
        info->startSide = h45_QNGuider_Info::kAbove;
        guider_->AddTarget(kRopeGuide, rope_, std::move(info));
    }
    // The first time the guide shows at once. Later it goes through the timer with no delay, so
    // guiderStart can still refuse it.
    if (firstGuidePending_) {
        firstGuidePending_ = false;
        guider_->NextByTag(kRopeGuide);
    } else if (!timerArmed_) {
        armGuide(0);
    }
}

// A press records where the rope and the finger are. The next call with another touch state is the
// release, which lets the rope spring back and changes the wall.
void VXCIIIUI_QelFamily::menuXialaCallback() {
    if (!ropeReady_) return;
    if (ropeMenu_->touchState() == h45_QNDownMenu::TouchState::Began) {
        clearGuide();
        pullDistance_ = 0;
        ropeAt_ = rope_->position();
        ropeTouchAt_ = ropeMenu_->getCurTouchPos();
        return;
    }
    if (ropeTouchAt_.y <= 0 || ropeAt_.y <= 0) return;
    // However short the pull, a release changes the wall.
    ropeReady_ = false;
    rope_->run(sequence(moveTo(0.2f, ropeAt_), call([this] { changeBackground(); })));
    // A pull shorter than 15 has made no sound in onTouchMoved, so it is made up for here.
    if (!ropeSoundPlayed_) {
        ropeSoundPlayed_ = true;
        sound(kRopePull);
    }
}

void VXCIIIUI_QelFamily::changeBackground() {
    clearGuide();
    removeBubble();
    // The four walls come round in turn: grade 5 gives 5 % 4 = 1, the pyramid wall with its sound.
    const std::string frame = kWalls[grade_ % 4];
    if (frame == kPyramidWall) sound(kPyramid);
    const auto wall = Sprite::fromFrame(frame);
    // With a wall already up, the new one starts above the window and drops by its own height
    // while the old one falls away below. Both move at 1300 a second, so they go down together,
    // and the old one removes itself at the end.
    if (wall_) {
        add(wall, {.at = fit(1024, windowSize().height + wall->height(), Pin::Top),
                   .z = 3,
                   .scale = 4,
                   .anchor = {0.5f, 1}});
        const float drop = wall->height();
        wall->run(sequence(moveBy(drop / 1300, {0, -drop}), call([this] {
                               ropeReady_ = false;
                               pullDistance_ = 0;
                           })));
        const float oldDrop = wall_->height();
        wall_->run(sequence(moveBy(oldDrop / 1300, {0, -oldDrop}), removeSelf()));
    } else {
        add(wall, {.at = fit(1024, windowSize().height, Pin::Top), .z = 3, .scale = 4, .anchor = {0.5f, 1}});
    }
    wall_ = wall;
    // Later grades bring the family in after a fixed 2.8 seconds, not on a signal from the falling
    // wall.
    if (grade_ != 0) runAfter(2.8f, [this] { gameStart_RolesEnter(side_ == 1); });
}

// ---- Guides ----

void VXCIIIUI_QelFamily::armGuide(float seconds) {
    // This flag tells the other methods that a guide is pending. Most of them test it first, so
    // they do not push back a timer that is already running.
    timerArmed_ = true;
    startTimerOnce(kGuideTimer, seconds, [this] { guiderStart(); });
}

void VXCIIIUI_QelFamily::cancelGuide() {
    if (!timerArmed_) return;
    stopTimer(kGuideTimer);
    timerArmed_ = false;
}

void VXCIIIUI_QelFamily::clearGuide() {
    if (guider_) guider_->Clearn();
}

void VXCIIIUI_QelFamily::guiderStart() {
    // No guide comes while another is at work, while the rope is being pulled, after a member has
    // been picked up, or once the drag guide has been shown.
    if (!guider_ || !guidesAllowed_ || guider_->IsWorking() || pullDistance_ != 0 || dragGuideShown_) return;
    timerArmed_ = false;
    if (step_ == Step::Rope) {
        ropeReady_ ? guider_->NextByTag(kRopeGuide) : clearGuide();
    } else if (step_ == Step::Dragging) {
        guider_->NextByTag(kDragGuide);
        dragGuideShown_ = true;
    } else {
        // The step has nothing to point at, as when checkWrong armed the timer during a check, so
        // it tries again in five seconds.
        armGuide(5);
    }
}

}  // namespace game
