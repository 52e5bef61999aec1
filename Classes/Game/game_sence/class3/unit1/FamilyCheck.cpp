// OK: the narrator checks each place, and when all are right the family cheers and leaves.
#include "Game/game_sence/class3/unit1/FamilyStage.h"
#include "Game/game_sence/class3/unit1/QelFamilyFiles.h"
#include "Game/game_sence/class3/unit1/VXCIIIUI_QelFamily.h"

namespace game {

using namespace qelFamily;

// ---- OK and the check ----

void VXCIIIUI_QelFamily::menuOKBtnCallback() {
    // okEnabled_ falls with the first press, so a second one cannot start another check.
    if (!okEnabled_ || step_ != Step::Dragging) return;
    kButtonFiles.play(kOk);
    okButton_->setNormalLook(Sprite::fromFrame(kOkDown));
    okButton_->setEnabled(false);
    okEnabled_ = false;
    // Leaving Dragging locks the box for the length of the check, since the touch handlers test
    // this step.
    step_ = Step::Checking;
    clearGuide();
    isAllSuccess_ = true;
    checkIndex_ = 0;
    sound(kPhotoUp);
    // The photo comes down into view for comparison, to 800 in a window 1000 high, and the check
    // starts when it has settled.
    const Vec2 up{p2_.x, 0.8f * windowSize().height};
    photo_->run(sequence(moveTo(distance(photo_->position(), up) / 1000, up), jumpBy(0.5f, {0, 20}, 50, 1),
                         call([this] { checkNext(); })));
}

// Walks checks_ one place at a time, each step started by the end of the one before. A right place
// is erased, so the index already points to the next; a wrong one stays and the index moves on.
// With A wrong, B right and C wrong, A and C remain, and the next press of OK checks just these
// two.
void VXCIIIUI_QelFamily::checkNext() {
    if (checkIndex_ >= checks_.size()) return checkEnded();
    Place& place = *checks_[checkIndex_];
    place.right ? checkRight(place) : checkWrong(place);
}

void VXCIIIUI_QelFamily::checkRight(Place& place) {
    MenuItem& item = *place.item;
    h45_QNRole& role = *roleOf(&item);
    sound(kRight);
    item.run(sequence(scaleTo(0.2f, 1.4f), scaleTo(0.2f, 1), scaleTo(0.2f, 0.65f), scaleTo(0.2f, 1)));
    // The steps hang on clip lengths: the board and the member's line come first, and the laugh,
    // the tick and the next place follow when that line has been played.
    runAfter(0.1f, [this, &item, &role, &place] {
        showBoard(role, item.position());
        sound(role.m_SoundWord2);
        // The praise is timed from the start of the line, not from its end, so it can fall into
        // the check of a later place.
        runAfter(5, [this] { sound(kPraises[rng::draw() % 2 == 0 ? 0 : 1]); });
        runAfter(family_.playTime(role.m_SoundWord2), [this, &item, &role, &place] {
            if (board_) board_->removeFromParent();
            board_ = nullptr;
            Node* figure = item.child<Node>(kFigureTag);
            sound(kLaugh);
            if (figure)
                playTimes(*figure, role.m_AnimationHappy, 2,
                          [this, figure, &role] { playForever(*figure, role.m_AnimationWait); });
            // The tick is kept under its item. gamePlayerStartProcess_MatchSuccess reads it to
            // protect the member from being pushed out, and gameStart_RolesLeave takes it away.
            ticks_[&item] =
                gameLayer_->add(Sprite::fromFrame(kTick),
                                {.at = centred(role.m_PhotoPos - Vec2{0, 65}), .z = 6, .anchor = {0.5f, 0}});
            // The erase has to come before checkNext, which relies on the index now meaning the
            // following place.
            std::erase(checks_, &place);
            runAfter(0.5f, [this] { checkNext(); });
        });
    });
}

void VXCIIIUI_QelFamily::checkWrong(Place& place) {
    isAllSuccess_ = false;
    MenuItem& item = *place.item;
    h45_QNRole& role = *roleOf(&item);
    runAfter(0.1f, [this, &item, &role, &place] {
        item.add(Sprite::fromFrame(kCross),
                 {.at = {kFigure.width / 2, 0}, .z = 2, .tag = kCrossTag, .anchor = {0.5f, 0}});
        sound(kWrong);
        Node* figure = item.child<Node>(kFigureTag);
        // Empties the place and flies the member home, where it can be dragged again once the step
        // is back at Dragging. The next place is checked 0.2 seconds after the landing, so two
        // wrong members never fly at once.
        const auto sendBack = [this, &item, &role, &place, figure] {
            item.removeChild(kCrossTag);
            place.mark->setVisible(true);
            place.item = nullptr;
            place.right = false;
            const float seconds = distance(item.position(), role.m_BoxPos) / 1350;
            sendToBox(item, 1350, call([this, figure, &role] {
                          if (figure) playForever(*figure, role.m_AnimationWait);
                          ++checkIndex_;
                          runAfter(0.2f, [this] { checkNext(); });
                      }));
            if (!timerArmed_) armGuide(seconds + 3);
        };
        // Without a figure there is no anger to play, but sendBack must still run, or the chain of
        // checks would stop here.
        if (figure)
            playTimes(*figure, role.m_AnimationAnger, 2, sendBack);
        else
            sendBack();
    });
}

void VXCIIIUI_QelFamily::checkEnded() {
    okButton_->setVisible(false);
    sound(kPhotoOut);
    const bool allRight = isAllSuccess_;
    if (allRight) {
        cancelGuide();
        // From here grade_ already names the next picture, though the present family is still on
        // screen.
        ++grade_;
        step_ = Step::Leaving;
    }
    // Dragging opens again when the photo is back up at p2_, not at the moment the last member
    // lands.
    photo_->run(sequence(moveTo(distance(photo_->position(), p2_) / 1300, p2_), call([this, allRight] {
                             if (allRight) return effectBeforLeave();
                             step_ = Step::Dragging;
                         })));
}

// ---- Celebration and leaving ----

void VXCIIIUI_QelFamily::effectBeforLeave() {
    gameLayer_->add(Particles::once(kFiles.picture(kFlowers)),
                    {.at = gameLayer_->middle(), .z = 24, .scale = 3});
    step_ = Step::Celebrating;
    runAfter(1.3f, [this] { gameStart_RolesLeave(side_ == 1); });
}

void VXCIIIUI_QelFamily::gameStart_RolesLeave(bool sliding) {
    step_ = Step::Leaving;
    for (const auto& [item, role] : itemRoles_) {
        // Figures left in the box do not take part and must not be counted by
        // clearnAndStartNextGrade.
        if (role->m_State != h45_QNRole::kStanding && role->m_State != h45_QNRole::kPlaced) continue;
        if (const auto tick = ticks_.find(item.get()); tick != ticks_.end()) {
            tick->second->removeFromParent();
            ticks_.erase(tick);
        }
        const Vec2 from = item->position();
        // Each member leaves by the nearer side: in a window 2000 wide one at x 900 goes left to
        // -184.5, one at 1100 goes right to 2184.5.
        const Vec2 to = from.x < windowSize().width / 2 ? offLeft(from.y) : offRight(from.y);
        Action away = hops(from, to, [this] { sound(kHop); });
        if (sliding) {
            // The wobble runs beside the slide under its own tag. It ends when
            // clearnAndStartNextGrade stops the item's actions.
            item->run(wobble(), kWobbleTag);
            away = moveTo(distance(from, to) / 1000, to);
        }
        item->run(sequence(std::move(away),
                           call([this](Node& node) { clearnAndStartNextGrade(*node.as<MenuItem>()); })));
    }
}

// Each member that is off screen counts itself out; all run on the engine's thread, one after another.
void VXCIIIUI_QelFamily::clearnAndStartNextGrade(MenuItem& item) {
    item.stopActions();
    // memberItems_ still counts the figures that gameStart_LackRoles took off the layer, and the
    // members placed from the box make up for them: three standing and two placed fill a count of
    // five. gameStart is put off with runAfter so that it does not run inside this item's own
    // action.
    if (++leaveCount_ == int(memberItems_.size())) runAfter(0, [this] { gameStart(); });
}

}  // namespace game
