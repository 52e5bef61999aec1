/*
 * Runs the items one after another and handles each take from the start of the recorder to the
 * score or the praise. An item sets the reference text, the clip and the screen, drops the panel
 * and arms the record timer; the host's answers then lead to a retry or, through continuation, to
 * the next item. Three items repeat after the teacher, then six look items follow on two sets of
 * screens. awaitingTake_ decides whether an answer of the host still counts, and tries_ allows one
 * retry per item.
 */
#include "Game/speakingGame/SaySentenceLayer.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "Game/speakingGame/SpeechGradeBands.h"
#include "bridge/JNItools.h"
#include "bridge/RecordType.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace speaking;
namespace Bands = SpeechGradeBands;

// The look part's six items, three on each set of screens: who says each, and how many speakers, from the
// left, open for the child's take.
constexpr bool kTeacherReads[] = {true, true, false, true, false, false};
// The fifth item opens only the two left speakers, so the sentence on the right screen, which the
// child says next, cannot be heard in advance.
constexpr int kOpenSpeakers[] = {0, 0, 3, 0, 2, 3};

}  // namespace

// ---- The items ----

void SaySentenceLayer::callOneTimes() {
    // In this part the counter is both the index of the item and that of the screen, so it must
    // stay below 3.
    const std::string& word = itemList_[repeatCounter_];
    currentScreen_ = repeatCounter_;
    referenceText_ = scorerText(getObjLabelOneBy(word));
    debugLog("labelString =={}", referenceText_);
    // Kept in a member because the timer below reads it later and clickLaba needs its length.
    teacherAudio_ = clipOf(word, "audio3");
    const float d = audioSeconds(teacherAudio_);
    runAfter(0.85f, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
    pingmuBigMove(currentScreen_);
    // With a clip of 3 seconds the panel drops at 4.35 and the take starts at 4.65. The first item
    // has a prompt at 4.35, which moves these to 6.85 and 7.15.
    float c = d + 1.35f;
    if (repeatCounter_ == 0) {
        run(sequence(wait(c), prompting(5)));
        c += 2.5f;
    }
    dropPanel(currentScreen_, c);
    runAfter(c, [this] {
        speakerOpen_[currentScreen_] = true;
        playMicrophone();
    });
    recordAfter(c + 0.3f);
}

void SaySentenceLayer::callLookOneTimes() {
    // Counted up at once, so from here on lookCounter_ is the number of items begun, and
    // lookPubCallN relies on that.
    const int c = lookCounter_++;
    const int m = c + 1;
    const std::string& word = lookList_[c];
    // Items 1-3 use screens 0-2 and items 4-6 use them again: item 5 is on screen 1.
    currentScreen_ = m <= 3 ? m - 1 : m - 4;
    teacherAudio_ = clipOf(word, "audio3");
    const float d = audioSeconds(teacherAudio_);
    const float a = d + 0.35f;
    if (m == 2) run(sequence(wait(a + 0.5f), prompting(20)));
    // A teacher's item goes straight to the next one and never passes through lookPubCallN, which
    // changes the set after the third item and ends the game after the sixth. Those two must
    // therefore stay the child's.
    if (kTeacherReads[c]) {
        // The teacher reads it.
        pingmuBigMove(currentScreen_);
        runAfter(a + 0.5f, [this, screen = currentScreen_] { pingmuSamllMove(screen); });
        runAfter(0.85f, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
        runAfter(d + 1.35f, [this] { callLookOneTimes(); });
        return;
    }
    // The child says it.
    if (m == 3) {
        // The third item waits longer because prompt 20 began only half a second before it. With a
        // clip of 2 seconds the screen grows at 3.85, the panel drops at 4.35 and the take starts
        // at 4.9; other items of the child drop the panel at 1 and start the take at 1.55.
        runAfter(a + 1.5f, [this, screen = currentScreen_] { pingmuBigMove(screen); });
    } else {
        pingmuBigMove(currentScreen_);
    }
    referenceText_ = scorerText(getObjLabelOneBy(word));
    debugLog("labelString --{}", referenceText_);
    float t = m == 3 ? a + 2 : 1;
    dropPanel(currentScreen_, t);
    t += 0.25f;
    runAfter(t, [this, c] {
        playMicrophone();
        for (int i = 0; i < kOpenSpeakers[c]; ++i) speakerOpen_[i] = true;
    });
    recordAfter(t + 0.3f);
    debugLog("add gameN ----{}", m);
}

void SaySentenceLayer::recordAfter(float seconds) {
    // Every start of a take waits on this one timer, so that a tap on a speaker can call it off.
    startTimerOnce(kRecordTimer, seconds, [this] { beginRecod(); });
}

void SaySentenceLayer::beginRecod() {
    debugLog("beginRecod---------");
    // Set before the host is called, so that even an immediate answer finds the take open.
    awaitingTake_ = true;
    ring_->stopActions();
    ring_->run(progressFromTo(6, 0, 100));
    if (scored_) {
        JNItools::callJavaStaticStringInteger2Method_Record("sendMSG_SBC_startRecord", referenceText_,
                                                            int(RecordType::Sentences), 0);
    } else {
        JNItools::callJavaStaticIntegerMethod_Record("sendMSG_startRecord",
                                                     int(RecordType::UnscoredSentences));
    }
}

// ---- The host's answers ----

void SaySentenceLayer::nativeRecordStart() {
    // A start signal for a take that a tap has cancelled must not bring the waves back.
    if (awaitingTake_) sen_Efcstart();
}

void SaySentenceLayer::nativeRecordFinished() {
    if (awaitingTake_) sen_endRecod();
}

void SaySentenceLayer::nativePlayRecordAudioFinished(int value) {
    // One answer for one take: a repeated one, or one for a take that was cancelled, is dropped.
    if (!std::exchange(awaitingTake_, false)) return;
    // The take is over even if the host never said that the microphone closed: no speaker starts another.
    std::ranges::fill(speakerOpen_, false);
    // 0 and below mean silence, 1 and above a voice.
    value < 1 ? sen_HaveNoVoice() : sen_HaveVoice();
}

void SaySentenceLayer::sen_Efcstart() {
    waves_->stopActions();
    waves_->setScale(1.3f);
    startWaves(*waves_, kSentenceWaves, 1);
}

// Closes the speakers but leaves awaitingTake_ alone, because the result of the take is still to
// come. Only a new item opens the speakers again, so a second try runs with them closed.
void SaySentenceLayer::sen_endRecod() {
    debugLog("sen_endRecod---");
    ring_->stopActions();
    ring_->setPercent(0);
    waves_->stopActions();
    waves_->run(scaleTo(0.05f, 0));
    std::ranges::fill(speakerOpen_, false);
}

// ---- After a take ----

void SaySentenceLayer::showFace(const std::string& frame, bool withScore) {
    // An empty name leaves the frame as it was.
    if (!frame.empty()) face_->setFrame(frame);
    std::vector<Node*> shown{face_.get()};
    if (withScore) shown.push_back(scoreLabel_.get());
    for (Node* node : shown) {
        // Ends an earlier showing first, or its closing step would shrink the new one too soon. A
        // showing lasts 1.7 seconds.
        node->stopActions();
        node->run(sequence(scaleTo(0.1f, 0.6f), wait(1.5f), scaleTo(0.1f, 0)));
    }
}

void SaySentenceLayer::sen_HaveVoice() {
    if (!scored_) {
        debugLog("sen_HaveVoice gameton=={}", repeatCounter_);
        ring_->setPercent(0);
        kFiles.play(kVoice);
        showFace(faceFrame(1), false);
        playPrompt(rng::fresh() % 2 ? 7 : 6);
        return continuation(2.5f);
    }
    score_ = host().sbc_GotScore();
    // Must not exceed 8, the number of bars on each side.
    const int count = Bands::bars(score_);
    const Sprite& screen = *screens_[currentScreen_];
    for (int k = 0; k < count; ++k) {
        for (const int index : {k, 8 + k}) {
            // Position and scale are copied from the screen while it is still enlarged, so that
            // the bars fit it at that size.
            bars_[index]->setPosition({screen.x(), screen.y() - 277.5f});
            bars_[index]->setScale(screen.scale());
        }
        runAfter(k * 0.2f, [this, k] {
            bars_[k]->setVisible(true);
            bars_[8 + k]->setVisible(true);
            kFiles.play(kEnergy);
        });
    }
    // The bars light 0.2 seconds apart and the score follows the last one: with 5 bars the last
    // lights at 0.8 and the score comes at 1.5.
    runAfter(0.5f + count * 0.2f, [this] { sen_showScore(); });
}

void SaySentenceLayer::sen_showScore() {
    debugLog("sen_HaveVoice gameton=={}", repeatCounter_);
    ring_->setPercent(0);
    kFiles.play(kVoice);
    scoreLabel_->setText(fmt::format("{}", score_));
    const bool passed = Bands::passes(score_);
    float x = 1;
    // Counted before the prompt is chosen, since the choice depends on the try. A failed take also
    // keeps the bars up longer, 2.5 seconds instead of 0.5.
    if (!passed) {
        ++tries_;
        x = 3;
    }
    playPrompt(Bands::prompt(score_, tries_, true));
    showFace(Bands::face(score_), true);
    runAfter(x - 0.5f, [this] {
        for (const auto& bar : bars_) bar->setVisible(false);
    });
    if (passed) return continuation(2.5f);
    // After a first failure the microphone sounds at 3.5 seconds and the same text is recorded
    // again at 4. After a second the game moves on at 4. A silent first try has already set tries_
    // to 1, so a low score after it uses up the item too.
    if (tries_ == 1) {
        startTimerOnce(kMicrophoneTimer, x + 0.5f, [] { playMicrophone(); });
        return recordAfter(x + 1);
    }
    tries_ = 0;
    continuation(x + 1);
}

void SaySentenceLayer::sen_HaveNoVoice() {
    debugLog("sen_HaveNoVoice gameton=={}", repeatCounter_);
    ring_->setPercent(0);
    showFace(Bands::kSilentFace, false);
    kFiles.play(kNoVoice);
    // Silence shares the single retry with low scores. The first one sounds the microphone at 2.8
    // seconds and records again at 3.1; any later one goes on to the next item after 3.5.
    if (tries_ == 0) {
        tries_ = 1;
        playPrompt(rng::fresh() % 2 ? 16 : 15);
        startTimerOnce(kMicrophoneTimer, 2.8f, [] { playMicrophone(); });
        return recordAfter(3.1f);
    }
    tries_ = 0;
    sen_endRecod();
    run(sequence(wait(0.5f), prompting(11)));
    continuation(3.5f);
}

// Both parts end their items here, and lookPart_ is read only when the time is up.
void SaySentenceLayer::continuation(float after) {
    runAfter(after, [this] { lookPart_ ? lookPubCallN() : pubCallN(); });
}

void SaySentenceLayer::pubCallN() {
    debugLog("pubCallN ----- {}", repeatCounter_);
    tries_ = 0;
    liftPanel();
    pingmuSamllMove(currentScreen_);
    ++repeatCounter_;
    debugLog("sen_HaveVoice gameton=={}", repeatCounter_);
    // Counter values 1 and 2 lead to the next item; at 3 the repeating part is over and the look
    // part is set up below.
    if (repeatCounter_ < 3) return runAfter(1.5f, [this] { callOneTimes(); });

    lookPart_ = true;
    slideOut();
    lookPicShow();
    playPrompt(19);
    run(sequence(wait(4.5f), prompting(17)));
    // The smile first: it stops what the mascot runs, and the teacher brings the mascot in.
    anynInit_Action(*mascot_, kSmile, 1, 8, 0.29f, false, 0, -1, 0);
    arynThreeShow();
    // The old set needs 1.6 seconds to leave and the new one 0.6 to arrive, so the screens are at
    // rest by 9.6 and the first look item can begin at 10.5.
    runAfter(9, [this] {
        setFirstFrame();
        showSet(lookList_, 0);
    });
    runAfter(10.5f, [this] {
        dis_threeAryn();
        callLookOneTimes();
    });
}

void SaySentenceLayer::slideOut() {
    // liftPanel has just started a move, which would carry the panel on from its parking place.
    panel_->stopActions();
    panel_->setPosition({-200, -700});
    runAfter(1, [] { kSentenceFiles.play(kRunsIn); });
    for (int i = 0; i < 3; ++i) {
        // The wait of one second lets the shrinking of 0.35 seconds finish, as both change the
        // position. The final place puts the pieces back at their start points, which the relative
        // slide of the next showSet needs.
        screens_[i]->run(sequence(wait(1), moveBy(0.6f, {-slide(), 0}), place(startPoint(i, false))));
        wires_[i]->run(sequence(wait(1), moveBy(0.6f, {-slide(), 0}), place(startPoint(i, true))));
    }
}

void SaySentenceLayer::lookPicShow() {
    // With six keys k1-k6 in the item list: k1, k2, k4, k1, k5, k6.
    std::vector<std::string> items(itemList_.begin() + 3, itemList_.end());
    std::vector<std::string> others = otherList_;
    // Removes the first match; a word that has already been taken changes nothing.
    const auto takeOther = [&](const std::string& word) {
        if (const auto found = std::ranges::find(others, word); found != others.end()) others.erase(found);
    };
    // Short of keys, the first one stands in.
    const auto otherAt = [&](size_t index) { return index < others.size() ? others[index] : itemList_[0]; };
    // Needs more than three entries, which the padding in fillItemList provides. With four keys
    // the items are k4, k1, k2 and the result is k1, k2, k4, k3, k1, k2.
    const std::string x = items[0];
    takeOther(x);
    // The teacher reads entries 0, 1 and 3, the child says 2, 4 and 5. With six keys the child's
    // are k4, k5 and k6, which the first part did not use.
    lookList_ = {otherAt(0), otherAt(1), x};
    items.erase(items.begin());
    for (size_t i = 0; i < 2; ++i) {
        const std::string word = i < items.size() ? items[i] : itemList_[0];
        lookList_.push_back(word);
        takeOther(word);
    }
    // Drawn last, so that it avoids the child's words as long as others remain, but placed first
    // in the second set, where the teacher reads it.
    lookList_.insert(lookList_.begin() + 3, otherAt(0));
}

void SaySentenceLayer::lookPubCallN() {
    // Only the child's items end here, so the value is 3, 5 or 6.
    const int m = lookCounter_;
    tries_ = 0;
    liftPanel();
    pingmuSamllMove(currentScreen_);
    debugLog("lookGameN ------{},index =={}", m, currentScreen_);
    if (m == 3) {
        slideOut();
        // slideOut is done after 1.6 seconds, so the screens are back at their start points by 2.
        // They arrive at 2.6, before the next item at 3.5.
        runAfter(2, [this] { showSet(lookList_, 3); });
        runAfter(3.5f, [this] { callLookOneTimes(); });
    } else if (m < 6) {
        runAfter(1.5f, [this] { callLookOneTimes(); });
    } else {
        debugLog("游戏结束");
        gameCompleted();
    }
}

// ---- The speakers ----

bool SaySentenceLayer::onTouchBegan(const Touch& touch) {
    static const char* const kTapped[] = {"点击左边屏幕喇叭", "点击中间屏幕喇叭", "点击右边屏幕喇叭"};
    for (int i = 0; i < 3; ++i) {
        const Node* speaker = screens_[i]->child(kSpeakerTag);
        // The speaker's bounds are in its screen's space, so the touch is converted to that space,
        // which also covers an enlarged screen.
        if (!speakerOpen_[i] || !speaker->bounds().contains(screens_[i]->toLocal(touch.position))) continue;
        debugLog("{}", kTapped[i]);
        clickLaba(i);
        break;
    }
    return true;
}

void SaySentenceLayer::clickLaba(int index) {
    ring_->stopActions();
    ring_->setPercent(0);
    // Cleared before the host is told to reset, so that answers to the cancelled take are dropped.
    // tries_ stays as it is: listening again costs no try.
    awaitingTake_ = false;
    JNItools::callJavaStaticVoidMethod_Record(scored_ ? "sendMSG_SBC_resetRecord" : "sendMSG_resetRecord");
    // Both timers may still be waiting if the tap comes before the take has begun; left running,
    // they would open the recorder over the sentence.
    stopTimer(kRecordTimer);
    stopTimer(kMicrophoneTimer);
    // It waits for the length of the item's own sentence, whichever screen was tapped.
    const float d = audioSeconds(teacherAudio_);
    // For a clip of 2 seconds the microphone sounds at 2.5 and the take starts at 2.8.
    startTimerOnce(kMicrophoneTimer, d + 0.5f, [] { playMicrophone(); });
    recordAfter(d + 0.8f);
    screens_[index]->child(kSpeakerTag)->run(scaleTo(0.05f, 0.75f));
    waves_->stopActions();
    waves_->run(scaleTo(0.05f, 0));
    audio::stopAllEffects();
    const auto& list = *shownList_;
    // The same index rule as in showSet, so the tapped screen gives its own word: with start 3,
    // the middle screen reads entry 4.
    PersonalApi::myPlayEffect(clipOf(list[(shownStart_ + index) % list.size()], "audio3"));
}

}  // namespace game
