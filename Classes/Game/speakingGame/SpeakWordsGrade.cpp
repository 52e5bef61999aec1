/*
 * Takes one finished take from its result to the next step. A take with a voice enters at
 * AccordingToScore(), which leads the scored game through bars, digits and verdict and the
 * unscored one to praise(); a silent take enters at NoVoice(). Low scores and silences share the
 * counter tries_, so any two of them on one item end it. Each route then either starts another
 * take of the same word or reaches nextTheTopic(), which clears the counter and shows the next
 * item or ends the game. The steps are joined by delays alone, so changing one length means
 * checking those that follow it.
 */
#include "Game/speakingGame/SpeakWordsLayer.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "Game/speakingGame/SpeechGradeBands.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace speaking;
namespace Bands = SpeechGradeBands;

// The counter runs one ahead of the item on screen: it stands at 1 to 4 while four items show, and
// the step that raises it to 5 ends the game instead of showing a fifth.
constexpr int kSecondSeriesEnd = 5;  // the second-series counter at which the game is done

}  // namespace

// ---- A take with a voice ----

void SpeakWordsLayer::AccordingToScore() {
    closeLaba();
    if (!scored_) {
        debugLog("~~~~ShowFace");
        face_->setFrame(faceFrame(1));
        kFiles.play(kVoice);
        face_->run(sequence(fadeIn(0.2f), wait(2.5f), fadeOut(0.2f)));
        // The face has gone at 2.9 s (0.2 + 2.5 + 0.2), the moment the waves start to return (0.05
        // + 2.85). praise() begins at 1 s and moves on 2 s later, so nextTheTopic() comes at 3 s
        // and finds the face already faded.
        childWaves_->run(sequence(fadeOut(0.05f), wait(2.85f), fadeIn(0.2f)));
        runAfter(1, [this] { praise(); });
        debugLog("~~~~AccordingToScore");
        return;
    }
    debugLog("VXM_SpeechLayer::AccordingToScore");
    score_ = host().sbc_GotScore();
    runAfter(0.5f, [this] { showNengliangtiao(); });
}

// Lights the bars in pairs from both ends towards the middle, one pair every 0.2 s: step 0 shows
// bars 0 and 15, step 1 shows 1 and 14. Eight steps light all sixteen. The score follows 0.5 s
// after the last step's slot, at 2.1 s for eight steps and at 0.5 s for none.
void SpeakWordsLayer::showNengliangtiao() {
    const int count = Bands::bars(score_);
    for (int k = 0; k < count; ++k) {
        runAfter(k * 0.2f, [this, k] {
            bars_[k]->setVisible(true);
            bars_[kBarCount - 1 - k]->setVisible(true);
            kFiles.play(kEnergy);
        });
    }
    runAfter(0.5f + count * 0.2f, [this] { ShowScore(); });
}

void SpeakWordsLayer::ShowScore() {
    kFiles.play(kScoreShows);
    for (const auto& digit : digits_) digit->setOpacity(0);
    const auto show = [](Sprite& digit, int value, Vec2 where) {
        digit.setFrame(digitFrame(value));
        digit.setPosition(where);
        digit.run(sequence(wait(0.2f), fadeIn(0.2f)));
    };
    // The digit sprites are reused and moved to suit the length of the number. For 87, sprite 0
    // shows 7 on the right and sprite 1 shows 8 on the left; for 100, sprite 2 carries the leading
    // 1. A score outside 0 to 100 shows no digits, but the steps below still run.
    if (score_ >= 0 && score_ <= 9) {
        show(*digits_[0], score_, fitSecond(1764, 953));
    } else if (score_ >= 10 && score_ <= 99) {
        show(*digits_[0], score_ % 10, fitSecond(1805, 955));
        show(*digits_[1], score_ / 10, fitSecond(1718, 955));
    } else if (score_ == 100) {
        show(*digits_[2], 1, fitSecond(1678, 955));
        show(*digits_[0], 0, fitSecond(1738, 955));
        show(*digits_[1], 0, fitSecond(1811, 955));
    }
    if (const std::string face = Bands::face(score_); !face.empty()) face_->setFrame(face);
    face_->run(sequence(wait(0.2f), fadeIn(0.2f)));
    // The digits stand where the child's waves are, so the waves fade out, unless they are already
    // fading or hidden.
    if (childWaves_->opacity() == 255) childWaves_->run(fadeOut(0.2f));
    runAfter(1, [this] { gotScoreAnynSpeak(); });
}

