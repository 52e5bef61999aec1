// Speak sentences. Three screens hang on wires, each with a picture and a sentence about a word of the unit.
// First the teacher reads each sentence and the child says it after her; then two new sets come in, where
// the teacher reads some and the child says the others from the picture alone. The scored game shows energy
// bars, the score and a face and gives one more try below 60; the unscored one praises any voice. The speaker
// on a screen reads its sentence again and starts the take afresh.
#pragma once

#include "common/Current.h"

#include "course/TempGameBaseLayer.h"

namespace game {

class SaySentenceLayer : public TempGameBaseLayer {
public:
    void nativeRecordStart();
    void nativeRecordFinished();
    void nativePlayRecordAudioFinished(int value);

    // The two lines that a word's screen shows, split by a carriage return.
    static std::string getNewLine(const std::string& word, const std::string& written, int level, int unit,
                                  bool scored);

protected:
    explicit SaySentenceLayer(bool scored) : scored_(scored) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    // A screen's pieces.
    static constexpr int kPictureTag = 1;
    static constexpr int kLabelTag = 2;
    static constexpr int kSpeakerTag = 3;
    // Every start of a take waits on the one record timer, so that a tap on a speaker can call it off.
    static constexpr const char* kRecordTimer = "beginRecod";
    static constexpr const char* kMicrophoneTimer = "microphoneLevel";

    void buildScreen();
    void addScreen(int index);
    void buildPanel();
    void fillItemList();
    void saySenCall();
    void arynOneShow();
    void dis_oneAryn();
    void arynThreeShow();
    void dis_threeAryn();
    void showSet(const std::vector<std::string>& list, int start);
    void pingmuBigMove(int screen);
    void pingmuSamllMove(int screen);
    void dropPanel(int screen, float at);
    void liftPanel();
    void callOneTimes();
    void callLookOneTimes();
    void beginRecod();
    void recordAfter(float seconds);
    void sen_Efcstart();
    void sen_endRecod();
    void sen_HaveVoice();
    void sen_showScore();
    void sen_HaveNoVoice();
    void showFace(const std::string& frame, bool withScore);
    void continuation(float after);
    void pubCallN();
    void lookPubCallN();
    void slideOut();
    void lookPicShow();
    void clickLaba(int screen);
    void setFirstFrame();

    float audioSeconds(const std::string& clip) const;
    std::string pictureOf(const std::string& word) const;
    Vec2 startPoint(int index, bool wire) const;
    float slide() const;

    const bool scored_;

    bool sentencePictures_ = false;
    bool lookPart_ = false;
    bool speakerOpen_[3] = {};
    bool awaitingTake_ = false;
    int repeatCounter_ = 0;
    int lookCounter_ = 0;
    int tries_ = 0;
    int currentScreen_ = 0;
    std::string referenceText_;
    int score_ = 0;
    std::vector<std::string> itemList_;
    std::vector<std::string> otherList_;
    std::vector<std::string> lookList_;
    // What the screens show now, and from which entry.
    const std::vector<std::string>* shownList_ = nullptr;
    int shownStart_ = 0;
    std::string teacherAudio_;

    std::vector<Ref<Sprite>> lines_;
    std::vector<Ref<Sprite>> screens_;
    std::vector<Ref<Sprite>> wires_;
    std::vector<Ref<Sprite>> bars_;
    Ref<Sprite> teachers_[3];
    Ref<Sprite> mascot_;
    Ref<Sprite> panel_;
    Ref<Progress> ring_;
    Ref<Sprite> waves_;
    Ref<Sprite> face_;
    Ref<Label> scoreLabel_;
};

// The course step of kind 9.
class VXM_SaySentenceScene : public SaySentenceLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_SaySentenceScene>(); }
    static VXM_SaySentenceScene* shareSenterceScene() { return Current<VXM_SaySentenceScene>::get(); }
    VXM_SaySentenceScene() : SaySentenceLayer(true) {}

private:
    void onExit() override;

    Current<VXM_SaySentenceScene> current_{this};
};

// The same game on the plain recorder: any voice passes.
class VXM_NOSaySentenceScene : public SaySentenceLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_NOSaySentenceScene>(); }
    static VXM_NOSaySentenceScene* shareSenterceScene() { return Current<VXM_NOSaySentenceScene>::get(); }
    VXM_NOSaySentenceScene() : SaySentenceLayer(false) {}

private:
    void onExit() override;

    Current<VXM_NOSaySentenceScene> current_{this};
};

}  // namespace game
