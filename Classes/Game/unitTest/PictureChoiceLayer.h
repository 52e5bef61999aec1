// The four picture-choice questions of the unit test. A board shows a word or a sentence, which is said
// aloud in the listening kinds, and two to four picture cards lie below; the child taps the card that goes
// with the board. The right card turns over to the written word and a tick; a wrong card gets a cross, and
// then the right one turns over. The board can be tapped to hear it again.
#pragma once

#include "Game/unitTest/TestQuestionLayer.h"
#include "Game/unitTest/TestSprite.h"

namespace game {

class PictureChoiceLayer : public TestQuestionLayer {
public:
    struct Look;
    explicit PictureChoiceLayer(TestQuestionKind kind);

    const std::vector<Ref<TestSprite>>& cards() const { return cards_; }

protected:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void gameLayerEnter() override;
    void doTestSceneEnterOtherKind() override;

private:
    void log(const char* step) const;
    void removeCards();
    std::vector<Vec2> cardSlots() const;
    bool randomQuestion();
    // The question's key and, one for each other card, keys of the matched unit, shuffled.
    std::vector<std::string> drawOptions(const std::string& key, const Value& matched, int cards) const;
    TestSprite& addCard(const std::string& key, const Value& entry, Vec2 slot);
    // The card is the right one: the board shows its written form and says it.
    void askAbout(TestSprite& card, const Value& entry);
    void showWordBoard();
    Action boardPulse() const;
    void replayQuestion();
    void answer(TestSprite& touched);
    // Turns the card over to its twin, then calls `turned`.
    static Action flip(TestSprite& card, std::function<void(TestSprite&)> turned);

    const Look& look_;
    Ref<Sprite> board_;
    Ref<Sprite> boardPicture_;
    Ref<Sprite> speaker_;
    std::vector<Ref<TestSprite>> cards_;
    std::string rightKey_;
    std::string questionAudio_;
};

// Kind 0: a word is said.
class WordHearingLayer : public PictureChoiceLayer {
public:
    WordHearingLayer() : PictureChoiceLayer(TestQuestionKind::WordHearing) {}
    static Ref<WordHearingLayer> create() { return make<WordHearingLayer>(); }
};

// Kind 1: a word is shown.
class WordRecognitionLayer : public PictureChoiceLayer {
public:
    WordRecognitionLayer() : PictureChoiceLayer(TestQuestionKind::WordRecognition) {}
    static Ref<WordRecognitionLayer> create() { return make<WordRecognitionLayer>(); }
};

// Kind 3: a sentence is said.
class SentenceListeningLayer : public PictureChoiceLayer {
public:
    SentenceListeningLayer() : PictureChoiceLayer(TestQuestionKind::SentenceListening) {}
    static Ref<SentenceListeningLayer> create() { return make<SentenceListeningLayer>(); }
};

// Kind 4: a sentence is shown.
class SentenceRecognitionLayer : public PictureChoiceLayer {
public:
    SentenceRecognitionLayer() : PictureChoiceLayer(TestQuestionKind::SentenceRecognition) {}
    static Ref<SentenceRecognitionLayer> create() { return make<SentenceRecognitionLayer>(); }
};

}  // namespace game
