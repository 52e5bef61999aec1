/*
 * Builds the card's front and hidden back, and plays the sounds and marks that follow an answer.
 * Setup has an order: picture, word image name, then the back. Feedback that ends in
 * updatePlayTimes counts the question off in TestScene; selectWrong does not, so its caller must
 * see to that.
 */
#include "Game/unitTest/TestSprite.h"

#include "Game/unitTest/TestScene.h"
#include "Game/unitTest/UnitTestFiles.h"

namespace game {

using namespace unitTest;

Ref<Sprite> TestSprite::addMark(Node& to, const std::string& frame) {
    return to.add(Sprite::fromFrame(frame), {.at = to.middle(), .z = 1, .opacity = 0, .hidden = true});
}

void TestSprite::setTestSpriteImage(const std::string& frame) {
    picture_ = add(Sprite::fromFrame(frame), {.at = middle()});
    frontMark_ = addMark(*this, frame);
}

void TestSprite::setTestSpriteBackSprite(Node& container, const std::string& markFrame, float scale) {
    // The twin copies the card's position at this moment, so the card must be placed first; moving
    // it later leaves the twin behind.
    backTwin_ = container.add(make<Sprite>(frame()), {.at = position(), .hidden = true});
    backWordPicture_ =
        backTwin_->add(Sprite::fromFrame(wordImageName_), {.at = backTwin_->middle(), .scale = scale});
    backMark_ = addMark(*backTwin_, markFrame);
}

void TestSprite::backAfterRight() {
    playRightAudio();
    runAfter(1.2f, [this] { showMark(); });
}

void TestSprite::selectWrongShowRight() {
    playNormalAudio();
    runAfter(1.2f, [this] { showMark(); });
}

void TestSprite::showMark() {
    kFiles.play(kYes);
    backMark_->setVisible(true);
    backMark_->run(sequence(fadeIn(0.3f), call([] { updatePlayTimes(); })));
}

void TestSprite::selectWrong() {
    kFiles.play(kNo);
    frontMark_->setVisible(true);
    frontMark_->run(fadeIn(0.3f));
}

void TestSprite::spellGameAnswerRight() {
    kFiles.play(kYes);
    setFronrMark(kTick);
    // Visible but still at opacity 0, the tick shows only after 1.1 seconds; the question counts
    // as answered at 1.2.
    frontMark_->setVisible(true);
    playRightAudio();
    frontMark_->run(sequence(wait(1.1f), fadeIn(0.1f), call([] { updatePlayTimes(); })));
}

void TestSprite::contectSpriteAction() {
    const float rest = picture_->scale();
    picture_->run(sequence(scaleTo(0.5f, rest + 0.15f), scaleTo(0.5f, rest - 0.15f)));
}

void TestSprite::updatePlayTimes() {
    // The test may be gone by the time a delayed action gets here.
    if (TestScene* test = TestScene::getInstance()) test->updateSortPlayTimes();
}

}  // namespace game
