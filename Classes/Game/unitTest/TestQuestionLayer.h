// What the unit test's seven kinds of question have in common: the questions slide in from the left on a
// container and out to the right; each is drawn at random from the test's pool; and when the style has no
// question left, the layer hands back to the test, which builds the next.
#pragma once

#include "Game/unitTest/TestScene.h"
#include "Game/unitTest/TestSprite.h"

namespace game {

class TestQuestionLayer : public Layer {
public:
    // A question drawn from the pool, by its place there.
    struct Drawn {
        int index = 0;
        std::string key;
    };

    explicit TestQuestionLayer(TestQuestionKind kind);

protected:
    bool init() override;
    void onEnter() override { gameLayerEnter(); }

    static TestScene& driver() { return *TestScene::getInstance(); }
    std::vector<std::string>& pool() const { return driver().questionPool(); }
    // Seeds from the clock first, as every draw of the test does. Nothing when the pool is empty.
    std::optional<Drawn> drawQuestion(bool seed = true) const;
    void removeFromPool(const Drawn& drawn) const;

    // The entry's picture on the card, its clips and its written form (a word's, or a sentence's) on the
    // back, with a cross for a wrong answer. The entry's unit becomes the test's match unit.
    void dressCard(TestSprite& card, const Value& entry, bool sentences, float backScale) const;
    // Its picture: a sentence's own, when it has one.
    static const std::string& cardPicture(const Value& entry, bool sentences);
    static const std::string& writtenForm(const Value& entry, bool sentences);
    // The clip that says it, from the folder of the match unit.
    std::string questionClip(const Value& entry, bool sentences) const;

    // The container comes in from the left in half a second; then `arrived`.
    void slideIn(std::function<void()> arrived);
    // Counts the question as asked and slides it out; then the next one, or the hand-over.
    void gameLayerExit();
    // The question cannot be asked: the rest of the style is skipped, in the next frame.
    void giveUp(const std::string& why);

    virtual void gameLayerEnter() = 0;
    virtual void doTestSceneEnterOtherKind() { driver().enterOtherKind(); }

    const TestQuestionKind kind_;
    Ref<Node> container_;
};

}  // namespace game
