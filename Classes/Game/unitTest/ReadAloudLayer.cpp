/*
 * Takes one spoken answer per question, with words and sentences told apart by a constant Look
 * table. randomQuestion builds the card, the clip and the reference text; after the slide-in
 * showWordBoard plays the model if there is a speaker, and beginRecordAudio then starts the host's
 * recording. The host answers through the static functions at the end, which find the live layer
 * and pass the result to takeFinished. From there a face is shown and gameLayerExit follows. Two
 * members steer this: a null speaker_ means the unaided style, and awaitingTake_ is true only
 * between the start of a take and its answer.
 */
#include "Game/unitTest/ReadAloudLayer.h"

#include "Game/publicClass/ScorerText.h"
#include "Game/unitTest/UnitTestFiles.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace unitTest;

// What words and sentences differ in.
struct ReadAloudLayer::Look {
    const char* name;  // for the log
    RecordType type;
    bool sentences;
    const char* boardFrame;
    float boardY;
    Vec2 pictureAt;
    Vec2 unaidedPictureAt;  // in the second style, which has no speaker
    float pictureScale;
    float pulse;
    Vec2 speakerAt;
    float speakerScale;
    // Only x is given, because the face stands at the height of the board, boardY.
    float faceX;
    float microphoneY;
    const char* cardFrame;
    float cardY;
    // One of these two introduces the layer's first question: followClip while there is a speaker,
    // selfClip when there is none.
    const char* followClip;
    const char* selfClip;
    float rightWait;
};

namespace {

using Look = ReadAloudLayer::Look;

const Look kWords{.name = "ReadWordsLayer",
                  .type = RecordType::TestWords,
                  .sentences = false,
                  .boardFrame = kWordBoard,
                  .boardY = 340,
                  .pictureAt = {330, 78},
                  .unaidedPictureAt = {388, 78},
                  .pictureScale = 0.85f,
                  .pulse = 0.1f,
                  .speakerAt = {702, 72},
                  .speakerScale = 0.8f,
                  .faceX = 1445,
                  .microphoneY = 135,
                  .cardFrame = kWordPictureCard,
                  .cardY = 768,
                  .followClip = kFollowWord,
                  .selfClip = kSelfWord,
                  .rightWait = 1.5f};

const Look kSentences{.name = "ReadSentenceLayer",
                      .type = RecordType::TestSentences,
                      .sentences = true,
                      .boardFrame = kSentenceBoard,
                      .boardY = 436,
                      .pictureAt = {605, 110},
                      .unaidedPictureAt = {655, 110},
                      .pictureScale = 1,
                      .pulse = 0.1f,
                      .speakerAt = {1125, 110},
                      .speakerScale = 1,
                      .faceX = 1684,
                      .microphoneY = 198,
                      .cardFrame = kSentencePictureCard,
                      .cardY = 862,
                      .followClip = kFollowSentence,
                      .selfClip = kSelfSentence,
                      .rightWait = 2.5f};

// This is the time the ring takes to fill. The question itself ends with the host's answer and not
// with the ring.
constexpr float kTakeSeconds = 6;
// The mark itself passes: 60 is right, 59.9 is wrong.
constexpr int kPassMark = 60;

// The host's answer, however long the model is; one that makes no sense waits for nothing.
float modelSeconds(const std::string& clip) {
    const float seconds =
        JNItools::callJavaStaticFloatMathod_Record("sendMSG_getMediaDuring", files::fullPath(clip), 0);
    // NaN and the infinities fail the first test and negative numbers the second, so wait() always
    // gets a finite length: 2.3 stays 2.3, and -1 becomes 0.
    return std::isfinite(seconds) && seconds >= 0 ? seconds : 0;
}

}  // namespace

// The table is kept by reference, so it has to outlive the layer; the two constants above do.
ReadAloudLayer::ReadAloudLayer(TestQuestionKind kind, const Look& look)
    : TestQuestionLayer(kind), look_(look) {}

bool ReadAloudLayer::init() {
    if (!TestQuestionLayer::init()) return false;
    board_ = container_->add(Sprite::fromFrame(look_.boardFrame), {.at = fitSecond(960, look_.boardY)});
    boardPicture_ = board_->add(Sprite::fromFrame(look_.boardFrame),
                                {.at = look_.pictureAt, .scale = look_.pictureScale});
    face_ = container_->add(Sprite::fromFrame(kHappyFace),
                            {.at = fitSecond(look_.faceX, look_.boardY, Pin::Centre), .hidden = true});
    // The speaker is made whatever the style is, and randomQuestion takes it away in the second
    // style.
    speaker_ = board_->add(Sprite::fromFrame(kSpeaker), {.at = look_.speakerAt, .scale = look_.speakerScale});
    const Vec2 microphone = fitSecond(960, look_.microphoneY);
    // The microphone and the ring share one point, with the ring on top, so whatever moves one has
    // to move the other.
    microphone_ = container_->add(Sprite::fromFrame(kMicrophone), {.at = microphone});
    ring_ = container_->add(make<Progress>(Sprite::fromFrame(kRing), Progress::Shape::Radial),
                            {.at = microphone, .z = 1});
    return true;
}

