/*
 * Builds the screen, presents each word and runs the microphone takes for both the scored and the
 * unscored game. backIndex() chooses the item, showPicOrWord() shows it and sets the timers that
 * lead to beginRecordVoice(), and the host answers through the native methods, the last of which
 * hands the take to AccordingToScore() or NoVoice(). awaitingTake_ is true from the start of a
 * recording until that answer or a cancel, and answers outside that span are ignored. speakerOpen_
 * decides whether a tap on the speaker counts; such a tap drops the pending take and schedules a
 * new one.
 */
#include "Game/speakingGame/SpeakWordsLayer.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "bridge/JNItools.h"
#include "bridge/RecordType.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace speaking;

// 6 and 7, the praise, are played but not preloaded.
constexpr int kPreloadedPrompts[] = {33, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

constexpr int kSpinningTag = 1;
constexpr int kStudyMarkTag = 4;
constexpr int kStudyFrameTag = 5;
constexpr int kPanelTag = 6;
constexpr int kFirstBarTag = 21;
// Marks the layer's own action that stops the teacher's waves, so that teacherWaves() can replace
// it.
constexpr int kTeacherWavesAction = 7;

// The time the ring takes to fill. It is only a display: nothing here happens when it is full, and
// the take ends with the host's answer.
constexpr float kRingSeconds = 6;
constexpr float kWordImageSeconds = 2.2f;
constexpr int kFirstSeriesLength = 5;
// The two-showing variant's showing that ends its first series: twice five words, and the second
// series' prompt.
constexpr int kTwoShowingSeriesEnd = 11;

}  // namespace

// ---- Set-up ----

bool SpeakWordsLayer::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    setTouchOptions({.priority = kFirstTouchPriority + 1, .oneFinger = true});
    setTouchEnabled(true);

    kFiles.preload(assets_, {kEnergy, kPictureShows, kScoreShows, kNoVoice, kVoice});
    kPracticeFiles.preload(assets_, {kMicrophone});
    for (int prompt : kPreloadedPrompts) assets_.sound(promptClip(prompt));
    // The backdrop is read beside the sheets, on the reading threads.
    kFiles.readAhead(assets_, {kBackdrop});
    // The sheets come before buildScreen(), which makes most of its sprites from named frames.
    kFiles.sheet(assets_, kWordSheet);
    kFiles.sheet(assets_, kMascotSheet);

    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = fitSecond(960, 640, Pin::Centre), .z = 1});
    buildScreen();
    wordList_ = words();
    PersonalApi::shuffleBySwaps(wordList_, 50, rng::freshBelow);
    if (scored_) {
        addTivokLogo(*this, 4, 100, true);
        host().addSBC_TTF(*this, fitSecond(1685, 40), 100, 23, 0);
    }
    return true;
}

void SpeakWordsLayer::buildScreen() {
    const Vec2 loudspeakers[] = {{186.7f, 615}, {1715, 620}, {945, 102}};
    for (int i = 0; i < 3; ++i)
        add(Sprite::fromFile(kFiles.picture(loudspeaker(i + 1))), {.at = fitSecond(loudspeakers[i]), .z = 3});
    buildTeacherSide();
    add(Sprite::fromFile(kFiles.picture(kPanel)), {.at = fitSecond(960, 724), .z = 2, .tag = kPanelTag});
    buildChildSide();
    buildFeedback();
}

void SpeakWordsLayer::buildTeacherSide() {
    // The four parts get depths 1, 3, 5 and 7, and the mascot at 2 sits between the first and the
    // second. Part 3, the topmost, is the one that spins while the teacher speaks.
    for (int i = 0; i < 4; ++i) {
        teacher_[i] =
            add(Sprite::fromFrame(teacherFrame(i + 1)), {.at = fitSecond(194.2f, 655), .z = 1 + 2 * i});
    }
    teacher_[3]->setTag(kSpinningTag);
    mascot_ = add(Sprite::fromFrame(kMascotFirstFrame), {.at = fitSecond(192, 633), .z = 2});
}

