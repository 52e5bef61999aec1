/*
 * Plays the practice turn by turn: onEnter runs the opening, showQuestion puts up an item and
 * schedules the teacher, the prompts and the child's turn, and a tap on the microphone starts a
 * take that ends with the host's answer. Delayed calls drive the steps and read index_ and
 * childTurn_ when they fire, so both must be right by then. Once showQuestion has run, index_ is
 * one past the item on show. microphoneOpen_ and hornEnabled_ say which taps count, and
 * awaitingTake_ is set from the start of a take until its answer arrives or stopRecordN drops it.
 */
#include "Game/speakingGame/double/DoublePractice.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "bridge/JNItools.h"
#include "bridge/RecordType.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace doublePractice;
using speaking::kPracticeMascot;
using speaking::playPrompt;

// Prompts: the opening, the first item, later items.
constexpr int kOpening[] = {1, 28, 4};
constexpr int kFirstItemPrompt = 29, kFirstItemTurnPrompt = 22, kLaterItemPrompt = 31;

constexpr float kRingSeconds = 6;
constexpr float kTeacherLead = 0.73f;
constexpr const char* kCounter = "beginTime";

}  // namespace

void DoublePracticeLayer::onEnter() {
    // The unscored tablet game takes no back key.
    if (form_.scored || !form_.tablet) setBackKeyEnabled(true);
    startTimer(kCounter, 1, [this] { tick(); });
    showLabel();
}

void DoublePracticeLayer::tick() {
    ++seconds_;
    if (form_.tablet && form_.scored) debugLog(" beginTime==== {}", seconds_);
}

void DoublePracticeLayer::onExit() {
    setCurrent(false);
    if (!form_.tablet && form_.scored) debugLog("ms ---{}", seconds_);
    if (form_.scored) host().sbc_dealloc();
}

void DoublePracticeLayer::onBackKey() {
    JNItools::callJavaPaseKeyBack();
}

void DoublePracticeLayer::backStudyLayer() {
    audio::stopAllEffects();
    // The unscored tablet game has no back key; without this its button would be no way out.
    JNItools::callJavaPaseKeyBack();
}

void DoublePracticeLayer::openBenQI() {
    if (!form_.tablet && !form_.scored)
        JNItools::callJavaStaticVoidMathod(hostClass::kSpokenDuel, "sendMSG_openCurrentTheme");
}

// ---- The mascot ----

void DoublePracticeLayer::setFirstFrame() {
    mascot_->stopActions();
    mascot_->setFrame(kPracticeMascot);
}

void DoublePracticeLayer::playSmile() {
    speaking::anynInit_Action(*mascot_, speaking::kPracticeSmile, 1, 8, 0.29f, false, 0, -1, 0,
                              kPracticeMascot);
}

// ---- The opening and the items ----

void DoublePracticeLayer::showLabel() {
    playSmile();
    runAfter(9.5f, [this] { setFirstFrame(); });
    run(sequence(speaking::prompting(kOpening[0]), wait(2.5f), speaking::prompting(kOpening[1]), wait(4),
                 speaking::prompting(kOpening[2])));
    runAfter(10.5f, [this] { showQuestion(); });
}

// index_ has already moved on when a turn needs its item, hence the step back: 3 gives items_[2].
// Before the first item 0 also gives items_[0], and an empty list gives null.
const Item* DoublePracticeLayer::currentItem() const {
    const int i = std::max(index_ - 1, 0);
    return i < int(items_.size()) ? &items_[i] : nullptr;
}

