/*
 * Sets up the duel for one issue, routes its touches and supplies the scales, spots and node lists
 * that the star and take stages work with. init sets the design size, loads the assets and
 * sentences and builds the screen; onEnter then starts the play if there is a sentence. The
 * sentences live in parallel lists that share one index, which the stages derive from shown_.
 * Touches are gated by flags that the stages switch as a turn moves on.
 */
#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"

#include "Game/publicClass/IssueItems.h"
#include "Game/spokenGame/SG_gameLayer/DuelSides.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace spokenGame;

// Preloaded only; 29 is listed twice.
constexpr int kPreloadedPrompts[] = {1, 28, 4, 29, 22, 10, 11, 6, 7, 29, 30, 31, 32};

}  // namespace

// ---- Set-up ----

spokenGame::Fit SG_gameLayerBase::fit() const {
    return phone() ? Fit::phone() : Fit::tablet();
}

bool SG_gameLayerBase::init() {
    if (device()) debugLog("--------------------------------------------SG_gameLayerPadForKestu--------");
    director().setDesignSize(phone() ? Size{640, 1136} : Size{1024, 768});
    if (!Layer::init()) return false;
    preload();
    readSentences();
    initSprite();
    setTouchOptions({.priority = -1, .swallows = true});
    setTouchEnabled(true);
    return true;
}

void SG_gameLayerBase::preload() {
    kPracticeFiles.sheet(assets_, kHeadSheet);
    kPracticeFiles.sheet(assets_, kTivokSheet);
    kFiles.sheet(assets_, kMascotSheet);
    kFiles.readAhead(assets_, {kMicWaiting, kMicRecording});
    // Paired with sbc_dealloc in the destructor, so the two must stay together if either moves.
    host().sbc_initSBC();
    for (int prompt : kPreloadedPrompts) assets_.sound(kPrompts.clip(promptClip(prompt)));
    kRecordEffects.preload(assets_, {kPictureShows, kScoreShows});
    kFiles.preload(assets_, {kTakeStarts, kStarRises, kBoardFliesOff, kResultsShow});
    kPracticeFiles.preload(assets_, {kMicrophoneSound});
}

SG_gameLayerBase::~SG_gameLayerBase() {
    host().AVOSCloud_ViewPageEnd("退出每日Ipad游戏");
    host().sbc_dealloc();
}

void SG_gameLayerBase::readSentences() {
    const Value info = Value::load(issueFile(issue_, kSentences));
    for (const std::string& text : itemsInOrder(info, kSentences)) {
        const Value& entry = info[text];
        for (const char* key : {"isword", "img", "audio1"}) {
            // A missing key is logged but the sentence is kept. Every pass adds one entry to each
            // of the four lists, which keeps their indexes aligned.
            if (!entry.contains(key)) debugLog("spoken duel: \"{}\" has no {}", text, key);
        }
        sentences_.push_back(text);
        wordFlags_.push_back(entry["isword"].text());
        pictures_.push_back(entry["img"].text());
        assets_.picture(sentencePicture(issue_, pictures_.back()));
        teacherClips_.push_back(entry["audio1"].text());
    }
}

void SG_gameLayerBase::onEnter() {
    setBackKeyEnabled(true);
    host().sbc_isOpenMac();
    if (sentences_.empty()) {
        // Nothing to play: the screen stays, and back still leaves.
        debugLog("spoken duel: issue {} has no playable sentence", issue_);
        return;
    }
    showLabel();
}

// ---- What the stages look up ----

float SG_gameLayerBase::restScale() const {
    return phone() ? 3 : 3 * fit().k;
}
// Rest and risen scales must stay clearly apart, since raised stars are recognised within 0.1 of
// this value. On the phone they are 3 and 0.5.
float SG_gameLayerBase::risenScale() const {
    return phone() ? 0.5f : 0.5f * fit().k;
}
std::vector<Node*> SG_gameLayerBase::boardFaces() const {
    return {speaker_.get(), waves_[0].get(), waves_[1].get(), waves_[2].get(), picture_.get(), label_.get()};
}

std::vector<Node*> SG_gameLayerBase::microphoneParts() const {
    return {ringBack_.get(), mic_.get(), ring_.get()};
}

Vec2 SG_gameLayerBase::restSpot() const {
    return content_->size().centre();
}

// The division drops the fraction, and shares up to 16 are lifted to 5, 10 or 16: 80 over 6
// sentences is 13 and becomes 16, while 100 over 5 stays 20. With no sentences the score itself is
// used, which avoids dividing by zero.
int SG_gameLayerBase::everyScore(int score, int sentences) {
    const int v = sentences > 0 ? score / sentences : score;
    if (v <= 5) return 5;
    if (v <= 10) return 10;
    if (v <= 16) return 16;
    return v;
}

void SG_gameLayerBase::ttfToFitScreen(Label& label, float boardWidth) {
    // For a board 400 wide the limit is 300: a label of 600 gets scale 0.5, one of 250 is left
    // alone.
    const float limit = boardWidth * 0.75f;
    if (label.width() > limit) label.setScale(limit / label.width());
}

// ---- Touch ----

bool SG_gameLayerBase::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.position;
    if (allowTouch_ && hits(back_, touchStart_)) back_->setFile(kBackPressed);
    return true;
}

void SG_gameLayerBase::onTouchEnded(const Touch& touch) {
    const Vec2 end = touch.position;
    // A press counts when it starts and ends on the same button. Sliding off the back button
    // restores its picture; releasing on it clears allowTouch_ first, so the layer is left once.
    if (hits(back_, touchStart_) && allowTouch_) {
        if (!hits(back_, end)) return back_->setFile(kBack);
        allowTouch_ = false;
        return onBackKey();
    }
    if (hits(mic_, touchStart_) && hits(mic_, end) && micEnabled_) {
        kFiles.play(kTakeStarts);
        return startNowRecod();
    }
    // replayEnabled_ is already set when a take starts, so takeUnderWay_ is what keeps the
    // teacher's voice out of the recording.
    if (hits(speaker_, touchStart_) && hits(speaker_, end) && replayEnabled_ && !takeUnderWay_)
        replayTeacher();
}

}  // namespace game
