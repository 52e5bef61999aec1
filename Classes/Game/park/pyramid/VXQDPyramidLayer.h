// The pyramid. A wrecking ball swings down and knocks bricks out of a pyramid; the child builds it up again,
// brick by brick. For each brick the outline of its place blinks, three bricks with pictures bounce in from
// the right, and the game says a word (or shows it in a bubble). The child takes the brick with that picture
// and lets it go anywhere: it drops into its place. A wrong brick drops in too, and the ball smashes it.
// Ten bricks, or six in the short game; a brick scores when it is the first one tried.
#pragma once

#include "Game/park/parkGameBaseLayer.h"
#include "Game/park/pyramid/PyramidFiles.h"

namespace game {

class VXQDPyramidLayer : public parkGameBaseLayer {
public:
    static constexpr int kLeastWords = 3;
    static constexpr int kPictureTag = 1;
    static constexpr int kEndParticlesTag = 911;

    static Ref<Scene> scene() { return sceneOf<VXQDPyramidLayer>(); }

    // The places to rebuild, in their order: the tags of the pyramid's bricks.
    const std::vector<int>& slotOrder() const { return slotOrder_; }
    int question() const { return question_; }
    int slot() const { return slot_; }
    const std::string& target() const { return target_; }
    Node* pyramid() const { return pyramid_; }
    // The bricks of the question, the one taken among them.
    const std::vector<Ref<Sprite>>& bricks() const { return bricks_; }

private:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void ironShow();
    void knockOut(int slot);
    void beginGame();
    void playVideo();
    void pickedRight(Sprite& brick);
    void pickedWrong(Sprite& brick);
    void ironAction(Sprite& brick);
    void rightImageScaleAndVideo(Sprite& brick);
    void showWordWithAll();
    void repeatInitGameDate();
    void back() { gameCompleted(); }

    Sprite* slotBrick() const;
    static Action shake();

    bool gate_ = false;
    bool firstTry_ = false;
    bool promptBusy_ = false;
    int question_ = 0;
    int slot_ = 0;
    audio::EffectId promptSound_ = 0;
    Vec2 pickedStart_;
    std::string target_;
    Ref<Sprite> picked_;
    // Stays in its place when the question's bricks are cleared away.
    Ref<Sprite> rightBrick_;
    Ref<Node> pyramid_;
    Ref<Sprite> ball_;
    Ref<Sprite> smoke_;
    std::vector<Ref<Sprite>> bricks_;
    std::vector<int> slotOrder_;
};

}  // namespace game
