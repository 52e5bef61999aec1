/*
 * Grades a finished take and carries the practice on to the next turn, the next item or the
 * closing board. A take ends in doubleHaveVoice() or doubleNOVoice(); both go through gradeStep(),
 * which shows the face, moves the mascot and passes the band's wait to afterGrade(). A child's
 * grade leads to the parent's turn on the same item; a parent's leads to the next item or to
 * showScoreLayer(). childTurn_ tells whose take it is and index_, counted from 1, which item. The
 * steps are timed separately with runAfter(), so their delays must keep their order.
 */
#include "Game/speakingGame/double/DoublePractice.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "Game/speakingGame/double/DoubleScoreBoard.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace doublePractice;
using speaking::kPracticeMascot;
using speaking::playPrompt;

// After the child's grade, on the first item and on later ones.
constexpr int kParentNextFirst = 30, kParentNextLater = 32;

// In the order of the face numbers less one: face 1 is kTop, 2 kMiddle, 3 kLow.
enum { kTop, kMiddle, kLow };

int bandNumber(int face) {
    return face - 1;
}

}  // namespace

void DoublePracticeLayer::doubleHaveVoice() {
    if (form_.scored) {
        // A negative score is kept for the band but adds 0: converted to unsigned as it is, it
        // would swell the total. childTurn_ still names the speaker, since afterGrade() changes it
        // later.
        score_ = host().sbc_GotScore();
        hornEnabled_ = false;
        (childTurn_ ? childTotal_ : parentTotal_) += unsigned(std::max(score_, 0));
    }
    gradeStep(true);
}

void DoublePracticeLayer::doubleNOVoice() {
    speaking::kFiles.play(speaking::kScoreShows);
    ring_->stopActions();
    ring_->setPercent(0);
    recordButton_->setFrame(layout().recordWaiting);
    // Silence counts as 0: nothing is added, but the item still counts in the average.
    score_ = 0;
    gradeStep(false);
}

// ---- Grades ----

void DoublePracticeLayer::gradeStep(bool voice) {
    const bool child = childTurn_;
    const Item* item = currentItem();
    const bool wordItem = item && item->kind == "1";
    speaking::kFiles.play(speaking::kScoreShows);
    const Band band = form_.scored ? bandOf(score_, wordItem)
                                   : unscoredBand(voice, wordItem, form_.tablet, rng::fresh() % 2 == 1);
    Label& grade = gradeOf(child);
    grade.setText(fmt::format("{}", score_));
    if (form_.scored) grade.run(fadeIn(0.1f));
    Sprite& face = faceOf(child);
    face.setFrame(layout().face(band.face));
    face.run(fadeIn(0.1f));
    playPrompt(band.prompt);
    moveMascot(bandNumber(band.face), child);
    afterGrade(child, band.wait);
}

void DoublePracticeLayer::moveMascot(int band, bool child) {
    const bool tablet = form_.tablet;
    Sprite& mascot = *mascot_;
    if (band == kTop) {
        // Thumbs up once; on the phone the parent's ends at rest.
        const bool rest = !tablet && !child;
        // Frames 1 to 6 play once; without the rest step the last one stays.
        speaking::anynInit_Action(mascot, kThumbsUp, 1, 5, form_.scored ? layout().thumbsDelay : 0.22f, rest,
                                  0, 1, 0, kPracticeMascot);
    } else if (band == kMiddle) {
        if (child) {
            speaking::anynInit_Action(mascot, speaking::kPracticeSmile, 1, 8, 0.29f, true, 0,
                                      layout().middleChildSmiles, 0, kPracticeMascot);
        } else {
            playSmile();
        }
    } else {
        // The unscored phone game talks with the tablet's frames.
        const int first = form_.scored ? layout().lowTalkFirst : 3;
        // Two frames, such as 3 and 4, alternate four times: 8 x 0.29 s = 2.32 s after the lead.
        speaking::anynInit_Action(mascot, kTalk, first, 1, 0.29f, true, 0, 4, layout().lowTalkLead,
                                  kPracticeMascot);
    }
}