void SpeakWordsLayer::buildChildSide() {
    // Scale 0 keeps the speaker out of sight until openLabaTouch() places it beside the word and
    // lets it grow.
    speaker_ = add(Sprite::fromFrame(kSpeaker), {.z = 100, .scale = 0});
    glow_ = add(Sprite::fromFrame(kGlow), {.at = fitSecond(1711, 660), .z = 100, .opacity = 0});
    const Vec2 mark = fitSecond(1707, 659.5f);
    studyMark_ = add(Sprite::fromFrame(kStudyMark), {.at = mark, .z = 3, .tag = kStudyMarkTag});
    add(Sprite::fromFrame(kStudyFrame), {.at = mark, .z = 3, .tag = kStudyFrameTag});
    for (int i = 0; i < kBarCount; ++i) {
        bars_.push_back(
            add(Sprite::fromFrame(barFrame(i + 1)),
                {.at = fitSecond(1702.7f, 667), .z = 10, .tag = kFirstBarTag + i, .hidden = true}));
    }
    addHead();
}

// The child's photo when the family has taken one.
void SpeakWordsLayer::addHead() {
    const std::string photo =
        JNItools::callJavaStaticStringMathodgetstring(hostClass::kPathUtils, "getPhotoPath") +
        "childphoto.temp";
    const Ref<Texture> picture = files::exists(photo) ? Texture::load(photo) : nullptr;
    // The width test also protects the division below. A photo 360 wide gets a scale of 0.555 and
    // so appears about 200 wide, whatever its original size. A missing or unreadable photo gives
    // way to the drawn head.
    if (picture && picture->size().width > 0) {
        head_ = Sprite::fromTexture(picture);
        head_->setScale(180 / picture->size().width * 1.11f);
    } else {
        head_ = Sprite::fromFrame(kChildHead);
        head_->setScale(1.11f);
    }
    add(head_, {.at = fitSecond(1707, 663), .z = 2});
}

void SpeakWordsLayer::buildFeedback() {
    teacherWaves_ = add(Sprite::fromFrame(kWavesStill), {.at = fitSecond(140, 962), .z = 4});
    childWaves_ = add(Sprite::fromFrame(kWavesStill), {.at = fitSecond(1762, 955), .z = 4});
    const Vec2 digits[] = {{1764, 953}, {1718, 955}, {1805, 953}};
    for (int i = 0; i < 3; ++i) {
        // The unscored game keeps them off the screen.
        digits_[i] = add(Sprite::fromFrame(digitFrame(0)),
                         {.at = scored_ ? fitSecond(digits[i]) : Vec2{-100, -100}, .z = 4, .opacity = 0});
    }
    const Vec2 mark = fitSecond(1707, 659.5f);
    microphone_ = add(Sprite::fromFrame(kMicrophoneFrame), {.at = mark, .z = 1, .opacity = 0});
    ring_ = add(make<Progress>(Sprite::fromFrame(kRingFrame), Progress::Shape::Radial), {.at = mark, .z = 7});
    face_ = add(
        Sprite::fromFrame(faceFrame(1)),
        {.at = scored_ ? fitSecond(1590, 953) : fitSecond(1761, 953), .z = 10, .scale = 0.8f, .opacity = 0});
    picture_ = add(Sprite::fromFrame(kMicrophoneFrame), {.at = fitSecond(960, 834), .z = 5, .opacity = 0});
    label_ = add(Label::create("", "Arial-BoldMT", 60), {.at = fitSecond(965, 540), .z = 5, .opacity = 0});
}

void SpeakWordsLayer::onEnter() {
    // currentWord() divides by the size of the word list, so the opening must not start without a
    // word.
    if (!hasWords(1)) return;
    sayWordCall();
    if (scored_) host().sbc_initSBC();
}

void SpeakWordsLayer::onExit() {
    if (scored_) host().sbc_dealloc();
}

