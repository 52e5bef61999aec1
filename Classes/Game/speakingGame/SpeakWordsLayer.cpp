#include "Game/speakingGame/SpeakWordsLayer.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "Game/speakingGame/SpeechGradeBands.h"
#include "bridge/JNItools.h"
#include "bridge/RecordType.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace speaking;
namespace Bands = SpeechGradeBands;

// 6 and 7, the praise, are played but not preloaded.
constexpr int kPrompts[] = {33, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr const char* kEnergySound = "record/audio/speak_pubNengliang.mp3";
constexpr const char* kPictureSound = "record/audio/speak_pubShowPicEfc.mp3";
constexpr const char* kScoreSound = "record/audio/speak_pubShowScroe.mp3";
constexpr const char* kNoSound = "record/audio/speak_pubNo.mp3";
constexpr const char* kYesSound = "record/audio/speak_pubYes.mp3";

constexpr int kSpinningTag = 1;
constexpr int kStudyMarkTag = 4;
constexpr int kPanelTag = 6;
constexpr int kFirstBarTag = 21;
constexpr int kBarCount = 16;
constexpr int kTeacherWavesAction = 7;

constexpr float kFade = 0.23f;
constexpr float kRingSeconds = 6;
constexpr float kWordImageSeconds = 2.2f;
constexpr int kFirstSeriesLength = 5;
constexpr int kSecondSeriesEnd = 5;  // the second-series counter at which the game is done

// The pending steps of a take; a tap on the speaker cancels them.
constexpr const char* kHeadTimer = "headChange";
constexpr const char* kMicrophoneTimer = "microphoneSound";
constexpr const char* kRecordTimer = "beginRecordVoice";
constexpr const char* kSpeakerTimer = "openLabaTouch";

Vec2 at(float x, float y) {
    return getFitPosition({x, y}, Pin::Auto);
}

}  // namespace

// ---- Set-up ----

bool SpeakWordsLayer::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    setTouchOptions({.priority = kFirstTouchPriority + 1, .oneFinger = true});
    setTouchEnabled(true);

    for (const char* sound : {kEnergySound, kPictureSound, kScoreSound, kNoSound, kYesSound})
        assets_.sound(path(sound));
    assets_.sound(kMicrophoneSound);
    for (int prompt : kPrompts) assets_.sound(promptClip(prompt));
    assets_.sheet(path(kWordSheet));
    assets_.sheet(path(kMascotSheet));

    add(Sprite::fromFile(path("record/image/h37_bg.png")),
        {.at = getFitPosition({960, 640}, Pin::Centre), .z = 1});
    buildScreen();
    wordList_ = words();
    PersonalApi::shuffleBySwaps(wordList_, 50, rng::freshBelow);
    if (scored_) {
        addTivokLogo(*this, 4, 100, true);
        host().addSBC_TTF(*this, at(1685, 40), 100, 23, 0);
    }
    return true;
}

