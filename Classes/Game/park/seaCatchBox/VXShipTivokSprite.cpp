/*
 * Plays the submarine's frame animations, on the sprite itself and on two child sprites behind it,
 * and works the claw, a hidden child that shows only while it reaches out. One call to
 * playCatchAnim() starts the body and the claw together. initWithFrameName() has to run first
 * because it creates claw_, and the constructor sees to that.
 */
#include "Game/park/seaCatchBox/VXShipTivokSprite.h"

#include "common/PersonalApi.h"

namespace game {
namespace {

constexpr const char* kRestFrame = "h3qt0001.png";

}  // namespace

void VXShipTivokSprite::initWithFrameName(const std::string& frame) {
    setFrame(frame);
    const auto wake = add(Sprite::fromFrame("h3weiyi0001.png"), {.at = {-28, 247}, .z = -1});
    PersonalApi::init_Action("h3weiyi", 2, *wake, 0, false, 0.15f);
    const auto bubble = add(Sprite::fromFrame("h3qp0001.png"), {.at = {-26, 624}, .z = -2});
    PersonalApi::init_Action("h3qp", 5, *bubble, 1, false, 0.25f);
    add(Sprite::fromFrame("h3lb0003.png"), {.at = {587, 591}, .z = 1});
    // Stays hidden between catches: catchSpritePlayAnim() shows it and hides it again as its last
    // step.
    claw_ = add(Sprite::fromFrame("h3gz10001.png"), {.at = {1087, 300}, .z = 2, .hidden = true});
}

void VXShipTivokSprite::rock() {
    run(forever(sequence(rotateTo(1, -0.5f), rotateTo(1, 2))));
}

void VXShipTivokSprite::playCatchAnim(const std::string& row) {
    LionSpritePlayAnim("h3qt", 5, *this, 0, 0.1f);
    // Row "1" has four claw frames and starts 0.1 s late; the others have five and start at once.
    // Any value but "1" and "2" plays the third set.
    if (row == "1") {
        catchSpritePlayAnim("h3gz1", 4, *claw_, true, 0.1f);
    } else {
        catchSpritePlayAnim(row == "2" ? "h3gz2" : "h3gz3", 5, *claw_, false, 0.1f);
    }
}

// Out, a moment's hold, and back in.
void VXShipTivokSprite::catchSpritePlayAnim(const std::string& prefix, int count, Node& node,
                                            bool delayedStart, float secondsPerFrame) {
    Frames frames = PersonalApi::getArrayOfFrames(count, prefix, 4);
    Frames backwards(frames.rbegin(), frames.rend());
    node.run(sequence(wait(delayedStart ? 0.1f : 0), show(), animate(frames, secondsPerFrame), wait(0.5f),
                      animate(backwards, secondsPerFrame), hide()));
}

void VXShipTivokSprite::LionSpritePlayAnim(const std::string& prefix, int count, Node& node, int,
                                           float secondsPerFrame) {
    node.run(animate(PersonalApi::getArrayOfFrames(count, prefix, 4), secondsPerFrame));
}

void VXShipTivokSprite::stopMyAction() {
    // This ends the rocking too, at whatever angle and frame it had reached, so both are put back
    // by hand.
    stopActions();
    setFrame(kRestFrame);
    setRotation(0);
}

}  // namespace game
