// The monster hunt. Three aliens pop out of six holes, each holding up a picture, and a word is said (or
// shown in a bubble). The child taps the alien with the word's picture: a hammer comes down on it and the
// written word shows. A wrong alien laughs and sinks. When nobody is tapped in time, the aliens sink and pop
// up again in other holes. Ten questions, or six in the short game, then the stars.
#pragma once

#include "Game/park/beatMonster/BeatMonsterFiles.h"
#include "Game/park/parkGameBaseLayer.h"

namespace game {

class VXQDBeatMonsterLayer : public parkGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXQDBeatMonsterLayer>(); }

    static constexpr int kFirstMonsterTag = 101;
    static constexpr int kPictureTag = 1;
    static constexpr int kHammerTag = 2;

private:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // A question, in its order.
    void beginGame();
    void riseAt(Sprite& monster, int hole);
    void playVideo();
    void canTouch();
    void armTimeOut(float seconds);
    void monsterDisappear();
    void monsterHideHole(Sprite& monster);
    void repeatAppearAndChangePosition();
    void beatRight(Sprite& monster);
    void hammerBeatRightMonster(Sprite& monster);
    void beatWrong(Sprite& monster);
    void beatMonsterHideHole(Sprite& monster);
    void beatedInitAllObject();
    void back() { gameCompleted(); }

    bool playable_ = false;  // the unit has words enough
    bool gate_ = false;      // a touch is looked at
    int mode_ = 0;           // always 1: three monsters
    int question_ = 0;
    std::vector<Vec2> holes_;  // of the main design, centred
    std::vector<Ref<Sprite>> monsters_;
    bool hit_ = false;           // a monster is touched and its touch not yet resolved
    bool firstTry_ = false;      // the question still scores
    bool timeOutArmed_ = false;  // the question still sends its monsters down when nobody taps
    std::string target_;
    Ref<Sprite> touched_;
};

}  // namespace game
