// Speak words. The teacher says each word of the unit while its picture and its written form show; the child
// says it into the microphone. The scored game shows energy bars, the score and a face and gives one more try
// below 60; the unscored one praises any voice. A silent take gets one more try too. Five words, then four
// again in a new order without the teacher's voice, and the step is done. The speaker beside the word says
// it again and starts the take afresh.
#pragma once

#include "common/Current.h"

#include "course/TempGameBaseLayer.h"

namespace game {

class SpeakWordsLayer : public TempGameBaseLayer {
public:
    // The host's answers for this layer's takes.
    void nativeRecordStart();
    void nativeRecordFinished();
    void nativePlayRecordAudioFinished(int value);

protected:
    // `twoShowings`: each word shows twice, once by its picture and once by its written image.
    SpeakWordsLayer(bool scored, bool twoShowings) : scored_(scored), twoShowings_(twoShowings) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    // The pending steps of a take; a tap on the speaker cancels them.
    static constexpr const char* kHeadTimer = "headChange";
    static constexpr const char* kMicrophoneTimer = "microphoneSound";
    static constexpr const char* kRecordTimer = "beginRecordVoice";
    static constexpr const char* kSpeakerTimer = "openLabaTouch";
    static constexpr float kFade = 0.23f;
    static constexpr int kBarCount = 16;

    void buildScreen();
    void buildTeacherSide();
    void buildChildSide();
    void addHead();
    void buildFeedback();
    void sayWordCall();
    void arynSpeak();
    void setFirstFrame();
    void anynSmile(float seconds);
    void backIndex();
    void showPicOrWord();
    void headChange(bool microphone);
    void beginRecordVoice();
    void openLabaTouch();
    void closeLaba() { speakerOpen_ = false; }
    void clickSpeaker();
    void AccordingToScore();
    void showNengliangtiao();
    void ShowScore();
    void gotScoreAnynSpeak();
    void praise();
    void NoVoice();
    void silentAgain();
    void silentTwice();
    void nextTheTopic();
    void disScroe();
    void hideBars();
    void spinForever();
    void teacherWaves(float seconds);
    void cancelPendingTake();

    const std::string& currentWord() const;
    bool wordImageShowing() const { return promptSet_ == 0; }

    const bool scored_;
    const bool twoShowings_;

    // 1 on every showing but the written image's of the two-showing variant; it picks the failure prompts.
    int promptSet_ = 1;
    bool speakerOpen_ = false;
    bool secondSeries_ = false;
    bool awaitingTake_ = false;
    int showings_ = 0;
    int tries_ = 0;
    int secondSeriesCounter_ = 0;
    int index_ = 0;
    int score_ = 0;
    std::string teacherAudio_;
    std::vector<std::string> wordList_;

    Ref<Sprite> teacher_[4];
    Ref<Sprite> mascot_;
    Ref<Sprite> speaker_;
    Ref<Sprite> glow_;
    Ref<Sprite> studyMark_;
    Ref<Sprite> head_;
    Ref<Sprite> teacherWaves_;
    Ref<Sprite> childWaves_;
    Ref<Sprite> digits_[3];
    Ref<Sprite> microphone_;
    Ref<Progress> ring_;
    Ref<Sprite> face_;
    Ref<Sprite> picture_;
    Ref<Label> label_;
    std::vector<Ref<Sprite>> bars_;
};

// The course step of kind 8.
class VXM_SpeechLayer : public SpeakWordsLayer {
public:
    static Ref<Scene> scene(bool twoShowings) { return sceneOf<VXM_SpeechLayer>(twoShowings); }
    static VXM_SpeechLayer* shareSpeechScene() { return Current<VXM_SpeechLayer>::get(); }
    explicit VXM_SpeechLayer(bool twoShowings) : SpeakWordsLayer(true, twoShowings) {}

private:
    void onExit() override;
    // Leaves without stopping the sound.
    void onBackKey() override;

    Current<VXM_SpeechLayer> current_{this};
};

// The same game on the plain recorder: any voice passes.
class VXM_NOSpeechLayer : public SpeakWordsLayer {
public:
    static Ref<Scene> scene(bool twoShowings) { return sceneOf<VXM_NOSpeechLayer>(twoShowings); }
    static VXM_NOSpeechLayer* shareSpeechScene() { return Current<VXM_NOSpeechLayer>::get(); }
    explicit VXM_NOSpeechLayer(bool twoShowings) : SpeakWordsLayer(false, twoShowings) {}

private:
    void onExit() override;

    Current<VXM_NOSpeechLayer> current_{this};
};

}  // namespace game
