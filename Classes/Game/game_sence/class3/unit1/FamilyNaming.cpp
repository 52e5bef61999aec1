// The family is named and photographed: in grade 0 where it stands, in later grades as it comes in.
#include "Game/game_sence/class3/unit1/FamilyStage.h"
#include "Game/game_sence/class3/unit1/QelFamilyFiles.h"
#include "Game/game_sence/class3/unit1/VXCIIIUI_QelFamily.h"

namespace game {

using namespace qelFamily;

// ---- Grade 0: the introduction ----

void VXCIIIUI_QelFamily::gameStartAnimation() {
    // When valInit fails nothing is built and no timer is started, so the introduction does not
    // begin.
    if (!valInit()) return;
    const auto& photo = family_.m_CurGradeAllPhotoRolesID;
    for (size_t i = 0; i < photo.size(); ++i) {
        h45_QNRole& role = *family_.role(photo[i]);
        gameLayer_->add(Sprite::fromFrame(kStool),
                        {.at = centred(role.m_PhotoPos + Vec2{0, 60}), .z = 1, .anchor = {0.5f, 1}});
        // The narrator plays this role himself. His stool is set out here, but he gets no item and
        // walks to his place in meWalksToHisPlace.
        if (role.m_ID == h45_QNGame::kMe) continue;
        memberItems_.push_back(figureItem(role, centred(role.m_PhotoPos), 4));
    }
    narrator_->setPosition(narratorRight());
    narrator_->setVisible(false);
    runAfter(0.8f, [this] { loadWait(); });
}

void VXCIIIUI_QelFamily::loadWait() {
    narrator_->setVisible(true);
    if (const h45_QNRole* me = family_.role(h45_QNGame::kMe)) playForever(*narrator_, me->m_AnimationSpeak);
    sound(kLook);
    // The naming waits for the opening line to end, so the two do not speak over each other.
    runAfter(family_.playTime(kLook), [this] { gamePlayerStartProcess_Introduce(0); });
}

// Keeps a single board: the old one goes before the new one is made. It grows from nothing above
// the head, with its centre at 319 + half its height + 35 over the item's position, which is 454
// for a board 200 high.
Ref<Sprite> VXCIIIUI_QelFamily::showBoard(const h45_QNRole& role, Vec2 itemAt) {
    if (board_) board_->removeFromParent();
    board_ = Sprite::fromFrame(role.m_WordBoard);
    board_->add(Sprite::fromFrame(role.m_WordImg), {.at = board_->middle()});
    gameLayer_->add(board_,
                    {.at = itemAt + Vec2{0, kFigure.height + board_->height() / 2 + 35}, .z = 8, .scale = 0});
    board_->run(sequence(scaleTo(0.2f, 1), wait(0.05f)));
    return board_;
}

// Names one member per call and calls itself for the next. Past the last member the narrator walks
// to his own place, which leads to the photo.
void VXCIIIUI_QelFamily::gamePlayerStartProcess_Introduce(size_t index) {
    if (grade_ != 0) return introduceLater(index);
    removeBubble();
    if (index >= memberItems_.size()) return meWalksToHisPlace();
    MenuItem& item = *memberItems_[index];
    const h45_QNRole& role = *roleOf(&item);
    showBoard(role, item.position());
    sound(role.m_SoundWord);
    const float saying = family_.playTime(role.m_SoundWord);
    // The bubble and the longer line follow the word. With a word of 1.5 seconds they come at 1.5
    // and the next member at 3.5.
    runAfter(saying, [this, &role] {
        dialogView({.frameName = role.m_Img, .z = 8, .rightEdge = 1});
        sound(role.m_SoundWord3);
    });
    runAfter(2 + saying, [this, index] { gamePlayerStartProcess_Introduce(index + 1); });
}

void VXCIIIUI_QelFamily::meWalksToHisPlace() {
    if (board_) board_->removeFromParent();
    board_ = nullptr;
    const h45_QNRole* me = family_.role(h45_QNGame::kMe);
    // Without his role the narrator has no place in the photo, so he comes back to where he stood
    // and the photo is still taken.
    const Vec2 place = me ? centred(me->m_PhotoPos) : narratorRight();
    narrator_->stopActions();
    if (me) playForever(*narrator_, me->m_AnimationWait);
    // He leaves at the right, changes to the height of his place while out of sight, and walks in
    // from there. The photo is taken 0.3 seconds after he stops.
    narrator_->run(sequence(moveTo(0.75f, offRight(25)), moveTo(0.1f, offRight(place.y)),
                            call([this] { sound(kWalk); }), moveTo(1, place), wait(0.3f),
                            call([this] { testCaram(); })));
}

// ---- Coming in, being named, the photo ----

void VXCIIIUI_QelFamily::gameStart_RolesEnter(bool rolling) {
    step_ = Step::Entering;
    const auto& photo = family_.m_CurGradeAllPhotoRolesID;
    const size_t n = photo.size();
    float last = 0;
    for (size_t i = 0; i < n; ++i) {
        h45_QNRole& role = *family_.role(photo[i]);
        gameLayer_->add(Sprite::fromFrame(kStool),
                        {.at = centred(role.m_PhotoPos + Vec2{0, 60}), .z = 1, .anchor = {0.5f, 1}});
        // The first half comes from the left and the rest from the right. Of five members two come
        // from the left with delays 0 and 0.25, and three from the right with 0, 0.25 and 0.5.
        const bool fromLeft = i < n / 2;
        const Vec2 to = centred(role.m_PhotoPos);
        const Vec2 from = fromLeft ? offLeft(to.y) : Vec2{windowSize().width + 174.5f, to.y};
        const auto item = figureItem(role, from, 4);
        memberItems_.push_back(item);
        const float delay = 0.25f * float(fromLeft ? i : i - n / 2), travel = distance(from, to) / 1000;
        // The latest of all delays plus travel times, at 1000 a second. The naming starts half a
        // second after it, and not after the last member in the list, who may have a shorter way.
        last = std::max(last, delay + travel);
        if (!rolling) {
            item->run(sequence(wait(delay), hops(from, to, [this] { sound(kHop); })));
            continue;
        }
        // The rolling sound stops when this member arrives.
        const auto rollingSound = std::make_shared<audio::EffectId>();
        // The sound's id is not known until the first call runs, and the second call needs it to
        // stop that same sound. Both therefore share one id on the heap, which lives as long as
        // either of them.
        item->run(sequence(wait(delay), call([rollingSound](Node& node) {
                               *rollingSound = kFiles.play(kRoll);
                               node.run(wobble(), kWobbleTag);
                           }),
                           moveTo(travel, to), call([rollingSound](Node& node) {
                               node.stopAction(kWobbleTag);
                               node.setRotation(1);
                               audio::stopEffect(*rollingSound);
                           })));
    }
    runAfter(last + 0.5f, [this] { introduceLater(0); });
}

// The naming in later grades: just the board and the word, 0.8 seconds apart, without the bubble
// of grade 0. The last board is taken down before the photo.
void VXCIIIUI_QelFamily::introduceLater(size_t index) {
    if (index >= memberItems_.size()) {
        if (board_) board_->removeFromParent();
        board_ = nullptr;
        return gameStart_NeedPhotograph();
    }
    MenuItem& item = *memberItems_[index];
    const h45_QNRole& role = *roleOf(&item);
    showBoard(role, item.position());
    sound(role.m_SoundWord);
    runAfter(0.8f + family_.playTime(role.m_SoundWord), [this, index] { introduceLater(index + 1); });
}

void VXCIIIUI_QelFamily::gameStart_NeedPhotograph() {
    step_ = Step::Photo;
    testCaram();
}

void VXCIIIUI_QelFamily::testCaram() {
    lens_->setVisible(true);
    flash_ = gameLayer_->add(
        make<Sprite>(), {.at = {windowSize().width / 2, 350 + windowSize().height / 2}, .z = 8, .scale = 4});
    sound(kFlashSound);
    std::vector<Action> steps;
    // If the pack has no flash, the list holds startPhoto alone, so the game goes on without the
    // effect.
    if (auto flash = packs().getSequence(kFlash)) steps.push_back(*flash);
    steps.push_back(call([this] { startPhoto(); }));
    flash_->run(sequence(std::move(steps)));
}

void VXCIIIUI_QelFamily::startPhoto() {
    // In later grades the narrator is no part of the family and must not be in the picture. In
    // grade 0 he has just walked to his place in it.
    if (grade_ != 0) narrator_->setVisible(false);
    // The flash, the last photo and the lens must all be gone before Photograph runs, or they
    // would be on the scene it is given.
    if (flash_) flash_->removeFromParent();
    flash_ = nullptr;
    if (photo_) photo_->removeFromParent();
    lens_->setVisible(false);
    photo_ = add(camera_->Photograph(*this, *lens_), {.at = windowCentre(), .z = 7, .anchor = {0.5f, 0.5f}});
    const float ph = photo_->height();
    // The photo's resting points: p0_ below the window, p1_ above it and p2_ at the upper left.
    // With a window 1000 high and a photo of 600 their heights are -300, 1600 and 1120; the last
    // clears the top edge by 15 for a photo shown at 0.35 of its size.
    p0_ = {windowSize().width / 2, -ph / 2};
    p1_ = {windowSize().width / 2, windowSize().height + ph};
    p2_ = {windowSize().width / 4 - 150, windowSize().height + 0.35f * ph / 2 + 15};
    runAfter(2, [this] { grade_ == 0 ? gameStart() : gameStart_LackRoles(); });
}

// Turns the full family into the puzzle: each missing member's figure is taken off and a mark
// stands in its place. The photo then leaves upwards and meSpeak goes on.
void VXCIIIUI_QelFamily::gameStart_LackRoles() {
    for (const std::string& id : family_.m_CurGradeScreenLackRolesID) {
        h45_QNRole* member = family_.role(id);
        const auto mark = gameLayer_->add(Sprite::fromFrame(kEmptyPlace),
                                          {.at = centred(member->m_PhotoPos), .z = 1, .anchor = {0.5f, 0}});
        places_.push_back({mark, member});
        const auto entry =
            std::ranges::find(itemRoles_, member, &std::pair<Ref<MenuItem>, h45_QNRole*>::second);
        // A member without an item still gets its mark and its place; there is just no figure to
        // remove.
        if (entry == itemRoles_.end()) continue;
        entry->first->removeFromParent();
        itemRoles_.erase(entry);
    }
    // checks_ holds pointers into places_, so it is filled after places_ is complete. A push_back
    // into places_ later could move the elements and leave these pointers dangling.
    for (Place& place : places_) checks_.push_back(&place);
    story_ = Story::Missing;
    photo_->run(sequence(wait(0.5f), call([this] { sound(kPhotoOut); }), moveTo(0.75f, p1_),
                         call([this] { meSpeak(); })));
}

void VXCIIIUI_QelFamily::dialogView(const QNDialogInfo& info) {
    removeBubble();
    bubble_ = Sprite::fromFrame(info.frameName);
    bubble_->setAnchor({0.5f, 0});
    // The bubble stands over the narrator's head and is pushed back inside the layer. On a layer
    // 2000 wide a bubble of 400 over x 1900 would reach 2100, so it moves to 1800. The right edge
    // is tested if the caller asks for it.
    Vec2 at = narrator_->position() + Vec2{0, kFigure.height + 10};
    const float half = bubble_->width() / 2, right = gameLayer_->width();
    if (info.rightEdge && at.x + half > right)
        at.x = right - half;
    else if (at.x - half < 0)
        at.x = half;
    if (std::ranges::find(kFramedBubbles, info.frameName) != std::end(kFramedBubbles)) {
        // A framed bubble shifts left after the edges were tested, so this 300 is not corrected
        // again. The frame goes behind the picture with z -1.
        at.x -= 300;
        bubble_->add(Sprite::fromFile(kBubbleFrame), {.at = bubble_->middle(), .z = -1, .scale = 1.3f});
    }
    gameLayer_->add(bubble_, {.at = at, .z = info.z});
}

void VXCIIIUI_QelFamily::removeBubble() {
    if (bubble_) bubble_->removeFromParent();
    bubble_ = nullptr;
}

}  // namespace game