void DoublePracticeLayer::showQuestion() {
    const int q = index_;
    if (q >= int(items_.size())) return;
    recording_ = false;
    const Item& item = items_[q];
    teacherAudio_ = issuePath(issue_.number, item.audio);
    const float t = host().sbc_getAudioDuration(teacherAudio_);
    if (!form_.scored) debugLog("t---------{:f}", t);
    showItem(item);
    runAfter(kTeacherLead, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
    form_.tablet ? tabletTurns(q == 0, t + kTeacherLead) : phoneTurns(q == 0, t + kTeacherLead);
    // Both must be set before the delayed steps fire: maCoShow finds its row from index_ and the
    // speaker from childTurn_.
    childTurn_ = true;
    index_ = q + 1;
}

// The item's picture and sentence, and the horn beside the sentence.
void DoublePracticeLayer::showItem(const Item& item) {
    speaking::kFiles.play(speaking::kPictureShows);
    if (item.picture.empty()) {
        debugLog("no picture for {}", item.key);
    } else {
        picture_->setFrame(item.picture);
    }
    picture_->run(fadeIn(kFade));
    sentence_->setText(item.text);
    const int length = int(characters(item.text).size());
    // Characters are counted, not bytes, so accented letters do not shrink a line early. In the
    // scored games 28 keep full size, 29 to 33 get 0.71 and 34 or more get 0.64.
    sentence_->setScale(!form_.scored || length <= 28 ? 1 : length <= 33 ? 0.71f : 0.64f);
    sentence_->run(sequence(wait(0.5f), fadeIn(kFade)));
    // Needs the scale set above: the horn stands 100 left of the text's scaled left edge. A width
    // of 600 at scale 0.71 and x 960 gives 960 - 213 - 100 = 647.
    const Vec2 hornAt{sentence_->x() - sentence_->width() * sentence_->scale() / 2 - 100, sentence_->y()};
    if (form_.tablet) {
        horn_->setScale(1);
        horn_->setPosition(hornAt);
    } else {
        for (const auto& piece : hornPieces_) piece->setPosition(hornAt);
        showHornPieces(1);
    }
}

// From when the teacher is done (`done`): the prompt, then the child's turn.
void DoublePracticeLayer::tabletTurns(bool first, float done) {
    runAfter(done, [this, first] {
        playPrompt(first ? kFirstItemPrompt : kLaterItemPrompt);
        playSmile();
    });
    const auto turn = [this] {
        setFirstFrame();
        openBiaozhun();
    };
    // done is the 0.73 s lead plus the recording's length. After a 2 s recording it is 2.73, so
    // the first item's marker comes at 5.73, its prompt at 6.23 and the horn opens at 8.73. Later
    // items skip that prompt and do it all at 4.23.
    if (first) {
        runAfter(done + 3, [this] { maCoShow(); });
        runAfter(done + 3.5f, [] { playPrompt(kFirstItemTurnPrompt); });
        runAfter(done + 6, turn);
    } else {
        runAfter(done + 1.5f, [this, turn] {
            maCoShow();
            turn();
        });
    }
}

// The phone's turns keep their own times, whatever the teacher's length.
void DoublePracticeLayer::phoneTurns(bool first, float done) {
    // The tablet's offsets of 3, 3.5, 6 and 1.5 return below, counted from this fixed 1.73; only
    // the next prompt waits for done.
    runAfter(1.73f, [this] { playSmile(); });
    runAfter(done, [first] { playPrompt(first ? kFirstItemPrompt : kLaterItemPrompt); });
    if (first) {
        runAfter(4.73f, [this] { maCoShow(); });
        runAfter(5.23f, [] { playPrompt(kFirstItemTurnPrompt); });
        runAfter(7.73f, [this] { setFirstFrame(); });
        runAfter(8.23f, [this] { voiceAction(); });
    } else {
        runAfter(3.23f, [this] {
            maCoShow();
            setFirstFrame();
        });
    }
}

void DoublePracticeLayer::showHornPieces(float scale) {
    for (const auto& piece : hornPieces_) {
        if (piece) piece->setScale(scale);
    }
}

void DoublePracticeLayer::voiceAction() {
    Sprite& waves = *hornPieces_[2];
    waves.stopActions();
    waves.run(sequence(wait(0.5f), forever(animate(framesNumbered(kHornWaves.pattern, 1, 4), 0.2f))));
}

void DoublePracticeLayer::hornReady(bool ready) {
    if (form_.tablet) {
        horn_->stopActions();
        horn_->setScale(1);
        horn_->setFrame(tabletHorn(ready ? 1 : 2));
    } else {
        hornPieces_[2]->stopActions();
        hornPieces_[2]->setScale(1);
        hornPieces_[2]->setFrame(ready ? kHornPicture : kHornSaying);
    }
}

void DoublePracticeLayer::openBiaozhun() {
    hornEnabled_ = true;
    if (form_.tablet) {
        horn_->setFrame(tabletHorn(1));
    } else {
        hornPieces_[2]->setFrame(kHornPicture);
    }
}

void DoublePracticeLayer::openMicoTouch() {
    microphoneOpen_ = true;
}

// ---- Turns ----

void DoublePracticeLayer::maCoShow() {
    // q counts from 1. For item 3 the child's row on the phone is 4 and the parent's is 5, while
    // the tablet's single separator is number 2.
    const int q = index_;
    if (q < 1) return;
    const bool child = childTurn_;
    const bool first = q == 1;
    recordButton_->setFrame(layout().recordReady);
    if (form_.tablet) {
        const float y = separators_[q - 1]->y();
        if (child) {
            marker_->setFlippedX(false);
            marker_->setPosition({483, y + 239});
            marker_->run(sequence(wait(0.2f), kPracticeFiles.playing(kStar), fadeIn(0.05f)));
            recordButton_->run(sequence(wait(0.2f), fadeIn(0.05f)));
        } else {
            marker_->setFlippedX(true);
            kPracticeFiles.play(kStar);
            marker_->setPosition({1570, y + 239});
        }
        // The usual 0.25 s matches the button's 0.2 s wait plus its 0.05 s fade. The first child's
        // turn waits 3.2 s, since a spoken prompt starts 0.5 s after this call and the mascot
        // comes to rest after 3 s.
        startTimerOnce(kMicrophoneTimer, child && first ? 3.2f : 0.25f, [this] { openMicoTouch(); });
        return;
    }

    // The phone opens the speaker's row to make room for the button.
    const int row = child ? 2 * q - 2 : 2 * q - 1;
    Sprite& stripe = *separators_[row];
    // Taken before the stripe moves, because the marker and button are placed from where it stood.
    // With y 400 and a button 120 high, the button goes to 400 - 150 + 60 = 310.
    const Vec2 was = stripe.position();
    stripe.run(moveBy(0.2f, {0, -150}));
    for (int k = row + 1; k < int(separators_.size()); ++k) {
        separators_[k]->run(moveBy(0.2f, {0, -150}));
        textLabels_[k]->run(moveBy(0.2f, {0, -150}));
    }
    marker_->setPosition({0, was.y + 300});
    marker_->run(sequence(wait(0.2f), fadeIn(0.05f)));
    recordButton_->run(sequence(wait(0.2f), fadeIn(0.05f)));
    recordButton_->setPosition({was.x, was.y - 150 + recordButton_->height() / 2});
    ring_->setPosition(recordButton_->position());
    startTimerOnce(kMicrophoneTimer, child && first ? 3.2f : 0.25f, [this] {
        openMicoTouch();
        openBiaozhun();
    });
    if (child || !form_.scored) heads_[1]->run(moveBy(0.2f, {0, -150}));
    for (int speaker = 0; speaker < 2; ++speaker) {
        grades_[speaker]->setPosition(gradePlaces_[speaker]);
        faces_[speaker]->setPosition(facePlaces_[speaker]);
    }
}

// Undoes maCoShow's shift, so index_ and child must still be those the row was opened with;
// otherwise other rows would rise. The row arithmetic needs two separators an item, as the phone's
// list has.
void DoublePracticeLayer::maCoDis(bool child) {
    const int q = index_;
    if (q < 1) return;
    marker_->run(fadeOut(0.1f));
    const int row = child ? 2 * q - 2 : 2 * q - 1;
    separators_[row]->run(sequence(wait(0.1f), moveBy(0.25f, {0, 150})));
    for (int k = row + 1; k < int(separators_.size()); ++k) {
        separators_[k]->run(sequence(wait(0.1f), moveBy(0.25f, {0, 150})));
        textLabels_[k]->run(moveBy(0.25f, {0, 150}));
    }
    recordButton_->run(fadeOut(0.1f));
    if (child) {
        heads_[1]->run(moveBy(0.25f, {0, 150}));
    } else if (form_.scored) {
        for (const auto& head : heads_) head->run(sequence(wait(2.25f), fadeOut(0.1f)));
    } else {
        // In the unscored game the parent's turn moved this head down too, so it goes back up
        // before fading; the scored game left it in place.
        heads_[1]->run(sequence(moveBy(0.25f, {0, 150}), wait(2), fadeOut(0.1f)));
        heads_[0]->run(sequence(wait(2.25f), fadeOut(0.1f)));
    }
}

// ---- Touch ----

bool DoublePracticeLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    const Vec2 inList = list_->toLocal(touch.position);
    // On the phone the button is placed among the rows, so it is tested in the list's own
    // coordinates.
    const bool onButton = recordButton_->bounds().contains(form_.tablet ? point : inList);
    if (microphoneOpen_ && !awaitingTake_ && onButton) {
        // Closed at once, so a second tap during the 0.2 s delay cannot start another take.
        microphoneOpen_ = false;
        speaking::playMicrophone();
        recordButton_->setFrame(layout().recordPressed);
        if (!form_.tablet && form_.scored) {
            hornEnabled_ = false;
            startTimerOnce(kRecordTimer, 0.2f, [this] { startNowRecod(); });
        } else {
            startNowRecod();
        }
    }
    if (hornEnabled_ && horn_->scale() > 0 && horn_->bounds().contains(point)) clickHorn();
    if (!form_.tablet && !form_.scored) {
        Node* left = child(kLeftPieceTag);
        Node* right = child(kRightPieceTag);
        if (piecesArmed_ && left && left->bounds().contains(point)) {
            piecesArmed_ = false;
            setTouchEnabled(false);
            runAfter(0.1f, [this] { backStudyLayer(); });
            debugLog("click tag 26");
        } else if (right && right->bounds().contains(point)) {
            debugLog("click tag 27");
            openBenQI();
        }
    }
    // The phone leaves every touch to others too.
    return form_.tablet;
}

