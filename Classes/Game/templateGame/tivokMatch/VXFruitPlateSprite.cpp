/*
 * Keeps what a plate shows apart from what it is matched by. setFruitName has to come first: it
 * makes the picture, unseen at opacity 0, which the other setters swap or scale and which opening
 * and closing fade while the plate's own frame changes.
 */
#include "Game/templateGame/tivokMatch/VXFruitPlateSprite.h"

#include "common/PersonalApi.h"

namespace game {

Ref<VXFruitPlateSprite> VXFruitPlateSprite::CreateSpriteWithFrameName(const std::string& frame) {
    Ref<Frame> picture = frameCache().get(frame);
    if (!picture) return nullptr;
    auto plate = make<VXFruitPlateSprite>(picture);
    plate->plateFrame_ = frame;
    return plate;
}

void VXFruitPlateSprite::setFruitName(const std::string& pictureFrame) {
    fruitName_ = pictureFrame;
    if (pictureSprite_) pictureSprite_->removeFromParent();
    pictureSprite_ = add(Sprite::fromFrame(pictureFrame), {.at = middle(), .z = 1, .opacity = 0});
}

void VXFruitPlateSprite::setShadowFrame(const std::string& frame) {
    // fruitName_ stays as it was, so a plate that shows a silhouette, a word or a horn can still
    // be matched with its partner.
    if (pictureSprite_) pictureSprite_->setFrame(frame);
    picture_ = false;
}

void VXFruitPlateSprite::setHornFrame() {
    setShadowFrame("laba_0001.png");
    horn_ = true;
}

void VXFruitPlateSprite::setFruitScale(std::string_view scale) {
    const double factor = leadingNumber(scale);
    // A number of zero or less leaves the scale alone.
    if (pictureSprite_ && factor > 0) pictureSprite_->setScale(float(factor));
}

void VXFruitPlateSprite::setBackDisPlay(int number) {
    setFrame(number <= 6    ? "h1_backtivok.png"
             : number <= 8  ? "h1_backtivok1.png"
             : number <= 10 ? "h1_backtivok2.png"
                            : "h1_backtivok3.png");
    if (pictureSprite_) pictureSprite_->run(fadeIn(0.4f));
}

void VXFruitPlateSprite::setOriginDisPlay() {
    setFrame(plateFrame_);
    if (pictureSprite_) pictureSprite_->run(fadeOut(0.4f));
}

void VXFruitPlateSprite::beginHornAction() {
    if (horn_ && pictureSprite_)
        PersonalApi::buildActionStayFirst(4, "laba_", 4, 0.2f, 0, *pictureSprite_, 2);
}

}  // namespace game