void SpeakWordsLayer::buildScreen() {
    const Vec2 speakers[] = {{186.7f, 615}, {1715, 620}, {945, 102}};
    for (int i = 0; i < 3; ++i) {
        add(Sprite::fromFile(path(fmt::format("record/image/h37_yinxiang{}.png", i + 1))),
            {.at = at(speakers[i].x, speakers[i].y), .z = 3});
    }
    for (int i = 0; i < 4; ++i) {
        teacher_[i] = add(Sprite::fromFrame(fmt::format("h37_teacher{}.png", i + 1)),
                          {.at = at(194.2f, 655), .z = 1 + 2 * i});
    }
    teacher_[3]->setTag(kSpinningTag);
    mascot_ = add(Sprite::fromFrame(kMascotFirstFrame), {.at = at(192, 633), .z = 2});
    add(Sprite::fromFile(path("record/image/h37_blackBg.png")),
        {.at = at(960, 724), .z = 2, .tag = kPanelTag});
    speaker_ = add(Sprite::fromFrame("h37_voiceBtn5.png"), {.z = 100, .scale = 0});
    glow_ = add(Sprite::fromFrame("h37_voiceBtn3.png"), {.at = at(1711, 660), .z = 100, .opacity = 0});
    studyMark_ =
        add(Sprite::fromFrame("h37_study2.png"), {.at = at(1707, 659.5f), .z = 3, .tag = kStudyMarkTag});
    add(Sprite::fromFrame("h37_study3.png"), {.at = at(1707, 659.5f), .z = 3, .tag = 5});
    for (int i = 0; i < kBarCount; ++i) {
        bars_.push_back(add(Sprite::fromFrame(fmt::format("h37_tiaotiao{}.png", i + 1)),
                            {.at = at(1702.7f, 667), .z = 10, .tag = kFirstBarTag + i, .hidden = true}));
    }

    // The child's photo when the family has taken one.
    const std::string photo =
        JNItools::callJavaStaticStringMathodgetstring(hostClass::kPathUtils, "getPhotoPath") +
        "childphoto.temp";
    const Ref<Texture> picture = files::exists(photo) ? Texture::load(photo) : nullptr;
    if (picture && picture->size().width > 0) {
        head_ = Sprite::fromTexture(picture);
        head_->setScale(180 / picture->size().width * 1.11f);
    } else {
        head_ = Sprite::fromFrame("speak_double_head2.png");
        head_->setScale(1.11f);
    }
    add(head_, {.at = at(1707, 663), .z = 2});

    teacherWaves_ = add(Sprite::fromFrame("h37bigVoice7.png"), {.at = at(140, 962), .z = 4});
    childWaves_ = add(Sprite::fromFrame("h37bigVoice7.png"), {.at = at(1762, 955), .z = 4});
    const Vec2 digits[] = {{1764, 953}, {1718, 955}, {1805, 953}};
    for (int i = 0; i < 3; ++i) {
        // The unscored game keeps them off the screen.
        digits_[i] =
            add(Sprite::fromFrame("h37shuzi0.png"),
                {.at = scored_ ? at(digits[i].x, digits[i].y) : Vec2{-100, -100}, .z = 4, .opacity = 0});
    }
    microphone_ = add(Sprite::fromFrame("h37_voiceBtn1.png"), {.at = at(1707, 659.5f), .z = 1, .opacity = 0});
    ring_ = add(make<Progress>(Sprite::fromFrame("h37_voiceBtn2.png"), Progress::Shape::Radial),
                {.at = at(1707, 659.5f), .z = 7});
    face_ = add(Sprite::fromFrame("h37_face1.png"),
                {.at = scored_ ? at(1590, 953) : at(1761, 953), .z = 10, .scale = 0.8f, .opacity = 0});
    picture_ = add(Sprite::fromFrame("h37_voiceBtn1.png"), {.at = at(960, 834), .z = 5, .opacity = 0});
    label_ = add(Label::create("", "Arial-BoldMT", 60), {.at = at(965, 540), .z = 5, .opacity = 0});
}

void SpeakWordsLayer::onEnter() {
    if (!hasWords(1)) return;
    sayWordCall();
    if (scored_) host().sbc_initSBC();
}

void SpeakWordsLayer::onExit() {
    if (scored_) host().sbc_dealloc();
}

// ---- The opening ----

void SpeakWordsLayer::sayWordCall() {
    audio::playEffect(kMicrophoneSound);
    backIndex();
    runAfter(0.5f, [this] {
        playEffect(kScoreSound);
        arynSpeak();
    });
    run(sequence(wait(1), prompting(33), wait(3.5f), prompting(2), wait(3.5f), prompting(4)));
}

void SpeakWordsLayer::arynSpeak() {
    // From half a second into the opening: the teacher talks and smiles until 10 s, the word at 10.5 s.
    teacherWaves(10);
    anynInit_Action(*mascot_, "speak100_anynSmile", 1, 8, 0.29f, false, 0, -1, 0);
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
    teacher_[3]->stopActions();
    teacher_[3]->run(forever(rotateBy(1, 120)));
}

