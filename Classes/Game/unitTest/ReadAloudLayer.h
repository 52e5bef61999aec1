// The read-aloud questions of the unit test. A board shows a word (or a sentence) under its picture, and the
// child says it into the microphone: in the first style after hearing it from the speaker on the board,
// which can be tapped to hear it again; in the second unaided. A green ring fills while the host records;
// the host's scorer then decides, and a happy or a sad face shows. Each question has one take.
#pragma once

#include "Game/unitTest/TestQuestionLayer.h"
#include "Game/unitTest/TestSprite.h"
#include "bridge/RecordType.h"
#include "common/Current.h"

namespace game {

class ReadAloudLayer : public TestQuestionLayer {
public:
    struct Look;
    ReadAloudLayer(TestQuestionKind kind, const Look& look);

protected:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    void gameLayerEnter() override;
    // The host's answers.
    void endRecordCallBack();
    void takeFinished(int value);

private:
    bool randomQuestion();
    void beginShowWordBoard();
    void showWordBoard();
    void recordAudio();
    void micphoneScaleAction();
    void beginRecordAudio();
    void CallBackAudioTest(bool heard);
    void speakRight();
    void speakWrong();

    const Look& look_;
    Ref<Sprite> board_;
    Ref<Sprite> boardPicture_;
    Ref<TestSprite> card_;
    Ref<Sprite> face_;
    std::string questionAudio_;
    Ref<Sprite> speaker_;
    Ref<Progress> ring_;
    Ref<Sprite> microphone_;
    std::string referenceText_;
    int questionsBuilt_ = 0;
    float modelSeconds_ = 3;
    bool awaitingTake_ = false;  // from the start of a take to its answer
};

// Kind 5: a word.
class ReadWordsLayer : public ReadAloudLayer {
public:
    ReadWordsLayer();
    static Ref<ReadWordsLayer> create() { return make<ReadWordsLayer>(); }

    static void nativeRecordFinished();
    static void nativePlayRecordAudioFinished(int value);

private:
    void onExit() override { current_.leave(); }

    Current<ReadWordsLayer> current_{this};
};

// Kind 6: a sentence.
class ReadSentenceLayer : public ReadAloudLayer {
public:
    ReadSentenceLayer();
    static Ref<ReadSentenceLayer> create() { return make<ReadSentenceLayer>(); }

    static void nativeRecordFinished();
    static void nativePlayRecordAudioFinished(int value);

private:
    void onExit() override { current_.leave(); }

    Current<ReadSentenceLayer> current_{this};
};

}  // namespace game
