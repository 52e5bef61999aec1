// The spoken duel. The child (right, orange) and a parent (left, yellow) take turns repeating the issue's
// sentences after the teacher: a board opens with the picture and the sentence, the teacher reads it, the
// speaker's side lights up while the other greys, and a tap on the microphone starts a take. The host's
// scorer grades it from 0 to 100; one, two or three stars fly into the speaker's score bar. After the last
// sentence the end screen shows who won and the child's results. The speaker on the board replays the
// teacher whenever no take is under way.
#pragma once

#include "common/Current.h"

#include "Game/spokenGame/SpokenLook.h"
#include "common/SceneAssets.h"

namespace game {

class SG_endBase;

class SG_gameLayerBase : public Layer {
public:
    enum class Skin { Pad, Phone, Device };

    // What the end screen reads.
    int childTotal() const { return childTotal_; }
    int parentTotal() const { return parentTotal_; }
    int sentenceCount() const { return int(sentences_.size()); }
    const std::vector<std::string>& goodList() const { return goodList_; }
    const std::vector<std::string>& weakList() const { return weakList_; }

    // The host's answers for the take under way.
    void maciIpadChangePlay();
    void answerPlayback(int value);

    // The score-bar step of a score: its share of the duel, at least 5.
    static int everyScore(int score, int sentences);
    // Scales a label down to 0.75 of the board's width.
    static void ttfToFitScreen(Label& label, float boardWidth);

    ~SG_gameLayerBase() override;

protected:
    SG_gameLayerBase(Skin skin, int issue) : skin_(skin), issue_(issue) {}
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { allowTouch_ = true; }
    void onBackKey() override { spokenGame::leaveToHost(); }

private:
    spokenGame::Fit fit() const;
    bool phone() const { return skin_ == Skin::Phone; }
    bool device() const { return skin_ == Skin::Device; }
    void readSentences();
    void preload();
    // The screen, from the back to the front.
    void initSprite();
    void addBackdrop();
    void addScoreBar(int side);
    void addHead(int side);
    void addVersus();
    void addBoard();
    void addCard();
    void addBoardFaces();
    void addMicrophone();
    void addStars();
    void addMascotAndBack();
    void addEnd();
    // Where the bars' parts stand, in percent of a bar's height.
    float barY() const { return phone() ? 30 : 50; }
    void showLabel();
    void showQuestion();
    void openBiaozhun();
    void openMicoTouch();
    void maCoShow();
    void maCoDis();
    void setSide(bool child, bool grey);
    void startNowRecod();
    void doubleHaveVoice();
    void doubleNOVoice();
    void resetRing();
    void gotChildScroe();
    void gotParentScroe();
    void theEnd();
    void playPrompt(int number) const;
    void callZhenDongHua(float seconds);
    void laBaAction();
    void stopLaBaAction();
    void replayTeacher();
    // Stars: 1, 2 or 3 for side 1 (child) or 2 (parent).
    void raiseStars(int count, int side);
    void riseStar(Sprite& star, Vec2 target);
    void xingGoToScore(int side);
    void xingFuYuan();
    void touBianXiao(int side);
    void boardFliesOff();
    void shiYiBanFuYuan();
    void openBoard();
    Vec2 restSpot() const;
    // What fades in when the board opens.
    std::vector<Node*> boardFaces() const;
    std::vector<Node*> microphoneParts() const;
    float restScale() const;
    float risenScale() const;

    const Skin skin_;
    const int issue_;
    SceneAssets assets_;

    bool allowTouch_ = true;
    bool takeUnderWay_ = false;
    bool childTurn_ = false;
    bool micEnabled_ = false;
    bool replayEnabled_ = false;
    // One recording-finished and one playback answer for each take started; late or repeated ones drop.
    bool recordingOpen_ = false;
    bool resultPending_ = false;
    bool replaying_ = false;
    Vec2 touchStart_;

    std::vector<std::string> sentences_;
    std::vector<std::string> wordFlags_;
    std::vector<std::string> pictures_;
    std::vector<std::string> teacherClips_;
    int shown_ = 0;
    std::string teacherAudio_;
    int lastScore_ = 0;
    int childTotal_ = 0;
    int parentTotal_ = 0;
    std::vector<std::string> goodList_;
    std::vector<std::string> weakList_;

    SG_endBase* end_ = nullptr;  // a child of the layer
    Ref<Node> content_;
    Ref<ColourLayer> halves_[2];  // parent (left), child (right)
    Ref<ColourLayer> bars_[2];
    Ref<Sprite> back_;
    Ref<Sprite> headFrames_[2];
    Ref<Sprite> scoreBacks_[2];
    Ref<Progress> scoreBars_[2];
    Ref<Node> heads_[2];
    Ref<Sprite> mic_, ringBack_;
    Ref<Progress> ring_;
    Ref<Node> carrier_;
    Ref<Sprite> board_, speaker_, waves_[3], picture_;
    Ref<Label> label_;
    Ref<Sprite> stars_[3];  // centre, left, right
    Ref<Sprite> mascot_;
};

// A skin of the duel. Each keeps its own live layer and issue, so that the host's answers reach the
// layer of the skin that asked.
template <class Self, SG_gameLayerBase::Skin kSkin>
class SG_duelSkin : public SG_gameLayerBase {
public:
    // The title and the value come with the host's start and are not used.
    static Ref<Scene> scene(int issue, const std::string& /*title*/, int /*value*/) {
        sta_qiShu = issue;
        return sceneOf<Self>(issue);
    }
    static Self* live() { return static_cast<Self*>(Current<SG_duelSkin>::get()); }
    static void nativeRecordFinished() {
        if (Self* layer = live()) layer->maciIpadChangePlay();
    }
    static void nativePlayRecordAudioFinished(int value) {
        if (Self* layer = live()) layer->answerPlayback(value);
    }
    static inline int sta_qiShu = 0;

    explicit SG_duelSkin(int issue) : SG_gameLayerBase(kSkin, issue) {}

private:
    Current<SG_duelSkin> current_{this};
};

class SG_gameLayerPad : public SG_duelSkin<SG_gameLayerPad, SG_gameLayerBase::Skin::Pad> {
public:
    using SG_duelSkin::SG_duelSkin;
};

class SG_gameLayerPhone : public SG_duelSkin<SG_gameLayerPhone, SG_gameLayerBase::Skin::Phone> {
public:
    using SG_duelSkin::SG_duelSkin;
};

// The device edition's skin: the tablet duel without greying or photo heads.
class SG_gameLayerPadForKestu : public SG_duelSkin<SG_gameLayerPadForKestu, SG_gameLayerBase::Skin::Device> {
public:
    using SG_duelSkin::SG_duelSkin;
};

}  // namespace game
