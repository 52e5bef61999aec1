/*
 * Finishes the gift: the card lands on the lid, a stamp is chosen, the scene slides to the
 * recipient's room, and the box is opened there. After the stamp no more input is needed; each
 * method starts the next through an action's last call or a timer, up to clearAwayAndComplete. The
 * recipient number decides between an animal that gives thanks and the friend, for whom animal_ is
 * null from presentGiftToMaster on. The words come from namedToys_, filled while boxing, and are
 * used up here.
 */
#include "Game/game_sence/class4/unit2/VXCIVUI_QDToy.h"

#include "Game/game_sence/class4/unit2/GiftStage.h"

namespace game {

using namespace qdToy;

// ---- Stamp ----

void VXCIVUI_QDToy::showMaster() {
    kFiles.play(kCardOn);
    drag_->setVisible(false);
    drag_->removeAllChildren();
    drag_->setFrame(Ref<Frame>());
    // Starts off by (30, -40) so that the move by (-30, 40) lands the card exactly in its place.
    card_->setPosition(card_->position() + Vec2{30, -40});
    card_->setVisible(true);
    if (recipient_ != kPhotoFriend) card_->setOpacity(0);
    card_->run(sequence(
        moveBy(0.3f, {-30, 40}), wait(0.5f), call([this] {
            stamping_ = true;
            if (cameraMenu_) cameraMenu_->removeFromParent();
            // Cleared with the menu, because setCameraButton tests this pointer before using it.
            cameraMenu_ = nullptr;
            for (const auto& target : targets_)
                target->run(sequence(moveTo(0.5f, {target->x(), centred({0, 1772}).y}), removeSelf()));
            targets_.clear();
            // The stamps get tags 11 to 14 and come in one after another, after 0.7, 0.9, 1.1 and
            // 1.3 s; dropStamp relies on these tags.
            for (int i = 1; i <= 4; ++i) {
                const auto stamp = front_->add(
                    Sprite::fromFrame(stampFrame(i)),
                    {.at = centred({297 + 470.0f * float(i - 1), 1772}), .z = 999, .tag = 10 + i});
                stamp->run(sequence(wait(0.5f + 0.2f * float(i)), moveBy(0.5f, {0, -530})));
                stamps_.push_back(stamp);
            }
            runAfter(0.5f, [this] {
                kFiles.play(kRibbonsDown);
                initSpriteTexture();
            });
            setTouchEnabled(true);
        })));
}

void VXCIVUI_QDToy::initSpriteTexture() {
    const Size w = window();
    const Vec2 at{(w.width + 682) * 2, w.height / 2};
    // Out of sight until it comes in: drawn wide enough for a 20:9 window, it would show at the right edge.
    secondRoom_ = back_->add(Sprite::fromFile(kFiles.picture(kDoorBackdrop)),
                             {.at = at, .z = -1, .scale = 4, .hidden = true});
    // The height follows the window's shape: a 4:3 window gives a scale of 2, a 16:9 one about
    // 2.67.
    back_->add(Sprite::fromFrame(kTable), {.at = at, .z = 1})
        ->setScale(2.6640625f, w.width / w.height * 2 / 1.3333334f);
}

void VXCIVUI_QDToy::dropStamp(bool counts) {
    // Cleared first, so the drag is over whether the stamp is used or goes back.
    const Ref<Sprite> stamp = std::exchange(draggedStamp_, nullptr);
    if (!counts || stamp->y() >= 900) {
        kFiles.play(kClick);
        stamp->setPosition(liftPosition_);
        return;
    }
    kFiles.play(kPutDown);
    stamping_ = false;
    setTouchEnabled(false);
    stamp->setVisible(false);
    Sprite* slot = lid_->child<Sprite>(kStampSlot);
    if (!slot) return;
    slot->setFrame(stamp->frameName());
    slot->setScale(0.55f);
    // Stamp 2 has its own place on any box; for the others box 2 differs. These are starting
    // points: the move by (-80, 50) takes (1155, 1117) to (1075, 1167).
    slot->setPosition(stamp->tag() == 12   ? Vec2{1155, 1117}
                      : chosenBox_ == 1002 ? Vec2{1146, 1160}
                                           : Vec2{1146, 980});
    slot->setVisible(true);
    touchHandling_ = false;
    slot->run(sequence(moveBy(0.3f, {-80, 50}), call([this] {
                           createParticleEffect(kFiles.picture(kBoxBurst),
                                                toLocal(front_->toWorld(bigBox_->position())));
                       }),
                       wait(2), call([this] { presentGiftToMaster(); })));
}

// ---- Delivery and end ----

void VXCIVUI_QDToy::presentGiftToMaster() {
    kFiles.play(kBoxShow);
    for (const auto& stamp : stamps_)
        if (stamp->isVisible()) stamp->run(sequence(moveBy(0.3f, {0, 530}), removeSelf()));
    stamps_.clear();
    bigBox_->run(moveBy(0.8f, {0, -1000}));
    if (secondRoom_) secondRoom_->run(sequence(wait(0.8f), show()));
    // With selectMaster's shift of one width w, back_ has now moved 1.5w + 1364. The room at 2w +
    // 1364 thus comes to w/2, the window's middle if back_ began at 0.
    back_->run(sequence(wait(0.8f), moveBy(0.5f, {-(1364 + window().width / 2), 0}),
                        kFiles.playing(kDoorbell), wait(0.8f), call([this] { showHand(); })));
    background_->run(sequence(wait(0.8f), moveBy(0.5f, {-2048, 0})));
    if (recipient_ == kPhotoFriend) {
        animal_->removeFromParent();
        animal_ = nullptr;
    } else {
        animal_->setFrame(animalFrame(recipient_, 1));
    }
}

void VXCIVUI_QDToy::showHand() {
    kFiles.play(kPullGift);
    front_->add(Sprite::fromFrame(kHand), {.at = fit(-738, -60), .z = 3, .scale = 2})
        ->run(sequence(moveTo(0.8f, fit(336, -376)), moveBy(0.8f, {0, 1000}), moveBy(1.2f, {-1600, -100}),
                       removeSelf()));
    // The wait matches the hand's way in, so both then rise 1000 together. Scale 1 and the final
    // -200 undo what initGiftLineBoard did to the box.
    bigBox_->run(sequence(wait(0.8f), moveBy(0.8f, {0, 1000}), wait(0.5f), kFiles.playing(kMagnify),
                          spawn(scaleTo(0.5f, 1), moveBy(0.5f, {0, -200})), wait(1),
                          call([this] { openBox(); })));
}

void VXCIVUI_QDToy::openBox() {
    lid_->run(sequence(wait(0.2f), kFiles.playing(kOpenBox),
                       spawn(moveBy(0.2f, {0, 200}), rotateTo(0.2f, 15)), moveBy(0.8f, {0, 2000}),
                       call([this] { readWordVideo(); })));
}

// Each named toy once more, in the order they went in, 2.5 s apart.
void VXCIVUI_QDToy::readWordVideo() {
    // The list shrinks by one per call and ends the chain when empty. With four slots and two
    // surprises on the board, two to four toys are named, which takes 5 to 10 s.
    if (namedToys_.empty()) return animalAction();
    const NamedToy named = namedToys_.front();
    namedToys_.erase(namedToys_.begin());
    createParticleEffect(kFiles.picture(kToyBurst), toLocal(bigBox_->toWorld(named.slot->position())));
    named.slot->run(sequence(spawn(scaleTo(0.4f, 1.4f), moveBy(0.4f, {0, 250})),
                             spawn(scaleTo(0.4f, 1.2f), moveBy(0.4f, {0, -250}))));
    showWord(kToyWords[named.toy - 1], fit(1520, 1186), 1, true);
    runAfter(2.5f, [this] { readWordVideo(); });
}

void VXCIVUI_QDToy::animalAction() {
    if (recipient_ == kPhotoFriend || !animal_) return runAfter(2.8f, [this] { presentGiftFinished(); });
    kFiles.play(thanksClip(recipient_));
    animal_->run(
        repeat(2, animate(framesNumbered(animalFrames(recipient_), 1, kAnimalFrames[recipient_ - 1]), 0.2f)));
    // Longer than the longest animation: animal 1 plays 8 frames of 0.2 s twice, 3.2 s in all.
    runAfter(3.9f, [this] { presentGiftFinished(); });
}

void VXCIVUI_QDToy::presentGiftFinished() {
    stopActions();
    if (animal_) animal_->stopActions();
    clearAwayAndComplete();
}

}  // namespace game
