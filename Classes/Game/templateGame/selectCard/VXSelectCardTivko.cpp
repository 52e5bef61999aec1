/*
 * Raises and lowers the hand by one fixed offset, so hideWord undoes exactly one finished
 * showWord; the picture's name is kept for the game to compare with the cards.
 */
#include "Game/templateGame/selectCard/VXSelectCardTivko.h"

namespace game {
namespace {

constexpr Vec2 kRise{0, 800};

}  // namespace

void VXSelectCardTivko::setInSprite(const std::string& pictureFrame) {
    pictureName_ = pictureFrame;
    add(Sprite::fromFrame(pictureFrame), {.at = size().at(0.5f, 0.75f) + Vec2{30, 0}});
}

void VXSelectCardTivko::showWord() {
    audio::playEffect(clip_);
    run(eased(ease::backOut, moveBy(0.5f, kRise)));
}

void VXSelectCardTivko::hideWord() {
    run(eased(ease::backIn, moveBy(0.5f, -kRise)));
}

}  // namespace game