void DoublePracticeLayer::clickHorn() {
    // Must be judged before microphoneOpen_ is cleared, as the unscored games take a closed
    // microphone to mean that a take may be running. The scored games also check the timer, which
    // covers a take tapped but not yet started. index_ and childTurn_ stay as they are, so the
    // same speaker tries again.
    if (form_.scored ? recording_ || hasTimer(kRecordTimer) : !microphoneOpen_) stopRecordN();
    microphoneOpen_ = false;
    hornEnabled_ = false;
    hornReady(false);
    if (form_.tablet) recordButton_->setFrame(layout().recordReady);
    const float t = host().sbc_getAudioDuration(teacherAudio_);
    PersonalApi::myPlayEffect(teacherAudio_);
    // The one pending opening: the microphone opens only when the teacher is done.
    startTimerOnce(kMicrophoneTimer, t, [this] {
        openBiaozhun();
        openMicoTouch();
    });
}

// ---- Takes ----

void DoublePracticeLayer::startNowRecod() {
    const Item* item = currentItem();
    // Leaves before awaitingTake_ is set, so with no item the game does not wait for an answer.
    if (!item) return;
    awaitingTake_ = true;
    ring_->stopActions();
    // The ring only shows time passing; filling up after 6 s does not itself stop the take.
    ring_->run(progressFromTo(kRingSeconds, 0, 100));
    if (form_.scored) {
        recording_ = true;
        hornEnabled_ = true;
        JNItools::callJavaStaticStringInteger2Method_Record("sendMSG_SBC_startRecord", item->text,
                                                            int(RecordType::Duel), item->kind == "1" ? 1 : 0);
    } else {
        JNItools::callJavaStaticIntegerMethod_Record(
            "sendMSG_startRecord",
            int(form_.tablet ? RecordType::UnscoredDoubleTablet : RecordType::UnscoredDoublePhone));
    }
}