void SpeakWordsLayer::gotScoreAnynSpeak() {
    const auto thumbsUp = [this](int times) {
        return sequence(frameLoop(kThumbsUp, 1, 5, 0.23f, times),
                        call([this] { mascot_->setFrame(kMascotFirstFrame); }));
    };
    // The previous animation has to end first, or two of them would be changing the mascot's frame
    // at once.
    mascot_->stopActions();
    float b = 1;
    const bool passed = Bands::passes(score_);
    if (score_ >= Bands::kTopBand) {
        playPrompt(6);
        mascot_->run(thumbsUp(2));
    } else if (score_ >= Bands::kPassMark) {
        playPrompt(7);
        mascot_->run(frameLoop(kSmile, 1, 8, 0.29f, -1));  // a smile over the thumbs up
    } else if (!passed) {
        ++tries_;
        playPrompt(Bands::prompt(score_, tries_, wordImageShowing()));
        // Clearing the bars, digits and face now leaves the screen ready for another try, and
        // nextTheTopic() then finds the face hidden and does not fade it a second time.
        hideBars();
        disScroe();
        anynInit_Action(*mascot_, kTalk, 3, 1, 0.25f, false, 0, -1, 0.24f);
        // After the second failure the item ends: the speaker stays shut.
        if (tries_ == 1) startTimerOnce(kSpeakerTimer, 3, [this] { speakerOpen_ = true; });
        // A failure keeps the teacher talking for 3 s instead of 1 s, and every delay below is
        // counted from b.
        b = 3;
    } else {
        // Reached when passes() accepts a score under kPassMark: one thumbs up and no spoken
        // prompt.
        mascot_->run(thumbsUp(1));
    }
    debugLog("gotScoreAnynSpeak getScroeNumber=={},NOPassNumber == {}", score_, tries_);
    spinForever();
    runAfter(b, [this] { setFirstFrame(); });
    teacherWaves(b);
    // The item is over after a pass or a second failure. The next one comes after b + 1: 2 s for a
    // pass, 4 s for a failure. Otherwise the microphone appears at 3.65 s and the new take starts
    // at 4 s.
    if (passed || tries_ >= 2) {
        closeLaba();
        runAfter(b + 1, [this] {
            speaker_->run(scaleTo(0.1f, 0));
            nextTheTopic();
        });
        return;
    }
    ring_->stopActions();
    ring_->setPercent(0);
    startTimerOnce(kHeadTimer, b + 0.65f, [this] {
        headChange(true);
        playMicrophone();
    });
    startTimerOnce(kRecordTimer, b + 1, [this] { beginRecordVoice(); });
}

// The unscored game's praise for any voice.
void SpeakWordsLayer::praise() {
    kFiles.play(kScoreShows);
    playPrompt(rng::fresh() % 2 ? 7 : 6);
    mascot_->stopActions();
    mascot_->run(frameLoop(kThumbsUp, 1, 5, 0.23f, 1));
    spinForever();
    startWaves(*teacherWaves_);
    runAfter(1, [this] {
        setFirstFrame();
        stopWaves(*teacherWaves_);
    });
    closeLaba();
    runAfter(2, [this] { nextTheTopic(); });
}

// ---- A silent take ----

void SpeakWordsLayer::NoVoice() {
    // The count is not cleared between takes of an item, so a silence after one low score is
    // already the second failure.
    ++tries_;
    hideBars();
    debugLog("NoVoice NOPassNumber =={}", tries_);
    if (!scored_) {
        face_->setFrame(Bands::kSilentFace);
        face_->stopActions();
        face_->run(sequence(wait(0.2f), kFiles.playing(kNoVoice), fadeIn(0.2f), wait(1), fadeOut(0.2f)));
        childWaves_->run(sequence(fadeOut(0.2f), wait(1.4f), fadeIn(0.2f)));
    }
    headChange(false);
    closeLaba();
    tries_ >= 2 ? silentTwice() : silentAgain();
}

