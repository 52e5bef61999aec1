/*
 * Ties the ribbon and settles who gets the gift: one of three animals, or a friend shown by a
 * photo. An animal's card flies straight to the lid, and so does the friend's if a stored photo
 * can be read; otherwise the camera is opened and the stage waits for takeGiftEndPic or
 * removeGiftPhotoView. cameraPending_ guards that wait, and a cancelled or unreadable photo leads
 * back to the choice. All successful ways end in showMaster, which starts the stamps.
 */
#include "Game/game_sence/class4/unit2/VXCIVUI_QDToy.h"

#include "Game/game_sence/class4/unit2/GiftStage.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace qdToy;

// ---- Ribbon ----

void VXCIVUI_QDToy::initGiftLineBoard() {
    toyBoardSprite_->run(sequence(moveTo(0.3f, fit(0, 1848)), removeSelf()));
    // The sprite still slides away and removes itself; front_ holds it until then.
    toyBoardSprite_ = nullptr;
    ribbonBoardSprite_ = front_->add(Sprite::fromFrame(kBoard), {.at = fit(1020, 1848), .z = 0, .tag = 3});
    const Vec2 places[] = {{560, 445}, {1120, 445}, {560, 155}, {1120, 155}};
    for (int n = 1; n <= 4; ++n)
        ribbonBoardSprite_->add(Sprite::fromFrame(ribbonFrame(n)),
                                {.at = places[n - 1], .z = 1, .tag = n, .scale = 0.7f});
    ribbonBoard_ = true;
    setTouchEnabled(true);
    ribbonBoardSprite_->run(sequence(wait(0.8f), kFiles.playing(kRibbonsDown),
                                     eased(ease::backIn, moveTo(0.5f, fit(1020, 1212)))));
    // Makes room for the ribbons; showHand later reverses both the scale and the shift.
    bigBox_->run(spawn(scaleTo(0.5f, 0.6f), moveBy(0.5f, {0, 200})));
}

void VXCIVUI_QDToy::dropRibbon() {
    const Rect knot{fit(1024, 650), Size{376, 314}};
    // Touching the area is enough. On a miss toyBoard_ is already false, so sendBack returns the
    // ribbon without the toys' wiggle.
    if (!drag_->bounds().intersects(knot)) return sendBack(kClick);
    kFiles.play(kPutDown);
    ribbonBoard_ = false;
    setTouchEnabled(false);
    drag_->setVisible(false);
    if (Sprite* ribbon = lid_->child<Sprite>(kRibbonSlot)) {
        ribbon->setFrame(drag_->frameName());
        ribbon->setVisible(true);
        ribbon->setScale(1.4f);
    }
    // The choice of recipient opens once the board has gone up, 0.3 s later.
    ribbonBoardSprite_->run(sequence(moveBy(0.3f, {0, 1848}), call([this] { selectMaster(); })));
    rng::seedFromClock();
    kFiles.play(niceClip(rng::draw() % 4 + 1));
}

// ---- Recipient and camera ----

void VXCIVUI_QDToy::selectMaster() {
    choosingRecipient_ = true;
    setTouchEnabled(true);
    for (int i = 1; i <= 4; ++i)
        targets_.push_back(back_->add(
            Sprite::fromFrame(targetFrame(i)),
            {.at = centred({2348 + 500.0f * float(i - 1), 1256}), .z = 1, .tag = i, .scale = 1.5f}));
    const auto button = MenuItem::fromFrames(kCameraButton, kCameraButton, [this] { camerePhote(); });
    cameraMenu_ = back_->add(Menu::of(button),
                             {.at = centred({3309, 576}), .z = 999, .tag = kCameraMenuTag, .scale = 0.4f});
    // A photo from an earlier round is shown at once; if the key is set but the file cannot be
    // read, the target stays without one.
    if (userDefaults::integer(kPhotoKey) == 1)
        if (const Ref<Texture> photo = storedPhoto()) photoPresentGift(*photo);
    // The targets lie about one window to the right in back_, so this shift brings them into view;
    // dropRecipient has to allow for it.
    back_->run(moveBy(0.6f, {-window().width, 0}));
}

// The friend's photo on the fourth target.
void VXCIVUI_QDToy::photoPresentGift(Texture& photo) {
    if (targets_.size() < kPhotoFriend) return;
    Sprite& friendCard = *targets_[kPhotoFriend - 1];
    // A new photo may replace an earlier one, which would otherwise stay underneath.
    friendCard.removeChild(kPhotoTag);
    friendCard.add(Sprite::fromTexture(&photo), {.at = {150, 152}, .tag = kPhotoTag})->setScale(0.2f, 0.25f);
}

void VXCIVUI_QDToy::setCameraButton(bool enabled) {
    cameraButton_ = enabled;
    if (cameraMenu_) cameraMenu_->setEnabled(enabled);
}