// ---- The opening ----

void SpeakWordsLayer::sayWordCall() {
    playMicrophone();
    // Chooses the first word now; showPicOrWord(), about ten seconds later, reads the index set
    // here.
    backIndex();
    runAfter(0.5f, [this] {
        kFiles.play(kScoreShows);
        arynSpeak();
    });
    run(sequence(wait(1), prompting(33), wait(3.5f), prompting(2), wait(3.5f), prompting(4)));
}

void SpeakWordsLayer::arynSpeak() {
    // From half a second into the opening: the teacher talks and smiles until 10 s, the word at 10.5 s.
    teacherWaves(10);
    anynInit_Action(*mascot_, kSmile, 1, 8, 0.29f, false, 0, -1, 0);
    spinForever();
    runAfter(9.5f, [this] { setFirstFrame(); });
    runAfter(10, [this] { showPicOrWord(); });
}

void SpeakWordsLayer::setFirstFrame() {
    mascot_->stopActions();
    mascot_->setFrame(kMascotFirstFrame);
    teacher_[3]->stopActions();
}

void SpeakWordsLayer::spinForever() {
    // Stopping first keeps a second rotation from adding its speed to the one already running.
    teacher_[3]->stopActions();
    teacher_[3]->run(forever(rotateBy(1, 120)));
}

void SpeakWordsLayer::teacherWaves(float seconds) {
    // Drops the stop still pending from an earlier call. Without this, a 3 s wave begun 2 s into
    // another 3 s wave would be cut off after 1 s.
    stopAction(kTeacherWavesAction);
    startWaves(*teacherWaves_);
    run(sequence(wait(seconds), call([this] { stopWaves(*teacherWaves_); })), kTeacherWavesAction);
}

void SpeakWordsLayer::anynSmile(float seconds) {
    anynInit_Action(*mascot_, kSmile, 1, 8, 0.29f, false, 0, -1, 0);
    teacherWaves(seconds);
    spinForever();
    runAfter(seconds, [this] { setFirstFrame(); });
}

// ---- Items ----

void SpeakWordsLayer::backIndex() {
    // Moves to the next item; `before` is the number of showings so far. With one showing per
    // word, 0 to 4 are the first series, and 5 shuffles the list and starts the second. With two,
    // halving gives each word two turns in a row (2 and 3 both give index 1), and 11 starts the
    // second series in the same order. From then on the index comes from secondSeriesCounter_,
    // which restarts at 0.
    const int before = showings_++;
    if (!twoShowings_) {
        index_ = before;
        if (before == kFirstSeriesLength) {
            PersonalApi::shuffleBySwaps(wordList_, 50, rng::freshBelow);
            secondSeries_ = true;
        }
    } else {
        index_ = before / 2;
        if (before == kTwoShowingSeriesEnd) secondSeries_ = true;
    }
    if (secondSeries_) index_ = secondSeriesCounter_++;
    // showings_ has already been raised, so in the two-showing variant the even showings are the
    // written images: showing 1 has the picture, showing 2 the image. The second series uses
    // pictures only.
    promptSet_ = twoShowings_ && showings_ % 2 == 0 && !secondSeries_ ? 0 : 1;
}

// With three words, index 4 gives the second word. The reference points into wordList_, so a
// shuffle changes what it refers to.
const std::string& SpeakWordsLayer::currentWord() const {
    // A unit may have fewer words than the game shows: they come round again.
    return wordList_[index_ % wordList_.size()];
}