void SpeakWordsLayer::teacherWaves(float seconds) {
    stopAction(kTeacherWavesAction);
    startWaves(*teacherWaves_);
    run(sequence(wait(seconds), call([this] { stopWaves(*teacherWaves_); })), kTeacherWavesAction);
}

void SpeakWordsLayer::anynSmile(float seconds) {
    anynInit_Action(*mascot_, "speak100_anynSmile", 1, 8, 0.29f, false, 0, -1, 0);
    teacherWaves(seconds);
    spinForever();
    runAfter(seconds, [this] { setFirstFrame(); });
}

// ---- Items ----

void SpeakWordsLayer::backIndex() {
    const int before = showings_++;
    if (!twoShowings_) {
        index_ = before;
        if (before == kFirstSeriesLength) {
            PersonalApi::shuffleBySwaps(wordList_, 50, rng::freshBelow);
            secondSeries_ = true;
        }
    } else {
        index_ = before / 2;
        if (before == 11) secondSeries_ = true;
    }
    if (secondSeries_) index_ = secondSeriesCounter_++;
    promptSet_ = twoShowings_ && showings_ % 2 == 0 && !secondSeries_ ? 0 : 1;
}

const std::string& SpeakWordsLayer::currentWord() const {
    // A unit may have fewer words than the game shows: they come round again.
    return wordList_[index_ % wordList_.size()];
}

void SpeakWordsLayer::showPicOrWord() {
    Word word = currentWord();
    debugLog("showPicOrWord {} {}", showings_, word);
    playEffect(kPictureSound);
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
    label_->setText(written == VXInterface::kNoSpaceName ? word : written);

    float x = 0;
    if (!secondSeries_) {
        label_->run(sequence(wait(0.5f), fadeIn(kFade)));
        runAfter(0.73f, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
        x = d + 0.73f;
    } else {
        label_->run(fadeIn(kFade));
        x = d + 0.5f;
    }
    if (showings_ == 1) {
        run(sequence(wait(1.5f), prompting(5), call([this] { anynSmile(3); })));
        x += 2.5f;
    }
    if (scored_) {
        startTimerOnce(kHeadTimer, x, [this] { headChange(true); });
        startTimerOnce(kMicrophoneTimer, x + 0.15f, [] { audio::playEffect(kMicrophoneSound); });
        startTimerOnce(kRecordTimer, x + 0.5f, [this] {
            beginRecordVoice();
            openLabaTouch();
        });
    } else {
        // The unscored game offers the speaker from the start of the showing.
        openLabaTouch();
        startTimerOnce(kHeadTimer, x, [this] {
            headChange(true);
            audio::playEffect(kMicrophoneSound);
        });
        startTimerOnce(kRecordTimer, x + 0.5f, [this] { beginRecordVoice(); });
    }
}

void SpeakWordsLayer::openLabaTouch() {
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
        if (!scored_) audio::playEffect(kMicrophoneSound);
    });
    if (scored_) {
        startTimerOnce(kMicrophoneTimer, std::max(0.0f, d - 0.35f),
                       [] { audio::playEffect(kMicrophoneSound); });
    }
    startTimerOnce(kRecordTimer, d, [this] { beginRecordVoice(); });
    startTimerOnce(kSpeakerTimer, d + 0.6f, [this] { speakerOpen_ = true; });
}

// ---- The host's answers ----

void SpeakWordsLayer::nativeRecordStart() {
    if (awaitingTake_) startWaves(*childWaves_);
}

void SpeakWordsLayer::nativeRecordFinished() {
    if (!awaitingTake_) return;
    headChange(false);
    stopWaves(*childWaves_);
}

