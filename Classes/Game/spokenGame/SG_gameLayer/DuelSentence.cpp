// A sentence: the board opens on its picture and text, the teacher reads it, the mascot says whose turn it
// is, and the speaker's side lights up with its microphone. The speaker replays the teacher between takes.
#include "Game/spokenGame/SG_gameLayer/DuelSides.h"
#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game {

using namespace spokenGame;

void SG_gameLayerBase::playPrompt(int number) const {
    kPrompts.play(promptClip(number));
}

// Animates the mascot for the given time and then puts its resting frame back. The wait runs on
// the mascot too, so stopping its actions first also drops the timer of an earlier call, which
// would otherwise end this one too soon.
void SG_gameLayerBase::callZhenDongHua(float seconds) {
    mascot_->stopActions();
    PersonalApi::buildActionStayFirst(8, kMascotFrames, 1, 0.2f, 0, *mascot_, 0);
    mascot_->run(sequence(wait(seconds), call([this] {
                              mascot_->stopActions();
                              mascot_->setFrame(kMascot);
                          })));
}

// Prompts start at 0, 2.5 and 6.5 s, and the first sentence at 10.5 s. The second animation runs
// from 2.5 to 9.5 s and so spans both later prompts.
void SG_gameLayerBase::showLabel() {
    callZhenDongHua(2);
    playPrompt(1);
    runAfter(2.5f, [this] {
        callZhenDongHua(7);
        playPrompt(28);
    });
    runAfter(6.5f, [this] { playPrompt(4); });
    runAfter(10.5f, [this] { showQuestion(); });
}

