/*
 * Builds a closed chest with its bubble, then changes its frame and children in place when it is
 * opened on the picture or on the squid.
 */
#include "Game/park/seaCatchBox/VXSeaBoxSprite.h"

#include "Game/park/seaCatchBox/SeaCatchBoxFiles.h"

namespace game {

using namespace seaCatchBox;

// A bubble rises from it now and then, at a pace of its own.
void VXSeaBoxSprite::initWithFrameName(const std::string& closedFrame) {
    setFrame(closedFrame);
    const auto bubble = add(Sprite::fromFrame("h3qp0001.png"), {.at = {-15, 196}, .z = -2});
    PersonalApi::init_Action("h3qp", 5, *bubble, 1, false, 0.25f);
    // Drawn once for each chest, from 2 to 6 seconds. The bubble then shows for 1.25 seconds, five
    // frames of 0.25.
    const float pause = float(2 + rng::drawBelow(5));
    bubble->run(forever(sequence(hide(), wait(pause), show(), wait(1.25f))));
}

void VXSeaBoxSprite::setFruitOn(const std::string& pictureFrame) {
    picture_ = add(Sprite::fromFrame(pictureFrame), {.at = {160, 185}, .scale = 0.6f});
}

void VXSeaBoxSprite::fruitPlayScaleAnim() {
    // Ends at 0.6, the scale setFruitOn gave it.
    if (picture_) picture_->run(sequence(scaleTo(0.3f, 0.8f), scaleTo(0.4f, 0.6f)));
}

void VXSeaBoxSprite::catchRightBox() {
    setFrame(openFrame_);
    const Vec2 inside{238, 240};
    if (picture_) {
        // The bounce lasts 0.7 seconds but the chest opens 0.6 after the tap; left running, it
        // would pull the scale back to 0.6.
        picture_->stopActions();
        picture_->setPosition(inside);
        picture_->setScale(0.9f);
        picture_->setZ(2);
    }
    const auto glow = add(Sprite::fromFrame(fmt::format("{}0001.png", kGlow)), {.at = inside, .z = 1});
    glow->run(forever(sequence(scaleTo(0.4f, 0.9f), scaleTo(0.4f, 1))));
    PersonalApi::init_Action(kGlow, 3, *glow, 1, false, 0.2f);
}

void VXSeaBoxSprite::catchWrongBox() {
    setFrame(openFrame_);
    if (picture_) picture_->setVisible(false);
    const auto nothing =
        add(Sprite::fromFrame(fmt::format("{}0001.png", kSquid)), {.at = {252, 210}, .z = 1});
    PersonalApi::init_Action(kSquid, 2, *nothing, 1, false, 0.2f);
}

}  // namespace game