// awaitingTake_ is cleared before the host is told, so an answer that still arrives for this take
// is dropped. Stopping the timer also cancels a take that has not started.
void DoublePracticeLayer::stopRecordN() {
    stopTimer(kRecordTimer);
    recording_ = false;
    awaitingTake_ = false;
    ring_->stopActions();
    ring_->setPercent(0);
    recordButton_->setFrame(layout().stopShows);
    JNItools::callJavaStaticVoidMethod_Record(form_.scored ? "sendMSG_SBC_resetRecord"
                                                           : "sendMSG_resetRecord");
}

void DoublePracticeLayer::nativeRecordFinished() {
    // awaitingTake_ stays set here: the result comes with the later answer, which would otherwise
    // be dropped.
    if (!awaitingTake_) return;
    maciChangePlay();
}

void DoublePracticeLayer::maciChangePlay() {
    ring_->stopActions();
    ring_->setPercent(0);
    recordButton_->setFrame(layout().recordWaiting);
    hornEnabled_ = false;
    hornReady(true);
}

void DoublePracticeLayer::nativePlayRecordAudioFinished(int value) {
    // One answer for one take; a repeated one, or one for a take that was stopped, is dropped.
    if (!std::exchange(awaitingTake_, false)) return;
    // Any value from 1 up counts as a voice; 0 and below do not. value is copied, because the
    // scored phone game runs this after the method has returned.
    const auto answer = [this, value] { value < 1 ? doubleNOVoice() : doubleHaveVoice(); };
    // The scored phone game takes it up in its next frame.
    if (!form_.tablet && form_.scored) return run(call(answer));
    answer();
}

}  // namespace game
