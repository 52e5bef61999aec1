// The amusement park. A monkey bounces on a swinging boat while balloons float up. For each question three
// gift boxes with pictures rise from below on party horns; the game names a word, again every 5.5 s, and the
// child taps the box with that picture. The horn pops a right box up to the monkey, who catches it in one of
// three ways and cheers; a wrong box flies to him too, he shakes his head, and the word is shown in a bubble.
// The speaker button names the word again. Ten questions, or six in the short game, end on the stars.
#pragma once

#include "Game/park/kursaal/KursaalFiles.h"
#include "Game/park/parkGameBaseLayer.h"

namespace game {

class VXQDKursaalLayer : public parkGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXQDKursaalLayer>(); }

    static constexpr int kFirstBoxTag = 11;  // left to right; each box's horn has its tag minus 10
    static constexpr int kPictureTag = 1;    // the box's picture

private:
    enum class Mode { Idle, Playing, Ended };

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

    void addScenery();
    void initAnimationAction();
    void narmalAction();
    void greateBalloon();

    // A question, in its order.
    void initSprite();
    void startPrompting();
    void playVideo();
    void playRightVideo();
    void setCanVideo() { promptBusy_ = false; }
    void setCanTouch() { setTouchEnabled(true); }
    void stopPrompting();
    void pickBox(Sprite& box);
    void rightBox(Sprite& box);
    void wrongBox(Sprite& box);
    void rightShowWord();
    void monkeyRightAction();
    void monkeyLeftAction();
    void setMonkeySpriteFrame(const std::string& frame) { monkey_->setFrame(frame); }
    // The monkey's cheer after a catch, then the idle motion and the end of the question.
    Action cheer(const std::string& clip);
    void repeatBeginGame();
    void hornBack();
    void back() { gameCompleted(); }

    Node* hornOf(const Sprite& box) const { return child(box.tag() - kFirstBoxTag + 1); }
    void playHorn(Node* horn, const std::string& animation, float delay);

    std::string target_;
    Mode mode_ = Mode::Idle;
    int questionCount_ = 0;
    audio::EffectId promptSound_ = 0;
    bool promptBusy_ = false;
    bool firstTry_ = false;
    std::vector<Ref<Sprite>> boxes_;
    std::set<int> hornsOut_;  // the tags of the horns that popped in this question
    Ref<Sprite> ride_;
    Ref<Sprite> monkey_;
};

}  // namespace game