// shown_ is the index of the sentence on entry and the count of sentences shown on leaving. The
// caller must keep it below the length of the four lists read here.
void SG_gameLayerBase::showQuestion() {
    const int i = shown_;
    // Closes the microphone and the replay until the teacher has finished.
    takeUnderWay_ = replayEnabled_ = micEnabled_ = false;
    const std::string& text = sentences_[i];
    const int wordFlag = Value(wordFlags_[i]).toInt();
    host().sbc_InitRecordValue(wordFlag != 0, text);
    teacherAudio_ = issueFile(issue_, teacherClips_[i]);
    const float d = host().sbc_getAudioDuration(teacherAudio_, 2, 0);

    kRecordEffects.play(kPictureShows);
    picture_->setFile(sentencePicture(issue_, pictures_[i]));
    label_->setText(text);
    ttfToFitScreen(*label_, board_->width());
    openBoard();

    runAfter(0.73f, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
    // The moment the teacher's clip ends, as it starts 0.73 s in. With d = 2, T is 2.73: the first
    // sentence shows the microphone at 5.73 s, allows a replay at 8.73 s and opens the microphone
    // at 8.93 s. A later one does the first two at 4.23 s and the last at 4.48 s.
    const float T = d + 0.73f;
    if (i == 0) {
        runAfter(T, [this] {
            callZhenDongHua(3);
            playPrompt(29);
        });
        runAfter(T + 3.5f, [this] {
            callZhenDongHua(2.5f);
            playPrompt(22);
        });
        runAfter(T + 3, [this] { maCoShow(); });
        runAfter(T + 6, [this] { openBiaozhun(); });
    } else {
        runAfter(T, [this] {
            callZhenDongHua(2);
            playPrompt(31);
        });
        runAfter(T + 1.5f, [this] {
            maCoShow();
            openBiaozhun();
        });
    }
    // Both are set before the delayed calls above run, so maCoShow sees the child's turn and the
    // new count.
    childTurn_ = true;
    shown_ = i + 1;
}

void SG_gameLayerBase::openBoard() {
    const float x = phone() ? 1.1f : fit().k;
    const float tall = phone() ? 1.177f : 1.07f * x, short_ = phone() ? 1.067f : 0.97f * x,
                mid = phone() ? 1.122f : 1.02f * x;
    board_->run(sequence(scaleTo(0.2f, x, 0.03f), wait(0.25f), scaleTo(0.2f, x, tall),
                         scaleTo(0.15f, x, short_), scaleTo(0.15f, x, mid), scaleTo(0.1f, x, x)));
    for (Node* node : boardFaces()) node->run(sequence(wait(0.5f), fadeIn(0.01f)));
}

void SG_gameLayerBase::openBiaozhun() {
    replayEnabled_ = true;
    takeUnderWay_ = false;
}

void SG_gameLayerBase::openMicoTouch() {
    // A replay or a take under way enables it when it is over.
    if (replaying_ || takeUnderWay_) return;
    micEnabled_ = true;
}

void SG_gameLayerBase::maCoShow() {
    maCoDis();
    const Fit screen = fit();
    mic_->setFile(kFiles.picture(kMicWaiting));
    if (!phone()) {
        mic_->stopActions();
        mic_->setOpacity(0);
        const Vec2 at{screen.W * (childTurn_ ? 0.835f : 0.165f), screen.h * 0.45f};
        // The two places mirror each other, 0.835 for the child and 0.165 for the parent.
        for (Node* node : microphoneParts()) node->setPosition(at);
        mic_->run(sequence(wait(0.2f), fadeIn(0.05f)));
    } else if (childTurn_ && shown_ == 1) {
        mic_->run(sequence(wait(0.2f), fadeIn(0.05f)));
    }
    // The first turn waits longer because prompt 22 starts half a second later and its animation
    // runs for 2.5 s.
    runAfter(childTurn_ && shown_ == 1 ? 3.2f : 0.25f, [this] { openMicoTouch(); });
}

void SG_gameLayerBase::maCoDis() {
    if (device()) return;
    const int speaking = childTurn_ ? kChild : kParent, idle = childTurn_ ? kParent : kChild;
    // A red of 255 is taken to mean a lit bar. kYellow and kOrange must therefore have it and
    // kGreyBar must not. A side that is already right is left alone.
    if (bars_[idle]->tint().red == 255) setSide(idle == kChild, true);
    if (bars_[speaking]->tint().red != 255) setSide(speaking == kChild, false);
}

void SG_gameLayerBase::setSide(bool child, bool grey) {
    if (device()) return;
    const int side = child ? kChild : kParent;
    const Colour colour = grey ? kGreyBar : (child ? kOrange : kYellow);
    if (halves_[side]) halves_[side]->setTint(grey ? kGreyHalf : kCream);
    // On the phone the bar turns over half a second; its score bar turns at once, as on the tablet.
    if (phone()) {
        bars_[side]->run(tintTo(0.5f, colour));
    } else {
        bars_[side]->setTint(colour);
    }
    scoreBars_[side]->setTint(colour);
    scoreBacks_[side]->setGrey(grey);
    if (headFrames_[side]) headFrames_[side]->setGrey(grey);
    if (heads_[side]) {
        if (auto* photo = heads_[side]->child<Sprite>(kPhoto)) photo->setGrey(grey);
    }
}

void SG_gameLayerBase::replayTeacher() {
    replayEnabled_ = micEnabled_ = false;
    // A timer from maCoShow may still be running; this flag keeps it from opening the microphone
    // during the replay.
    replaying_ = true;
    laBaAction();
    const float d = host().sbc_getAudioDuration(teacherAudio_, 2, 0);
    PersonalApi::myPlayEffect(teacherAudio_);
    runAfter(d, [this] { stopLaBaAction(); });
    runAfter(d + 0.5f, [this] {
        // Cleared first, or openMicoTouch would return without doing anything.
        replaying_ = false;
        openMicoTouch();
        openBiaozhun();
    });
}

// The waves appear 0.06 s apart for 0.18 s each. The last one starts the next round, so a round
// takes 0.12 + 0.18 + 0.12 = 0.42 s.
void SG_gameLayerBase::laBaAction() {
    for (int i = 0; i < 3; ++i) {
        std::vector<Action> steps{hide(), wait(0.06f * i), show(), wait(0.18f), hide()};
        if (i == 2) {
            steps.push_back(wait(0.12f));
            steps.push_back(call([this] { laBaAction(); }));
        }
        waves_[i]->stopActions();
        waves_[i]->run(sequence(std::move(steps)));
    }
}

void SG_gameLayerBase::stopLaBaAction() {
    for (const auto& wave : waves_) {
        // Stopping the last wave ends the loop. A wave may be caught while hidden, so all are
        // shown again.
        wave->stopActions();
        wave->setVisible(true);
    }
}

}  // namespace game