void DoublePracticeLayer::afterGrade(bool child, float w) {
    const bool first = index_ == 1;
    const bool more = index_ < int(items_.size());
    if (!form_.tablet) maCoDis(child);
    if (child) {
        if (form_.tablet) recordButton_->setFrame(layout().recordWaiting);
        // The turn changes at once, while openBiaozhun() follows only after the waits below.
        childTurn_ = false;
        const float d = first ? layout().parentTurnWait : 1.5f;
        // On a later item with w = 2 the prompt comes at 3.5 s and the parent's turn opens at 2 +
        // 1.5 + 1.5 = 5 s, so d is the time left for the prompt.
        runAfter(w + 1.5f, [this, first] {
            playSmile();
            playPrompt(first ? kParentNextFirst : kParentNextLater);
        });
        if (form_.tablet) {
            runAfter(w + d + 1.5f, [this] {
                setFirstFrame();
                maCoShow();
                openBiaozhun();
            });
        } else {
            runAfter(w + d + 1, [this] { setFirstFrame(); });
            runAfter(w + d + 1.5f, [this] {
                maCoShow();
                openBiaozhun();
            });
        }
        return;
    }
    if (form_.tablet) {
        runAfter(w, [this] {
            marker_->run(fadeOut(0.1f));
            recordButton_->run(fadeOut(0.1f));
            setFirstFrame();
        });
        runAfter(more ? w + 1.5f : w + 2, [this, more] { more ? nextTopDis() : showScoreLayer(); });
    } else {
        runAfter(w, [this] { setFirstFrame(); });
        runAfter(w + 1, [this, more] { more ? nextTopDis() : showScoreLayer(); });
    }
}

void DoublePracticeLayer::nextTopDis() {
    childTurn_ = true;
    runAfter(0.5f, [this] { layerSlideUp(); });
}

void DoublePracticeLayer::layerSlideUp() {
    const int done = index_ - 1;
    if (form_.tablet) {
        constexpr float kSlide = 0.5f;
        const auto up = [](float by) { return eased(ease::inOut(2), moveBy(kSlide, {0, by})); };
        // On the first item, done = 0: separator 0, number frames 0 and 1 and labels 0 and 1 rise
        // by 472, the rest by 220. Items already passed are not moved again.
        for (int i = done; i < int(separators_.size()); ++i) {
            separators_[i]->run(up(i == done ? 472 : 220));
            numberFrames_[i]->run(up(i <= done + 1 ? 472 : 220));
        }
        // Two labels belong to each item, so the finished one's are 2 * done and 2 * done + 1.
        for (int k = 2 * done; k < int(textLabels_.size()); ++k)
            textLabels_[k]->run(up(k <= 2 * done + 1 ? 472 : 220));
        // Grade and face rise while they fade, then drop back unseen by the same 220, in place for
        // the next item.
        for (int speaker = 0; speaker < 2; ++speaker) {
            for (Node* shown :
                 {static_cast<Node*>(grades_[speaker].get()), static_cast<Node*>(faces_[speaker].get())})
                shown->run(sequence(spawn(up(220), fadeOut(0.1f)), moveBy(0, {0, -220})));
        }
        picture_->run(fadeOut(kFade));
        sentence_->run(fadeOut(kFade));
        debugLog("layerSlideUp");
        // The slide lasts 0.5 s, so the question comes when the list is at rest.
        runAfter(1, [this] { showQuestion(); });
        return;
    }
    constexpr float kSlide = 0.8f;
    const auto up = [](float by) { return eased(ease::inOut(2), moveBy(kSlide, {0, by})); };
    list_->run(up(kPhoneRow));
    for (const auto& label : textLabels_) label->run(up(kPhoneRow));
    for (const auto& stripe : separators_) stripe->run(up(kPhoneRow));
    for (int speaker = 0; speaker < 2; ++speaker) {
        grades_[speaker]->run(spawn(moveBy(kSlide, {0, 600}), fadeOut(0.1f)));
        faces_[speaker]->run(spawn(moveBy(kSlide, {0, 600}), fadeOut(0.1f)));
    }
    picture_->run(fadeOut(kFade));
    sentence_->run(fadeOut(kFade));
    showHornPieces(0);
    // Only the first head is tested, on behalf of both; they return when the 0.8 s slide is over.
    if (heads_[0]->opacity() == 0) {
        for (const auto& head : heads_) head->run(sequence(wait(0.8f), fadeIn(0.1f)));
    }
    debugLog("layerSlideUp");
    runAfter(1.5f, [this] { showQuestion(); });
}

// ---- The end, the board and a new game ----

void DoublePracticeLayer::showScoreLayer() {
    over_ = true;
    if (!form_.scored) {
        // The unscored practice stays on its last screen.
        debugLog("showScoreLayer");
        return;
    }
    if (form_.tablet) {
        horn_->setScale(0);
    } else {
        showHornPieces(0);
    }
    sentence_->run(fadeOut(0.2f));
    picture_->run(fadeOut(0.2f));
    // Averages drop the fraction: a total of 250 over 3 items gives 83. No items gives 0 instead
    // of a division by zero.
    const unsigned n = unsigned(items_.size());
    const int childAverage = n ? int(childTotal_ / n) : 0;
    const int parentAverage = n ? int(parentTotal_ / n) : 0;
    if (board_) board_->removeFromParent();
    if (form_.tablet) {
        const auto board = VXM_IpadGotScroeLayer::create();
        if (board && board->initWithSome(childAverage, parentAverage, 0)) board_ = add(board, {.z = 100000});
    } else {
        const auto board = VXM_IphoneGotScroeLayer::create();
        if (board && board->initWithS(true, childAverage, parentAverage, 0))
            board_ = add(board, {.z = 10000});
    }
    host().setAudioTestFinished();
}