void SpeakWordsLayer::showPicOrWord() {
    Word word = currentWord();
    debugLog("showPicOrWord {} {}", showings_, word);
    kFiles.play(kPictureShows);
    // Kept in a member because a tap on the speaker plays the same clip again.
    teacherAudio_ = clipOf(word);
    float d = clipSeconds(teacherAudio_, scored_ ? 0 : 2);
    if (!scored_) debugLog("-----dt : {:f}", d);
    std::string frame = getObjImgBy(word);
    if (wordImageShowing()) {
        // "oneLabel" holds the word's sentence in every unit: the written word's picture stands in.
        frame = getWordImgBy(word);
        d = kWordImageSeconds;
    }
    if (frame.empty()) reportMissing("the picture of " + word);
    picture_->setFrame(frame);
    picture_->run(fadeIn(kFade));
    const std::string written = host().getSpaceName(word);
    // When the host has no spaced form of the word, the word itself is written.
    label_->setText(written == VXInterface::kNoSpaceName ? word : written);

    float x = 0;
    // x is the moment the child's turn begins. In the first series the voice starts at 0.73 s, so
    // a clip of 1.2 s gives 1.93 s, with recording 0.5 s later at 2.43 s. The second series plays
    // no voice but still waits the length of the clip and 0.5 s more.
    if (!secondSeries_) {
        label_->run(sequence(wait(0.5f), fadeIn(kFade)));
        runAfter(0.73f, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
        x = d + 0.73f;
    } else {
        label_->run(fadeIn(kFade));
        x = d + 0.5f;
    }
    // The very first showing also explains the task, so the child's turn moves back by 2.5 s.
    if (showings_ == 1) {
        run(sequence(wait(1.5f), prompting(5), call([this] { anynSmile(3); })));
        x += 2.5f;
    }
    if (scored_) {
        startTimerOnce(kHeadTimer, x, [this] { headChange(true); });
        startTimerOnce(kMicrophoneTimer, x + 0.15f, [] { playMicrophone(); });
        startTimerOnce(kRecordTimer, x + 0.5f, [this] {
            beginRecordVoice();
            openLabaTouch();
        });
    } else {
        // The unscored game offers the speaker from the start of the showing.
        openLabaTouch();
        startTimerOnce(kHeadTimer, x, [this] {
            headChange(true);
            playMicrophone();
        });
        startTimerOnce(kRecordTimer, x + 0.5f, [this] { beginRecordVoice(); });
    }
}

void SpeakWordsLayer::openLabaTouch() {
    // The speaker is placed by the width of the label, so the text has to be set before this call.
    // It stands 80 to the left of the word's left edge; a label of width 200 at x = 965 puts it at
    // 785.
    if (label_->text().empty()) return;
    speaker_->setPosition({label_->x() - label_->width() / 2 - 80, label_->y()});
    speaker_->stopActions();
    speaker_->setScale(0);
    speaker_->run(scaleTo(kFade, 1));
    const auto open = [this] {
        debugLog("openLabaTouch~~~~~~~~");
        speakerOpen_ = true;
    };
    if (scored_) return open();
    startTimerOnce(kSpeakerTimer, kFade, open);
}

// Swaps the child's head for the microphone, or back, by fading one out and the other in while
// changing their depths. Going back to the head also empties the ring, so a finished or cancelled
// take leaves no partly filled circle.
void SpeakWordsLayer::headChange(bool microphone) {
    constexpr float kSwap = 0.05f;
    glow_->run(microphone ? fadeIn(kSwap) : fadeOut(kSwap));
    head_->setZ(microphone ? 1 : 2);
    if (microphone) studyMark_->setZ(1);
    microphone_->setZ(microphone ? 4 : 1);
    if (!microphone) studyMark_->setZ(4);
    microphone_->run(microphone ? fadeIn(kSwap) : fadeOut(kSwap));
    head_->run(microphone ? fadeOut(kSwap) : fadeIn(kSwap));
    if (!microphone) {
        ring_->stopActions();
        ring_->setPercent(0);
    }
}

void SpeakWordsLayer::beginRecordVoice() {
    Word word = currentWord();
    // Set before the host is asked to record, so that its first answer already finds the take
    // open.
    awaitingTake_ = true;
    ring_->stopActions();
    ring_->run(progressFromTo(kRingSeconds, 0, 100));
    if (scored_) {
        debugLog("VXM_SpeechLayer::beginRecordVoice {}", word);
        JNItools::callJavaStaticStringInteger2Method_Record("sendMSG_SBC_startRecord", scorerText(word),
                                                            int(RecordType::Words), 1);
    } else {
        debugLog("VXM_NOSpeechLayer::开始声音录制");
        JNItools::callJavaStaticIntegerMethod_Record("sendMSG_startRecord", int(RecordType::UnscoredWords));
    }
}

void SpeakWordsLayer::cancelPendingTake() {
    // The timers cover a take that has not begun, and the reset covers one already recording.
    // Clearing the flag makes a late answer to the old take count for nothing.
    for (const char* timer : {kHeadTimer, kMicrophoneTimer, kRecordTimer, kSpeakerTimer}) stopTimer(timer);
    awaitingTake_ = false;
    JNItools::callJavaStaticVoidMethod_Record(scored_ ? "sendMSG_SBC_resetRecord" : "sendMSG_resetRecord");
}

// ---- The speaker: the word again, and a new take ----

bool SpeakWordsLayer::onTouchBegan(const Touch& touch) {
    if (speakerOpen_ && speaker_->bounds().contains(toLocal(touch.position))) clickSpeaker();
    return true;
}

void SpeakWordsLayer::clickSpeaker() {
    // Shut at once, so a second tap cannot restart the take while the word is playing. It opens
    // again 0.6 s after the new recording starts.
    closeLaba();
    cancelPendingTake();
    headChange(false);
    if (scored_) stopWaves(*childWaves_);
    speaker_->stopActions();
    speaker_->setScale(1);
    speaker_->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
    PersonalApi::myPlayEffect(teacherAudio_);
    ring_->stopActions();
    ring_->setPercent(0);
    const float d = clipSeconds(teacherAudio_, scored_ ? 0 : 2);
    debugLog("the word again: {:f}", d);
    startTimerOnce(kHeadTimer, d, [this] {
        headChange(true);
        if (!scored_) playMicrophone();
    });
    if (scored_) {
        // The cue sounds 0.35 s before recording: for a clip of 1.2 s it comes at 0.85 s and the
        // take at 1.2 s. A clip shorter than 0.35 s would give a negative delay, hence the lower
        // limit of 0.
        startTimerOnce(kMicrophoneTimer, std::max(0.0f, d - 0.35f), [] { playMicrophone(); });
    }
    startTimerOnce(kRecordTimer, d, [this] { beginRecordVoice(); });
    startTimerOnce(kSpeakerTimer, d + 0.6f, [this] { speakerOpen_ = true; });
}

// ---- The host's answers ----

void SpeakWordsLayer::nativeRecordStart() {
    if (awaitingTake_) startWaves(*childWaves_);
}

void SpeakWordsLayer::nativeRecordFinished() {
    // The flag is tested but not cleared, since the answer that decides the take is still to come
    // and needs it.
    if (!awaitingTake_) return;
    headChange(false);
    stopWaves(*childWaves_);
}

void SpeakWordsLayer::nativePlayRecordAudioFinished(int value) {
    debugLog("playRecordAudioFinished");
    // One answer for one take: a repeated one, or one for a take that was cancelled, is dropped.
    if (!std::exchange(awaitingTake_, false)) return;
    // A value below 1 means that no voice was heard; from 1 upwards the take is graded, or praised
    // in the unscored game.
    run(call([this, value] { value < 1 ? NoVoice() : AccordingToScore(); }));
}

// ---- The two games ----

void VXM_SpeechLayer::onExit() {
    // Leaves current_ first; the base class then releases the host's scorer.
    current_.leave();
    SpeakWordsLayer::onExit();
}

void VXM_SpeechLayer::onBackKey() {
    JNItools::callJavaPaseKeyBack();
}

void VXM_NOSpeechLayer::onExit() {
    current_.leave();
    // With scored_ false the base class has no scorer to release.
    SpeakWordsLayer::onExit();
}

}  // namespace game
