// A take: the microphone records, the host's scorer grades it, the stars show the grade and the turn passes;
// after the parent's last take the end comes.
#include "Game/spokenGame/SG_end.h"
#include "Game/spokenGame/SG_gameLayer/DuelSides.h"
#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"
#include "bridge/JNItools.h"
#include "bridge/RecordType.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace spokenGame;

// The feedback of a take: its clip, its stars and how long the mascot talks.
struct Band {
    int clip;
    int stars;
    // Chooses the list a child's take is filed in and the shorter talking time.
    bool good;
};
// The limits are inclusive: 90 earns three stars, 89 and 60 two, 59 one. The word flag matters
// just below 60, where it picks the clip. Even 0 earns a star, which keeps the count within what
// raiseStars accepts.
Band bandOf(int score, int wordFlag) {
    if (score >= 90) return {6, 3, true};
    if (score >= 60) return {7, 2, true};
    return {wordFlag != 0 ? 10 : 11, 1, false};
}

}  // namespace

void SG_gameLayerBase::startNowRecod() {
    // Cleared first, so that a second tap cannot start another take over this one.
    micEnabled_ = false;
    kPracticeFiles.play(kMicrophoneSound);
    mic_->setFile(kFiles.picture(kMicRecording));
    mic_->child(kInnerIcon)->run(sequence(wait(0.15f), hide()));
    ringBack_->run(fadeIn(0.2f));
    ring_->run(spawn(fadeIn(0.2f), progressFromTo(6, 0, 100)));
    // shown_ counts from 1 while the lists count from 0; the max keeps the index at 0 if nothing
    // has been counted yet.
    const int current = std::max(shown_ - 1, 0);
    JNItools::callJavaStaticStringInteger2Method_Record("sendMSG_SBC_startRecord", sentences_[current],
                                                        int(RecordType::Duel),
                                                        Value(wordFlags_[current]).toInt());
    takeUnderWay_ = true;
    replayEnabled_ = true;
    recordingOpen_ = resultPending_ = true;
}

void SG_gameLayerBase::resetRing() {
    // The six-second fill has to stop before the percent is cleared, or its next step would
    // overwrite the 0.
    ring_->stopActions();
    ring_->setPercent(0);
    if (phone()) {
        ring_->run(fadeOut(0.2f));
        ringBack_->run(fadeOut(0.2f));
    } else {
        ring_->setOpacity(0);
        ringBack_->stopActions();
        ringBack_->setOpacity(0);
    }
    // Cancels the hide that startNowRecod delays by 0.15 s; after a very short recording it would
    // otherwise blank the icon again.
    mic_->child(kInnerIcon)->stopActions();
    mic_->child(kInnerIcon)->setVisible(true);
    mic_->setFile(kFiles.picture(kMicResting));
}

void SG_gameLayerBase::maciIpadChangePlay() {
    if (!recordingOpen_) return;
    // resultPending_ stays set, because the grade of this take is still to come through
    // answerPlayback.
    recordingOpen_ = false;
    debugLog("来过---------maciIpadChangePlay");
    resetRing();
}

void SG_gameLayerBase::answerPlayback(int value) {
    if (!resultPending_) return;
    // Closing both flags also drops a recording-finished answer that arrives after the result.
    resultPending_ = recordingOpen_ = false;
    if (value >= 1)
        doubleHaveVoice();
    else
        doubleNOVoice();
}

void SG_gameLayerBase::doubleHaveVoice() {
    debugLog("来过---------doubleHaveVoice");
    replayEnabled_ = false;
    lastScore_ = host().sbc_GotScore();
    if (childTurn_) {
        // The total grows before the grade is shown, and the end screen reads it from there.
        childTotal_ += lastScore_;
        gotChildScroe();
    } else {
        parentTotal_ += lastScore_;
        gotParentScroe();
    }
}

void SG_gameLayerBase::doubleNOVoice() {
    debugLog("来过---------doubleNOVoice");
    kRecordEffects.play(kScoreShows);
    resetRing();
    // A silent take still counts as a turn: the total stays as it was, but a score of 0 brings one
    // star and a bar step of 5.
    lastScore_ = 0;
    if (childTurn_)
        gotChildScroe();
    else
        gotParentScroe();
}

void SG_gameLayerBase::gotChildScroe() {
    kRecordEffects.play(kScoreShows);
    const int current = shown_ - 1;
    const Band band = bandOf(lastScore_, Value(wordFlags_[current]).toInt());
    raiseStars(band.stars, 1);
    auto& list = band.good ? goodList_ : weakList_;
    // Each take adds two neighbouring entries, the sentence and then its score, so a reader of the
    // list must step by two. A 72 goes to goodList_, a 59 to weakList_.
    list.push_back(fmt::format("{}", label_->text()));
    list.push_back(fmt::format("{}分", lastScore_));
    const float b = band.good ? 2.5f : 3.5f;
    callZhenDongHua(b);
    playPrompt(band.clip);
    const bool first = shown_ == 1;
    const float e = first ? 3.5f : 1.5f;
    runAfter(b + 1.5f, [this, first, e] {
        callZhenDongHua(e);
        playPrompt(first ? 30 : 32);
    });
    childTurn_ = false;
    // The parent's turn opens when both talks and the pause are over: after a good first sentence
    // 2.5 + 3.5 + 1.5 = 7.5 s, after a weak later one 6.5 s.
    runAfter(b + e + 1.5f, [this] {
        maCoShow();
        openBiaozhun();
    });
}

void SG_gameLayerBase::gotParentScroe() {
    kRecordEffects.play(kScoreShows);
    const Band band = bandOf(lastScore_, Value(wordFlags_[shown_ - 1]).toInt());
    raiseStars(band.stars, 2);
    const float b = band.good ? 2.8f : 3.5f;
    callZhenDongHua(b);
    playPrompt(band.clip);
    // The last sentence leaves here, before the board is sent off or the turn goes back to the
    // child.
    if (shown_ >= sentenceCount()) return theEnd();
    runAfter(phone() ? b : b + 0.7f, [this] { boardFliesOff(); });
    // This comes 1.5 s after the board starts to leave, and its flight and reset need about 0.55
    // s, so it is closed again before the next question. A good take on the tablet gives 3.5 s, 5
    // s and, for the question, 6 s.
    runAfter(phone() ? b + 1.5f : b + 2.2f, [this] {
        childTurn_ = true;
        runAfter(1, [this] { showQuestion(); });
    });
}

void SG_gameLayerBase::theEnd() {
    allowTouch_ = replayEnabled_ = micEnabled_ = false;
    if (end_) {
        end_->setChengJi();
        end_->setPAndCPoint();
        // The results are filled in while the end is hidden. Three stars land after 3.3 s and the
        // bar needs 0.2 s more, so 4 s lets the last grade finish.
        runAfter(4, [this] { end_->setVisible(true); });
        runAfter(4.3f, [this] { end_->revealBoard(); });
    }
    host().setAudioTestFinished(skin_ == Skin::Phone ? SG_gameLayerPhone::sta_qiShu
                                : device()           ? SG_gameLayerPadForKestu::sta_qiShu
                                                     : SG_gameLayerPad::sta_qiShu);
}

}  // namespace game
