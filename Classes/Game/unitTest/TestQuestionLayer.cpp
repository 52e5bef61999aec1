/*
 * Runs one question's course for the layers that derive from it: a key is drawn from the test's
 * pool, cards are dressed from its entry, the container slides in, and later slides out. TestScene
 * holds the pool, the match unit and the counts, so a layer keeps little beyond its container.
 * Sliding out reads questionsLeft, so an answer must be reported to the test before that slide
 * ends.
 */
#include "Game/unitTest/TestQuestionLayer.h"

#include "Game/unitTest/UnitTestFiles.h"

namespace game {

using namespace unitTest;

TestQuestionLayer::TestQuestionLayer(TestQuestionKind kind) : kind_(kind) {
    setTouchOptions({.oneFinger = true});
}

bool TestQuestionLayer::init() {
    if (!Layer::init()) return false;
    container_ = add(make<Node>(), {.at = {-width(), 0}});
    return true;
}

std::optional<TestQuestionLayer::Drawn> TestQuestionLayer::drawQuestion(bool seed) const {
    const std::vector<std::string>& keys = pool();
    if (keys.empty()) return {};
    if (seed) rng::seedFromClock();
    // Drawing leaves the key in the pool; it goes only when removeFromPool is called with the
    // result.
    const int index = rng::drawBelow(int(keys.size()));
    return Drawn{index, keys[index]};
}

void TestQuestionLayer::removeFromPool(const Drawn& drawn) const {
    std::vector<std::string>& keys = pool();
    // The index is trusted only while the same key still stands there, since the pool may have
    // changed or been refilled since the draw.
    if (drawn.index < std::ssize(keys) && keys[drawn.index] == drawn.key)
        keys.erase(keys.begin() + drawn.index);
}

void TestQuestionLayer::dressCard(TestSprite& card, const Value& entry, bool sentences,
                                  float backScale) const {
    TestScene& test = driver();
    const std::string& picture = cardPicture(entry, sentences);
    card.setTestSpriteImage(picture);
    // The match unit must be set before the two clip paths below, because getMathPath builds them
    // from it.
    test.setMatchUnit(entry);
    card.setAudioRightName(test.getMathPath(entry[sentences ? "audio3" : "audio2"].text()));
    card.setAudioNormalName(questionClip(entry, sentences));
    // The word image must be named before the back is built, which reads it at once.
    card.setWordSpirteImage(writtenForm(entry, sentences));
    card.setTestSpriteBackSprite(*container_, picture, backScale);
    card.setFronrMark(kCross);
}

const std::string& TestQuestionLayer::cardPicture(const Value& entry, bool sentences) {
    return sentences && entry["pic_img"] ? entry["pic_img"].text() : entry["img"].text();
}

const std::string& TestQuestionLayer::writtenForm(const Value& entry, bool sentences) {
    return entry[sentences ? "s_img" : "word_img"].text();
}

std::string TestQuestionLayer::questionClip(const Value& entry, bool sentences) const {
    return driver().getMathPath(entry[sentences ? "audio3" : "audio1"].text());
}

void TestQuestionLayer::slideIn(std::function<void()> arrived) {
    container_->stopActions();
    container_->setPosition({-width(), 0});
    container_->run(sequence(moveTo(0.5f, {0, 0}), call(std::move(arrived))));
}

void TestQuestionLayer::gameLayerExit() {
    ++driver().tally(kind_).asked;
    container_->run(sequence(
        moveTo(0.5f, {width(), 0}),
        call([this] { driver().questionsLeft() > 0 ? gameLayerEnter() : doTestSceneEnterOtherKind(); })));
}

void TestQuestionLayer::giveUp(const std::string& why) {
    debugLog("the test skips a question: {}", why);
    setTouchEnabled(false);
    runAfter(0, [this] { doTestSceneEnterOtherKind(); });
}

}  // namespace game