void SpeakWordsLayer::nativePlayRecordAudioFinished(int value) {
    debugLog("playRecordAudioFinished");
    // One answer for one take: a repeated one, or one for a take that was cancelled, is dropped.
    if (!std::exchange(awaitingTake_, false)) return;
    run(call([this, value] { value < 1 ? NoVoice() : AccordingToScore(); }));
}

// ---- A take with a voice ----

void SpeakWordsLayer::AccordingToScore() {
    closeLaba();
    if (!scored_) {
        debugLog("~~~~ShowFace");
        face_->setFrame("h37_face1.png");
        playEffect(kYesSound);
        face_->run(sequence(fadeIn(0.2f), wait(2.5f), fadeOut(0.2f)));
        childWaves_->run(sequence(fadeOut(0.05f), wait(2.85f), fadeIn(0.2f)));
        runAfter(1, [this] { praise(); });
        debugLog("~~~~AccordingToScore");
        return;
    }
    debugLog("VXM_SpeechLayer::AccordingToScore");
    score_ = host().sbc_GotScore();
    runAfter(0.5f, [this] { showNengliangtiao(); });
}

void SpeakWordsLayer::showNengliangtiao() {
    const int count = Bands::bars(score_);
    for (int k = 0; k < count; ++k) {
        runAfter(k * 0.2f, [this, k] {
            bars_[k]->setVisible(true);
            bars_[kBarCount - 1 - k]->setVisible(true);
            playEffect(kEnergySound);
        });
    }
    runAfter(0.5f + count * 0.2f, [this] { ShowScore(); });
}

void SpeakWordsLayer::ShowScore() {
    playEffect(kScoreSound);
    for (const auto& digit : digits_) digit->setOpacity(0);
    const auto show = [](Sprite& digit, int value, Vec2 where) {
        digit.setFrame(fmt::format("h37shuzi{}.png", value));
        digit.setPosition(where);
        digit.run(sequence(wait(0.2f), fadeIn(0.2f)));
    };
    if (score_ >= 0 && score_ <= 9) {
        show(*digits_[0], score_, at(1764, 953));
    } else if (score_ >= 10 && score_ <= 99) {
        show(*digits_[0], score_ % 10, at(1805, 955));
        show(*digits_[1], score_ / 10, at(1718, 955));
    } else if (score_ == 100) {
        show(*digits_[2], 1, at(1678, 955));
        show(*digits_[0], 0, at(1738, 955));
        show(*digits_[1], 0, at(1811, 955));
    }
    if (const std::string face = Bands::face(score_); !face.empty()) face_->setFrame(face);
    face_->run(sequence(wait(0.2f), fadeIn(0.2f)));
    if (childWaves_->opacity() == 255) childWaves_->run(fadeOut(0.2f));
    runAfter(1, [this] { gotScoreAnynSpeak(); });
}

void SpeakWordsLayer::gotScoreAnynSpeak() {
    const auto thumbsUp = [this](int times) {
        return sequence(frameLoop("speak100_anynMuzhi", 1, 5, 0.23f, times),
                        call([this] { mascot_->setFrame(kMascotFirstFrame); }));
    };
    mascot_->stopActions();
    float b = 1;
    const bool passed = Bands::passes(score_);
    if (score_ >= Bands::kTopBand) {
        playPrompt(6);
        mascot_->run(thumbsUp(2));
    } else if (score_ >= Bands::kPassMark) {
        playPrompt(7);
        mascot_->run(frameLoop("speak100_anynSmile", 1, 8, 0.29f, -1));  // a smile over the thumbs up
    } else if (!passed) {
        ++tries_;
        playPrompt(Bands::prompt(score_, tries_, wordImageShowing()));
        hideBars();
        disScroe();
        anynInit_Action(*mascot_, "speak100_anynSpeak", 3, 1, 0.25f, false, 0, -1, 0.24f);
        // After the second failure the item ends: the speaker stays shut.
        if (tries_ == 1) startTimerOnce(kSpeakerTimer, 3, [this] { speakerOpen_ = true; });
        b = 3;
    } else {
        mascot_->run(thumbsUp(1));
    }
    debugLog("gotScoreAnynSpeak getScroeNumber=={},NOPassNumber == {}", score_, tries_);
    spinForever();
    runAfter(b, [this] { setFirstFrame(); });
    teacherWaves(b);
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
        audio::playEffect(kMicrophoneSound);
    });
    startTimerOnce(kRecordTimer, b + 1, [this] { beginRecordVoice(); });
}