void ReadAloudLayer::gameLayerEnter() {
    // These nodes are kept from question to question, so the last question's face, recording frame
    // and ring are put back before the new one slides in.
    face_->setVisible(false);
    microphone_->setFrame(kMicrophone);
    ring_->stopActions();
    ring_->setPercent(0);
    container_->setPosition({-width(), 0});
    if (randomQuestion()) slideIn([this] { beginShowWordBoard(); });
    kFiles.play(kSlideIn);
}

bool ReadAloudLayer::randomQuestion() {
    questionAudio_.clear();
    // Counted before the draw, so the first question already sees 1 when beginShowWordBoard tests
    // for it.
    ++questionsBuilt_;
    TestScene& test = driver();
    if (test.styleNumber() == 2) {
        // exchange sets the member to null as the node is removed. From then on the null pointer
        // marks the unaided style for the other methods, and later questions skip this step.
        if (speaker_) std::exchange(speaker_, nullptr)->removeFromParent();
        boardPicture_->setPosition(look_.unaidedPictureAt);
        microphone_->setPosition(fitSecond(960, look_.microphoneY));
        ring_->setPosition(microphone_->position());
    }
    const std::optional<Drawn> drawn = drawQuestion();
    if (!drawn) {
        giveUp("it has run out of questions");
        return false;
    }
    const std::string& key = drawn->key;
    if (!look_.sentences) debugLog("{}====tempString", key);

    // There is no card yet at the first question; after that the old one goes before the new one
    // takes its place.
    if (card_) card_->removeFromParent();
    card_ = container_->add(TestSprite::CreateSpriteWithFrameName(look_.cardFrame),
                            {.at = fitSecond(960, look_.cardY, Pin::Centre), .z = 1});
    card_->setTestName(key);
    const Value& entry = test.entryOf(key);
    // This text is what the host scores the child against. A word is its own key, while a sentence
    // has its text in "oneLabel".
    referenceText_ = scorerText(look_.sentences ? entry["oneLabel"].text() : key);
    if (!look_.sentences) debugLog("{}========Test======{}", drawn->index, referenceText_);
    dressCard(*card_, entry, look_.sentences, 0.75f);
    questionAudio_ = questionClip(entry, look_.sentences);
    debugLog("{}======================", questionAudio_);
    const std::string& wordImage = writtenForm(entry, look_.sentences);
    boardPicture_->setFrame(wordImage);
    boardPicture_->setVisible(true);
    removeFromPool(*drawn);
    return true;
}

void ReadAloudLayer::beginShowWordBoard() {
    // The spoken introduction is played only before the first question, and the board follows 4.5
    // seconds later. From the second question on it starts at once.
    if (questionsBuilt_ > 1) return showWordBoard();
    kFiles.play(speaker_ ? look_.followClip : look_.selfClip);
    runAfter(4.5f, [this] { showWordBoard(); });
}

// Starts the countdown to a take. Unaided, the cue sounds at once and recording begins 0.5 seconds
// later. With a speaker the model is heard first: a clip of 2 seconds puts the cue at 2 and the
// recording at 2.5.
void ReadAloudLayer::showWordBoard() {
    setTouchEnabled(true);
    if (!speaker_) {
        micphoneScaleAction();
        recordAudio();
        run(sequence(wait(0.5f), call([this] { beginRecordAudio(); })));
        return;
    }
    boardPicture_->run(
        sequence(scaleTo(0.5f, look_.pictureScale + look_.pulse), scaleTo(0.5f, look_.pictureScale)));
    PersonalApi::myPlayEffect(questionAudio_);
    modelSeconds_ = modelSeconds(questionAudio_);
    // The countdown is an action of the layer itself, so stopActions() in onTouchBegan can cancel
    // it when the model is asked for again.
    run(sequence(wait(modelSeconds_), call([this] {
                     recordAudio();
                     micphoneScaleAction();
                 }),
                 wait(0.5f), call([this] { beginRecordAudio(); })));
}

void ReadAloudLayer::recordAudio() {
    kFiles.play(kTakeComing);
}

void ReadAloudLayer::micphoneScaleAction() {
    // The casts give the list one element type, as the members are of different classes. The pulse
    // lasts 0.5 seconds, the same as the wait between the cue and the recording.
    for (Node* node : {static_cast<Node*>(microphone_.get()), static_cast<Node*>(ring_.get())})
        node->run(sequence(scaleTo(0.25f, 1.15f), scaleTo(0.25f, 1)));
}

