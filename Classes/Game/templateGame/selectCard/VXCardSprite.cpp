/*
 * A card swaps between its closed and open frames, and its picture is visible only while it is
 * open. The word board under it stays hidden except during a reading. Both setinImageName and
 * setWordImage must run before the card is flipped or read, because those steps use the two
 * sprites unchecked.
 */
#include "Game/templateGame/selectCard/VXCardSprite.h"

#include "Game/templateGame/selectCard/SelectCardFiles.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace selectCard;

namespace {

struct Container {
    std::string_view closedFrame;
    float pictureHeight = 0;  // as a share of the card's
    std::string_view sound = kOpening;
};
constexpr Container kContainers[] = {
    {"wujian_0001.png", 0.4f},
    {"wujian_0003.png", 0.4f},
    {"wujian_0005.png", 0.5f, "friger.mp3"},
    {"wujian_0007.png", 0.35f},
    {"wujian_0009.png", 0.5f, "wardrobe.mp3"},
    {"wujian_0011.png", 0.5f},
    {"zhao_0001.png", 0.2f, "pot.mp3"},
};

Container containerOf(std::string_view closedFrame) {
    const auto found = std::ranges::find(kContainers, closedFrame, &Container::closedFrame);
    // An unlisted frame gets the defaults: the picture at height 0 and the common opening sound.
    return found == std::end(kContainers) ? Container{} : *found;
}

}  // namespace

VXCardSprite::VXCardSprite(std::string closedFrame, std::string openFrame)
    : closedFrame_(std::move(closedFrame)), openFrame_(std::move(openFrame)) {
    setFrame(openFrame_);
}

void VXCardSprite::setinImageName(const std::string& pictureFrame) {
    pictureName_ = pictureFrame;
    picture_ = add(Sprite::fromFrame(pictureFrame), {.at = {width() / 2, GetItemPosY()}});
}

void VXCardSprite::setWordImage(const std::string& wordFrame) {
    board_ = add(Sprite::fromFrame(kWordBoard), {.at = size().at(0.5f, -0.1f), .tag = 0, .hidden = true});
    board_->add(Sprite::fromFrame(wordFrame), {.at = board_->middle(), .scale = 0.65f});
}

float VXCardSprite::GetItemPosY() const {
    // The lookup goes by the closed frame even while the card is open. A pot 500 high puts its
    // picture at 100.
    return height() * containerOf(closedFrame_).pictureHeight;
}

float VXCardSprite::getAudioTime() const {
    return host().getAudioDuration(firstClip_);
}

void VXCardSprite::flipCard() {
    closed_ = !closed_;
    // Closing hides the board at once, even in the middle of a reading; opening does not bring it
    // back.
    if (closed_) board_->setVisible(false);
    picture_->setVisible(!closed_);
    setFrame(closed_ ? closedFrame_ : openFrame_);
    kFiles.play(containerOf(closedFrame_).sound);
}

void VXCardSprite::readAfter(float delay) {
    // The sequence runs on the board, so the closing hide() acts on the board and not on the card.
    board_->run(sequence(wait(delay), call([this] { showAndReadWord(); }), wait(1), hide()));
}

void VXCardSprite::showAndReadWord() {
    board_->setVisible(true);
    playTargetImageScaleAni();
    playAudio();
}

void VXCardSprite::playTargetImageScaleAni() {
    const float rest = picture_->scale();
    picture_->run(sequence(scaleTo(0.3f, rest + 0.2f), scaleTo(0.3f, rest)));
}

}  // namespace game