// The unscored game's praise for any voice.
void SpeakWordsLayer::praise() {
    playEffect(kScoreSound);
    playPrompt(rng::fresh() % 2 ? 7 : 6);
    mascot_->stopActions();
    mascot_->run(frameLoop("speak100_anynMuzhi", 1, 5, 0.23f, 1));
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
    ++tries_;
    hideBars();
    debugLog("NoVoice NOPassNumber =={}", tries_);
    if (!scored_) {
        face_->setFrame(Bands::kSilentFace);
        face_->stopActions();
        face_->run(
            sequence(wait(0.2f), call([] { playEffect(kNoSound); }), fadeIn(0.2f), wait(1), fadeOut(0.2f)));
        childWaves_->run(sequence(fadeOut(0.2f), wait(1.4f), fadeIn(0.2f)));
    }
    headChange(false);
    closeLaba();
    if (tries_ >= 2) {
        playPrompt(Bands::silencePrompt(tries_, wordImageShowing(), 0));
        anynInit_Action(*mascot_, "speak100_anynSpeak", 3, 1, 0.25f, false, 0, -1, 0);
        runAfter(3, [this] {
            mascot_->stopActions();
            mascot_->setFrame(kMascotFirstFrame);
        });
        teacherWaves(3);
        teacher_[3]->stopActions();
        teacher_[3]->run(rotateBy(3, 360));
        runAfter(4, [this] { nextTheTopic(); });
        return;
    }
    ring_->stopActions();
    ring_->setPercent(0);
    mascot_->stopActions();
    mascot_->run(sequence(wait(0.12f), frameLoop("speak100_anynear", 2, 1, 0.2f, 8),
                          call([this] { mascot_->setFrame(kMascotFirstFrame); })));
    teacher_[3]->stopActions();
    teacher_[3]->run(forever(rotateBy(3, 360)));
    teacherWaves(3);
    run(sequence(wait(0.5f), prompting(Bands::silencePrompt(tries_, false, rng::draw()))));
    if (scored_) {
        startTimerOnce(kMicrophoneTimer, 3.65f, [] { audio::playEffect(kMicrophoneSound); });
        startTimerOnce(kHeadTimer, 3.8f, [this] { headChange(true); });
        startTimerOnce(kRecordTimer, 4, [this] {
            beginRecordVoice();
            speakerOpen_ = true;
        });
    } else {
        startTimerOnce(kHeadTimer, 3.8f, [this] { headChange(true); });
        startTimerOnce(kSpeakerTimer, 3.8f, [this] { speakerOpen_ = true; });
        startTimerOnce(kRecordTimer, 4, [this] {
            audio::playEffect(kMicrophoneSound);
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
    backIndex();
    float x = 1;
    if (twoShowings_ && showings_ == 2) {
        playPrompt(3);
        x = 5;
    }
    if (secondSeries_ && secondSeriesCounter_ == 1) {
        anynInit_Action(*mascot_, "speak100_anynSmile", 1, 8, 0.29f, false, 0, -1, 0);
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

// ---- The two games ----

void VXM_SpeechLayer::onExit() {
    current_.leave();
    SpeakWordsLayer::onExit();
}

void VXM_SpeechLayer::onBackKey() {
    JNItools::callJavaPaseKeyBack();
}

void VXM_NOSpeechLayer::onExit() {
    current_.leave();
    SpeakWordsLayer::onExit();
}

}  // namespace game