void DoublePracticeLayer::removeGotLayer() {
    debugLog("removeGotLayer~~~~~~~");
    // The member is emptied before the board is removed, so a second call finds nothing to remove.
    if (board_) std::exchange(board_, nullptr)->removeFromParent();
    if (form_.tablet) horn_->setScale(0);
    // A restart faded the control and turned it off: it comes back whole.
    for (Node* control : {static_cast<Node*>(restart_.get()), child(kRestartTextTag)}) {
        // Stopped first, or a fade still running from resetGame() would lower the opacity again.
        control->stopActions();
        control->setScale(1);
        control->setOpacity(255);
    }
    restart_->setEnabled(true);
    if (!form_.tablet && !form_.scored) openBenQI();
}

// Sound, timers and an open take are ended first, then the counters go back, then the views;
// showLabel() comes after them, when index_ is 0 again.
void DoublePracticeLayer::resetGame() {
    hornEnabled_ = false;
    microphoneOpen_ = false;
    stopActions();
    stopTimer(kMicrophoneTimer);
    stopTimer(kRecordTimer);
    audio::stopAllEffects();
    // The flag is cleared in the same step, so the recorder is stopped only if a take was awaited.
    if (std::exchange(awaitingTake_, false)) stopRecordN();
    childTotal_ = parentTotal_ = 0;
    index_ = 0;
    score_ = 0;
    over_ = false;
    teacherAudio_.clear();
    resetList();
    resetSpeakers();
    resetItemViews();
    if (!mascot_->isIdle()) setFirstFrame();
    showLabel();

    // Disabled at once, before the fade, so that a second tap in the meantime starts nothing.
    // removeGotLayer() brings it back.
    restart_->setEnabled(false);
    for (Node* control : {static_cast<Node*>(restart_.get()), child(kRestartTextTag)})
        control->run(sequence(wait(0.2f), fadeOut(kFade)));
}

// The list and all in it back where the set-up put them.
void DoublePracticeLayer::resetList() {
    // Actions stop before positions are set, or a slide in progress would carry the list away
    // again.
    list_->stopActions();
    list_->setPosition(form_.tablet ? inList(0, 796) : at(0, 1274));
    const auto back = [](auto& nodes, const std::vector<Vec2>& places) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->stopActions();
            nodes[i]->setPosition(places[i]);
        }
    };
    back(textLabels_, labelPlaces_);
    back(separators_, separatorPlaces_);
    back(numberFrames_, numberPlaces_);
}

// Grades and faces hidden, heads shown, each in its place.
void DoublePracticeLayer::resetSpeakers() {
    for (int speaker = 0; speaker < 2; ++speaker) {
        for (Node* shown :
             {static_cast<Node*>(grades_[speaker].get()), static_cast<Node*>(faces_[speaker].get())}) {
            shown->stopActions();
            shown->setOpacity(0);
        }
        // The phone's slide leaves grades and faces 600 higher, so their places are restored too,
        // not only the opacity.
        grades_[speaker]->setPosition(gradePlaces_[speaker]);
        faces_[speaker]->setPosition(facePlaces_[speaker]);
        // The phone faded the heads after the last turn.
        heads_[speaker]->stopActions();
        heads_[speaker]->setPosition(headPlaces_[speaker]);
        heads_[speaker]->setOpacity(255);
    }
}

void DoublePracticeLayer::resetItemViews() {
    for (Node* shown : {static_cast<Node*>(sentence_.get()), static_cast<Node*>(picture_.get())}) {
        shown->stopActions();
        shown->setOpacity(0);
    }
    marker_->stopActions();
    marker_->setPosition(form_.tablet ? Vec2{1024, 0} : Vec2{0, 0});
    marker_->setOpacity(0);
    recordButton_->stopActions();
    recordButton_->setFrame(layout().recordReady);
    recordButton_->setOpacity(0);
    ring_->stopActions();
    ring_->setPercent(0);
    if (form_.tablet) {
        horn_->setScale(0);
    } else {
        showHornPieces(0);
    }
}

}  // namespace game
