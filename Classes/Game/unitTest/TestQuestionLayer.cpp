#include "Game/unitTest/TestQuestionLayer.h"

namespace game {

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
    const int index = rng::drawBelow(int(keys.size()));
    return Drawn{index, keys[index]};
}

void TestQuestionLayer::removeFromPool(const Drawn& drawn) const {
    std::vector<std::string>& keys = pool();
    if (drawn.index < std::ssize(keys) && keys[drawn.index] == drawn.key)
        keys.erase(keys.begin() + drawn.index);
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