void ReadAloudLayer::beginRecordAudio() {
    // From here the model can't be replayed. Touch is turned off and running sounds are stopped
    // before the host starts to record, so that the clip doesn't play into the take.
    setTouchEnabled(false);
    audio::stopAllEffects();
    ring_->run(progressTo(kTakeSeconds, 100));
    microphone_->setFrame(kRecording);
    debugLog("{} {}", look_.name, referenceText_);
    // Set before the host is called, so that an answer counts however soon it comes.
    awaitingTake_ = true;
    JNItools::callJavaStaticStringInteger2Method_Record("sendMSG_SBC_startRecord", referenceText_,
                                                        int(look_.type), look_.sentences ? 0 : 1);
}

// The speaker's board says the model again, and the wait for the take starts again.
bool ReadAloudLayer::onTouchBegan(const Touch& touch) {
    // Without a speaker there is nothing to replay, so the unaided style ignores the board. The
    // work is done as the finger comes down, and false is returned in every case because the rest
    // of the touch isn't needed.
    if (!speaker_ || !board_->bounds().contains(container_->toLocal(touch.position))) return false;
    host().sbc_stopRecord();
    ring_->stopActions();
    ring_->setPercent(0);
    // The countdown already running must go before showWordBoard starts another, or each would
    // start a take of its own.
    stopActions();
    boardPicture_->stopActions();
    boardPicture_->setScale(look_.pictureScale);
    audio::stopAllEffects();
    showWordBoard();
    return false;
}

// Only halts the ring where it stands. awaitingTake_ stays set, since the question is still open
// until takeFinished brings the result.
void ReadAloudLayer::endRecordCallBack() {
    if (awaitingTake_) ring_->stopActions();
}

void ReadAloudLayer::takeFinished(int value) {
    // Only the answer to the take that this question started counts.
    if (!std::exchange(awaitingTake_, false)) return;
    // Zero or less means that nothing was heard, and the answer is then wrong without asking for a
    // score.
    CallBackAudioTest(value > 0);
}

void ReadAloudLayer::CallBackAudioTest(bool heard) {
    if (look_.sentences) setTouchEnabled(false);
    driver().updateSortPlayTimes();
    setTouchEnabled(false);
    // && stops at a false `heard`, so the host's score is read only when there was something to
    // score. A score of 60 or more goes to speakRight, anything else to speakWrong.
    heard&& float(host().sbc_GotScore()) >= kPassMark ? speakRight() : speakWrong();
}

void ReadAloudLayer::speakRight() {
    // The tally grows only here, so a question adds one at most: takeFinished lets a single answer
    // through for each take.
    ++driver().tally(kind_).right;
    kFiles.play(kYes);
    face_->setFrame(kHappyFace);
    face_->setVisible(true);
    runAfter(look_.rightWait, [this] { gameLayerExit(); });
}

// Leaves without touching the tally. The wait is 1.5 seconds for words and sentences alike, while
// after a right answer it comes from the table.
void ReadAloudLayer::speakWrong() {
    kFiles.play(kNo);
    face_->setFrame(kSadFace);
    face_->setVisible(true);
    runAfter(1.5f, [this] { gameLayerExit(); });
}

ReadWordsLayer::ReadWordsLayer() : ReadAloudLayer(TestQuestionKind::ReadWords, kWords) {}

void ReadWordsLayer::nativeRecordFinished() {
    // The host may call when no such layer is on show, since onExit takes it out of Current. The
    // pointer is then null and the call is dropped.
    if (ReadWordsLayer* layer = Current<ReadWordsLayer>::get()) layer->endRecordCallBack();
}

void ReadWordsLayer::nativePlayRecordAudioFinished(int value) {
    if (ReadWordsLayer* layer = Current<ReadWordsLayer>::get()) layer->takeFinished(value);
}

ReadSentenceLayer::ReadSentenceLayer() : ReadAloudLayer(TestQuestionKind::ReadSentence, kSentences) {}

// In the engine's next step, as the rest of the layer's work.
void ReadSentenceLayer::nativeRecordFinished() {
    // awaitingTake_ is tested when the action runs, not when the host calls. If the result arrives
    // in between, the flag is already cleared and the late step does nothing.
    if (ReadSentenceLayer* layer = Current<ReadSentenceLayer>::get())
        layer->run(call([layer] { layer->endRecordCallBack(); }));
}

void ReadSentenceLayer::nativePlayRecordAudioFinished(int value) {
    if (ReadSentenceLayer* layer = Current<ReadSentenceLayer>::get()) layer->takeFinished(value);
}

}  // namespace game