// The second silence ends the item.
void SpeakWordsLayer::silentTwice() {
    playPrompt(Bands::silencePrompt(tries_, wordImageShowing(), 0));
    anynInit_Action(*mascot_, kTalk, 3, 1, 0.25f, false, 0, -1, 0);
    runAfter(3, [this] {
        mascot_->stopActions();
        mascot_->setFrame(kMascotFirstFrame);
    });
    teacherWaves(3);
    teacher_[3]->stopActions();
    teacher_[3]->run(rotateBy(3, 360));
    runAfter(4, [this] { nextTheTopic(); });
}

// The first one: the mascot listens, the teacher asks again and a new take starts.
void SpeakWordsLayer::silentAgain() {
    ring_->stopActions();
    ring_->setPercent(0);
    mascot_->stopActions();
    mascot_->run(sequence(wait(0.12f), frameLoop(kEar, 2, 1, 0.2f, 8),
                          call([this] { mascot_->setFrame(kMascotFirstFrame); })));
    teacher_[3]->stopActions();
    teacher_[3]->run(forever(rotateBy(3, 360)));
    teacherWaves(3);
    run(sequence(wait(0.5f), prompting(Bands::silencePrompt(tries_, false, rng::draw()))));
    // Both games record again at 4 s. The scored one sounds the microphone cue before that and
    // opens the speaker with the recording; the unscored one opens the speaker at 3.8 s and sounds
    // the cue as recording starts.
    if (scored_) {
        startTimerOnce(kMicrophoneTimer, 3.65f, [] { playMicrophone(); });
        startTimerOnce(kHeadTimer, 3.8f, [this] { headChange(true); });
        startTimerOnce(kRecordTimer, 4, [this] {
            beginRecordVoice();
            speakerOpen_ = true;
        });
    } else {
        startTimerOnce(kHeadTimer, 3.8f, [this] { headChange(true); });
        startTimerOnce(kSpeakerTimer, 3.8f, [this] { speakerOpen_ = true; });
        startTimerOnce(kRecordTimer, 4, [this] {
            playMicrophone();
            beginRecordVoice();
        });
    }
}

// ---- The next item ----

void SpeakWordsLayer::hideBars() {
    for (const auto& bar : bars_) bar->setVisible(false);
}

void SpeakWordsLayer::disScroe() {
    for (const auto& digit : digits_) digit->run(fadeOut(0.2f));
    face_->run(fadeOut(0.2f));
    childWaves_->run(sequence(wait(0.2f), fadeIn(0.2f)));
}

void SpeakWordsLayer::nextTheTopic() {
    tries_ = 0;
    if (face_->opacity() == 255) {
        if (scored_) {
            disScroe();
        } else {
            face_->run(fadeOut(0.2f));
            childWaves_->run(sequence(wait(0.2f), fadeIn(0.2f)));
        }
    }
    picture_->run(fadeOut(kFade));
    label_->run(fadeOut(kFade));
    speaker_->run(scaleTo(kFade, 0));
    hideBars();
    // This must come before the tests below, which read the counters it has just raised.
    backIndex();
    float x = 1;
    // Here 2 means that the first word is about to return as its written image, so the wait grows
    // from 1 s to 5 s to leave room for the prompt.
    if (twoShowings_ && showings_ == 2) {
        playPrompt(3);
        x = 5;
    }
    // A counter of 1 means the second series is about to show its first item. Its introduction
    // brings the wait to 8.5 s (1 + 7.5), and the teacher falls still as that item appears.
    if (secondSeries_ && secondSeriesCounter_ == 1) {
        anynInit_Action(*mascot_, kSmile, 1, 8, 0.29f, false, 0, -1, 0);
        spinForever();
        playPrompt(19);
        run(sequence(wait(4.8f), prompting(14)));
        startWaves(*teacherWaves_);
        x += 7.5f;
        runAfter(x, [this] {
            stopWaves(*teacherWaves_);
            setFirstFrame();
        });
    }
    if (secondSeriesCounter_ < kSecondSeriesEnd) {
        runAfter(x, [this] { showPicOrWord(); });
    } else {
        debugLog("游戏结束");
        gameCompleted();
    }
}

}  // namespace game