void VXCIVUI_QDToy::dropRecipient() {
    choosingRecipient_ = false;
    const Ref<Sprite> target = std::exchange(chosenTarget_, nullptr);
    // At least 1, as it is the divisor below.
    const int w = std::max(1, int(window().width));
    drag_->setFrame(cardFrame(kPhotoFriend));
    // The target's x counts from back_, which has moved left by one window, while drag_ lies in
    // front_. The remainder gives the place on screen: with a width of 2048, x 2848 becomes 800.
    drag_->setPosition({float(int(target->x()) % w), target->y()});
    drag_->setScale(0);
    drag_->setRotation(0);
    drag_->removeAllChildren();
    recipient_ = target->tag();
    // Once a recipient is chosen the camera waits for nothing more; only a cancelled camera opens it again.
    setCameraButton(false);
    if (recipient_ < kPhotoFriend) {
        setTouchEnabled(false);
        const std::string picture = cardFrame(recipient_);
        cardPicture_->setFrame(picture);
        cardPicture_->setVisible(true);
        drag_->setFrame(picture);
        drag_->setVisible(true);
        kFiles.play(kSnap);
        drag_->run(sequence(spawn(moveTo(1, fit(1024, 768)), scaleTo(1, 1)), moveTo(0.8f, fit(1212, 396)),
                            call([this] { showMaster(); })));
        kFiles.play(kFriend);
        return;
    }
    // For the friend, without a readable photo the flight has to wait, so the camera comes first
    // and touches are left as they are.
    const Ref<Texture> photo = userDefaults::integer(kPhotoKey) == 1 ? storedPhoto() : nullptr;
    if (photo) {
        setTouchEnabled(false);
        showPhotoFriend(photo);
        return photoMaster();
    }
    kFiles.play(kClick);
    initCamere();
}

void VXCIVUI_QDToy::camerePhote() {
    // Ignores the button once a recipient is chosen or the camera has been asked for.
    if (!cameraButton_) return;
    kFiles.play(kClick);
    setCameraButton(false);
    choosingRecipient_ = false;
    // Drops a target that is being dragged, so that it cannot be chosen while the camera is open.
    chosenTarget_ = nullptr;
    initCamere();
}

void VXCIVUI_QDToy::initCamere() {
    recipient_ = kPhotoFriend;
    drag_->setFrame(cardFrame(kPhotoFriend));
    // Set before the camera is asked for, so that even an answer given during the call is
    // accepted.
    cameraPending_ = true;
    VXInterface::getInstence()->openCamera();
}

void VXCIVUI_QDToy::takeGiftEndPic() {
    // Takes one answer per request: a repeated or unexpected one finds the flag false and changes
    // nothing.
    if (!std::exchange(cameraPending_, false)) return;
    const Ref<Texture> photo = storedPhoto();
    if (!photo) {
        debugLog("the host reported a photo that is not there");
        return reopenRecipientChoice();
    }
    kFiles.play(kSnap);
    // Set after the photo has been loaded, so a failed shot does not mark one as stored.
    userDefaults::setInteger(kPhotoKey, 1);
    choosingRecipient_ = false;
    setCameraButton(false);
    setTouchEnabled(false);
    photoPresentGift(*photo);
    showPhotoFriend(photo);
    photoMaster();
}

void VXCIVUI_QDToy::removeGiftPhotoView() {
    if (!std::exchange(cameraPending_, false)) return;
    reopenRecipientChoice();
}

void VXCIVUI_QDToy::reopenRecipientChoice() {
    choosingRecipient_ = true;
    setCameraButton(true);
    setTouchEnabled(true);
}

// The photo on the card that flies to the lid, on the lid's card, and on the friend's big picture.
void VXCIVUI_QDToy::showPhotoFriend(Ref<Texture> photo) {
    // Scale 0 is the start of photoMaster's growth to 1, and clearing the children removes any
    // photo from before.
    drag_->setScale(0);
    drag_->removeAllChildren();
    drag_->add(Sprite::fromTexture(photo), {.at = {225, 169}, .z = 1, .tag = kPhotoTag, .rotation = -15})
        ->setScale(0.2f, 0.25f);
    cardPicture_->setTexture(photo);
    cardPicture_->setScale(0.2f, 0.25f);
    cardPicture_->setRotation(-15);
    cardPicture_->setPosition({225, 169});
    // Stands far right in back_ and is seen when the scene slides to the second room, where the
    // friend has this picture in place of animal_.
    const auto big = back_->add(Sprite::fromFrame(targetFrame(kPhotoFriend)),
                                {.at = centred({5146, 1096}), .z = 100, .scale = 2.5f});
    big->add(Sprite::fromTexture(photo), {.at = {150, 152}})->setScale(0.2f, 0.25f);
}

// Expects showPhotoFriend to have run, since it just reveals and moves what that prepared. The
// flight takes 1 + 0.8 s, the same as an animal's card.
void VXCIVUI_QDToy::photoMaster() {
    cardPicture_->setVisible(true);
    drag_->setVisible(true);
    kFiles.play(kFriend);
    drag_->run(sequence(spawn(moveTo(1, fit(1024, 768)), scaleTo(1, 1)), moveTo(0.8f, fit(1212, 396)),
                        call([this] { showMaster(); })));
}

}  // namespace game
