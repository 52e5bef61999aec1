// The vehicle repair game. Six vehicles come along a street one at a time, in a drawn order; each is
// announced, drives in, breaks down and shows a blinking warning sign. A tap on it slides the view down
// into the repair shop, where a belt brings four new parts for each repair step and the child drags one
// onto the marked broken part (the car's last step is a repaint: the child rubs a paint can over it).
// Repaired, the vehicle goes back up to the street, says its word and drives off. After the sixth, the
// game ends.
#pragma once

#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIIUIII_QDFixVehicle : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIIUIII_QDFixVehicle>(); }
    ~VXCIIIUIII_QDFixVehicle() override;

    // Takes a node off its parent.
    static void removeSelf(Node& node) { node.removeFromParent(); }

private:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    // A cancelled drag returns its part, as a miss does.
    void onTouchCancelled(const Touch& touch) override;

    // ---- The street ----
    void preLoadEfc();
    void unLoadEfc();
    void createCloud();
    void createVeihcle();
    void randVeihcle();
    void showWordBoard();
    void veihcleAction();
    Ref<Sprite> buildVehicle();
    void turnWheels(Node& wheel, float seconds);
    void showDangerousSymbol();
    void playVeihcleVideo();
    void showSentenceBoard();
    bool breakdownTap(Vec2 point);
    void pasueAllVeihcleAction();
    void playChangeVideo();
    void replayBlackMusic();
    void playLionCanGoHome();
    void repairEndAndShow();
    void resumeAllVeihcleAction();
    void repeatMoveAction();
    void setCanTouch() { setTouchEnabled(true); }
    void stopVideo();

    // ---- The repair shop ----
    void initLayerTwo();
    void resetPosition();
    bool hasUsableSteps() const;
    std::string offeredFrame(const Value& step, int i) const;
    void setVeihclePart();
    void cautionAction();
    void boardAction();
    void judgeBoard(Node& piece);
    bool pickUp(Vec2 point);
    void spray(Vec2 point);
    void judgeVeihclePart(Vec2 point);
    bool repairSingle(Sprite& part, float side);
    bool repairWheel();
    void missed();
    void finish();
    void addParticleEffect(Vec2 point);
    void resetDeferent();

    // The step's part, by the remaining count; 0 for the wheels, -1 for the repaint.
    int currentPartTag() const;
    Sprite* part(int tag) const;
    std::vector<Ref<Sprite>>& holdingSet() { return beltFlag_ ? setB_ : setA_; }
    Vec2 onLayerTwo(Vec2 window) const;
    Vec2 inWindow(const Node& part) const;

    Ref<Node> layerOne_, layerTwo_;
    Ref<Sprite> boardFrame_, boardInner_, mascot_, speech_, speechPicture_, bubble_, sign_, dragged_, foam_;
    std::vector<int> order_;
    std::map<int, Ref<Sprite>> vehicles_;
    std::map<int, audio::EffectId> drivingSounds_;
    int v_ = 0;
    std::string word_;
    bool streetPhase_ = true;
    Vec2 breakdownAt_;
    float breakdownScale_ = 0;
    Value steps_;
    int n_ = 0;
    int r_ = 0;
    bool beltFlag_ = false;
    bool paintMode_ = false;
    int strokes_ = 0;
    bool dragging_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
    std::vector<int> wheelList_;
    std::vector<Ref<Sprite>> setA_, setB_;
};

}  // namespace game
