// The box: the missing members are dragged from it into their places.
#include "Game/game_sence/class3/unit1/FamilyStage.h"
#include "Game/game_sence/class3/unit1/QelFamilyFiles.h"
#include "Game/game_sence/class3/unit1/VXCIIIUI_QelFamily.h"

namespace game {

using namespace qelFamily;

// ---- The box, dragging and dropping ----

void VXCIIIUI_QelFamily::gamePlayerStartProcess() {
    narrator_->stopActions();
    narrator_->setVisible(false);
    removeBubble();
    step_ = Step::Dragging;
    const auto& box = family_.m_CurGradeBoxRoleID;
    const int n = int(box.size());
    // A box of four or more members gets the big picture, a smaller one the small picture.
    const auto boxPicture =
        gameLayer_->add(Sprite::fromFrame(n >= 4 ? kBigBox : kSmallBox),
                        {.at = {gameLayer_->width() / 2, 30}, .z = 1, .anchor = {0.5f, 0}});
    const float w = boxPicture->width();
    // The picture is narrowed by 60, but w keeps the old width for the row below. In the row w
    // cancels out: with three members of width 349 the centres fall at the box's x - 349, x and x
    // + 349.
    boxPicture->setSize({w - 60, boxPicture->height()});
    for (int i = 0; i < n; ++i) {
        // m_BoxPos is the member's home for the whole round. sendToBox flies it back here, and
        // gamePlayerStartProcess_MatchError times its guide by the distance to it.
        h45_QNRole& role = *family_.role(box[i]);
        role.m_BoxPos = {boxPicture->x() - w / 2 + (w - kFigure.width * float(n)) / 2 + kFigure.width / 2 +
                             kFigure.width * float(i),
                         105};
        figureItem(role, role.m_BoxPos, 5);
    }
    if (!timerArmed_) armGuide(5);
    // The drag guide is registered once under its tag. It leads from the box figure of the first
    // empty place's member to that place, so it needs at least one place and must come after the
    // loop that makes the figures.
    if (guider_ && !guider_->IsExist(kDragGuide) && !places_.empty()) {
        const Place& first = places_.front();
        const auto entry =
            std::ranges::find(itemRoles_, first.member, &std::pair<Ref<MenuItem>, h45_QNRole*>::second);
        if (entry == itemRoles_.end()) return;
        auto info = h45_QNGuiderSystem::getCurBasicInfoCopy();
        info->effect = h45_QNGuider_Info::kMoveByLine;
        info->mode = h45_QNGuider_Info::kCurved;
        info->startSide = h45_QNGuider_Info::kAbove;
        info->secondNode = first.mark;
        info->destination = centred(first.member->m_PhotoPos);
        guider_->AddTarget(kDragGuide, entry->first, std::move(info));
    }
}

// Runs for the press and again for later touch states. A press picks the member up, and any other
// state counts as letting go and ends in dropCurrent.
void VXCIIIUI_QelFamily::menuRoleTouchCallback(MenuItem* item) {
    if (step_ != Step::Dragging) return;
    if (boxMenu_->touchState() != h45_QNDownMenu::TouchState::Began) return dropCurrent();
    clearGuide();
    current_ = item;
    cancelGuide();
    // While this is false guiderStart returns at once, so a child who has taken hold of a member
    // is not shown how to do it.
    guidesAllowed_ = false;
    item->setZ(item->z() + 25);
    // Dropped is the default, and Ready is given just to a member that rests in the box. One still
    // flying home or already placed therefore cannot be dragged.
    dragState_ = Drag::Dropped;
    const h45_QNRole* role = roleOf(item);
    if (role && !role->m_IsMoving && role->m_State == h45_QNRole::kInBox) {
        sound(role->m_SoundWord);
        dragState_ = Drag::Ready;
    }
}

bool VXCIIIUI_QelFamily::onTouchBegan(const Touch& touch) {
    clearGuide();
    // Ready comes from menuRoleTouchCallback, so the drag starts here if the item has already seen
    // the press. The offset taken now turns each later finger position into a position for the
    // item, and the finger's id keeps other fingers out.
    if (step_ == Step::Dragging && dragState_ == Drag::Ready && current_) {
        dragOffset_.UpdatePosInfo(current_->position(), touch.position);
        dragState_ = Drag::Dragging;
        dragFinger_ = touch.id;
    }
    return true;
}

// Only the finger on the rope pulls it.
void VXCIIIUI_QelFamily::onTouchMoved(const Touch& touch) {
    if (ropeReady_ && ropeMenu_->touchState() == h45_QNDownMenu::TouchState::Moved &&
        ropeMenu_->holds(touch)) {
        // y falls as the finger goes down: from 600 to 580 gives a pull of 20, which passes 15 and
        // sounds the rope once. A finger above its starting point leaves the last distance as it
        // was.
        if (touch.position.y <= ropeTouchAt_.y) pullDistance_ = ropeTouchAt_.y - touch.position.y;
        if (pullDistance_ >= 15 && !ropeSoundPlayed_) {
            ropeSoundPlayed_ = true;
            sound(kRopePull);
        }
    }
    // Another finger on the layer does not take the member along.
    if (dragState_ != Drag::Dragging || !current_ || touch.id != dragFinger_) return;
    current_->setPosition(dragOffset_.Convert2TargetPos(touch.position));
    cancelGuide();
}

void VXCIIIUI_QelFamily::onTouchEnded(const Touch&) {
    // The five seconds of idleness start anew when no guide is showing and no timer is running.
    if (guider_ && !guider_->IsWorking() && !timerArmed_) armGuide(5);
}

// A lost touch is a drop that misses, and a pull of the rope that never was: the rope waits, and its guide
// may come again.
void VXCIIIUI_QelFamily::onTouchCancelled(const Touch& touch) {
    if (ropeReady_) {
        pullDistance_ = 0;
        // Cancelling first clears timerArmed_, which onTouchEnded tests, so the guide gets a fresh
        // five seconds. pullDistance_ must be zero as well, or guiderStart would hold the guide
        // back.
        cancelGuide();
        onTouchEnded(touch);
    }
    if (dragState_ == Drag::Dragging && touch.id != dragFinger_) return;
    // The item flies home before current_ is cleared below, because it is reached through
    // current_.
    if (dragState_ == Drag::Dragging && current_) gamePlayerStartProcess_MatchError(*current_);
    if (dragState_ == Drag::Dragging || dragState_ == Drag::Ready) dragState_ = Drag::Dropped;
    current_ = nullptr;
}

void VXCIIIUI_QelFamily::dropCurrent() {
    if (dragState_ == Drag::Dragging && current_) {
        // The first place whose mark matches takes the member, whoever it belongs to. Whether it
        // is the right one is noted now but shown at the check.
        const auto place = std::ranges::find_if(places_, [&](const Place& each) {
            return h45_QNUtil::IsMatchSuccessByNode(*current_, *each.mark);
        });
        place == places_.end() ? gamePlayerStartProcess_MatchError(*current_)
                               : gamePlayerStartProcess_MatchSuccess(*place);
    }
    dragState_ = Drag::Dropped;
    current_ = nullptr;
}

void VXCIIIUI_QelFamily::gamePlayerStartProcess_MatchSuccess(Place& place) {
    MenuItem& item = *current_;
    h45_QNRole& dropped = *roleOf(&item);
    // Another member already stands here. If the check has ticked it, it stays and the newcomer
    // goes back to the box; otherwise it gives way and flies home itself.
    if (place.item && place.item != &item) {
        if (ticks_.contains(place.item.get())) return gamePlayerStartProcess_MatchError(item);
        MenuItem& occupant = *place.item;
        place.item = nullptr;
        place.right = false;
        sendToBox(occupant, 1500, call([] {}));
    }
    place.mark->setVisible(false);
    item.setZ(4);
    sound(kSnap);
    item.setPosition(centred(place.member->m_PhotoPos));
    place.item = &item;
    dropped.m_State = h45_QNRole::kPlaced;
    // A father dropped on the mother's place still snaps in, but right stays false and checkWrong
    // will send him back.
    place.right = dropped.m_ID == place.member->m_ID;

    // The OK button waits until no place is empty: with two of three filled the method ends here.
    if (!std::ranges::all_of(places_, [](const Place& each) { return bool(each.item); })) return;
    // The button is made once and kept. Later rounds just undo what menuOKBtnCallback did to its
    // look and its enabled state.
    if (!okButton_) {
        okButton_ = MenuItem::fromFrames(kOkUp, kOkDown, [this] { menuOKBtnCallback(); });
        okButton_->setAnchor({0.5f, 0});
        okButton_->setSize({317, 240});
        okButton_->setPosition({gameLayer_->width() - okButton_->width() / 2, gameLayer_->height() / 3});
        boxMenu_->add(okButton_, {.z = 6});
    }
    okButton_->setNormalLook(Sprite::fromFrame(kOkUp));
    okButton_->setEnabled(true);
    okButton_->setVisible(true);
    okEnabled_ = true;
    runAfter(1, [this] { sound(kButtonHint); });
}

// The common way home for a drop that misses, a drop on a ticked place and a lost touch. A place
// that still holds the item is emptied and its mark shown again.
void VXCIIIUI_QelFamily::gamePlayerStartProcess_MatchError(MenuItem& item) {
    if (Place* place = placeHolding(&item)) {
        place->mark->setVisible(true);
        place->item = nullptr;
        place->right = false;
    }
    // The guide comes three seconds after the landing: 750 away at 1500 a second is 0.5, so the
    // timer gets 3.5.
    const float seconds = distance(item.position(), roleOf(&item)->m_BoxPos) / 1500;
    sendToBox(item, 1500, call([] {}));
    if (!timerArmed_) armGuide(seconds + 3);
}

// Flies the item home at a constant speed. m_IsMoving stays true until it lands, which makes
// menuRoleTouchCallback refuse it on the way, and then runs after that flag is cleared. The action
// holds a reference to the role, so the role must outlive the flight.
void VXCIIIUI_QelFamily::sendToBox(MenuItem& item, float speed, Action then) {
    h45_QNRole& role = *roleOf(&item);
    role.m_State = h45_QNRole::kInBox;
    role.m_IsMoving = true;
    item.run(sequence(moveTo(distance(item.position(), role.m_BoxPos) / speed, role.m_BoxPos),
                      call([&role] { role.m_IsMoving = false; }), std::move(then)));
}

}  // namespace game
