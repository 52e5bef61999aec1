// The aquarium. The child dresses a fish tank with three kinds of decoration, a big and a small piece each,
// dragged off a shelf ("big", "small"); lets a crab and a turtle, then a fish and a snail out of the bags
// that the mascot's hand brings ("fast", "slow"); holds a bottle to feed the fish, which leaves the tank
// dirty; rubs the glass clean with a cloth; and lets out an octopus, which squirts ink, so the glass is
// cleaned once more. Whatever is in the tank says its word again when tapped.
#pragma once

#include "Game/game_sence/class5/unit1/AquariumFiles.h"
#include "common/MySprite.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCVUI_Nuv_Aquarium : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCVUI_Nuv_Aquarium>(); }

    // A decoration's places, and a creature's way of wandering.
    struct Piece;
    struct Leg;

private:
    enum Tag {
        kDirtTag = 10,
        kShelfTag = 11,
        kCrabTag = 12,
        kTurtleTag = 13,
        kFishTag = 14,
        kSnailTag = 15,
        kOctopusTag = 16,
        kBigStarTag = 17,
        kSmallStarTag = 18,
        kBigShellTag = 21,
        kSmallShellTag = 22,
        kBigCoralTag = 23,
        kSmallCoralTag = 24,
        kContinueTag = 26,
        kHandTag = 27,
        kBagTag = 30,
        kBottleTag = 33,
        kClothTag = 34,
        kTankTag = 43,
        kGlassTag = 44,
    };
    // Of the fish's wander, so that the chase can stop it alone.
    static constexpr int kFishWanderTag = 1000;
    static constexpr int kPulseTag = 2000;  // a starfish's
    // Of the bottle's way back to the hand, and of a piece's rise with the shelf or the slide in from the
    // hand of a creature with its bag, of the bottle or of the cloth: what a grab stops.
    static constexpr int kReturnTag = 3000;
    static constexpr int kSlideTag = 3001;

    // What the child does now: three shelves of decoration, two bags, the food, the octopus and its ink. They
    // keep the numbers the game has always counted them by, so none lies between the two bags.
    enum class Stage {
        Entering,
        FirstShelf,
        SecondShelf,
        ThirdShelf,
        FirstBag,
        SecondBag = 6,
        Feeding,
        OctopusBag,
        Inked,
    };
    struct Release;

    bool init() override;
    void onEnterFinished() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(); }
    void onTouchCancelled(const Touch&) override { release(); }
    void release();

    // ---- The shelf and the continue button: VXCVUI_Nuv_Aquarium.cpp ----
    void boardOut();
    void boardBack();
    bool pickPiece(Vec2 point);
    void dropPiece(MySprite& piece);
    void beforeScaleToOrinalPosition();
    void scaleToOrinalPosition();
    void showWordWomenSound(MySprite& sprite);
    void nextButtonOut();
    bool pressContinue(Vec2 point);
    int shelfRound() const { return int(stage_) - 1; }
    void addToInWaterArray(Ref<MySprite> sprite);
    void haiXingScaleForeverAction(MySprite& starfish);
    void addPaoPaoParticle();

    // ---- The hand, the bags and the taps on the tank: AquariumBags.cpp ----
    void TivokGiveObj();
    void bringBag(int z, bool announce);
    Ref<MySprite> addToBag(Node& bag, const std::string& frame, Vec2 offset, float scale);
    void TivokHandBackWith(int tag);
    Vec2 besideHand() const;
    bool pickCreature(Vec2 point);
    Release releaseOf(int tag, Vec2 point);
    void bagEmptied();
    bool reactInTank(Vec2 point);
    // A creature that answers says its sentence and sets off; a decoration swells or opens.
    bool creatureAnswers(int tag);
    void decorationAnswers(const Ref<MySprite>& member);
    void setTouchTrue() { setTouchEnabled(true); }
    void setCanTouchTrue() { mayPick_ = true; }
    void setIsPlaySoundFalse() { speaking_ = false; }

    // ---- Food, dirt, the cloth, the octopus and the sentences: AquariumCleaning.cpp ----
    bool takeBottle(Vec2 point);
    void releaseBottle();
    void beforeBottleBack();
    void bottleBack();
    void toBeDirty();
    void setCleanJudgeArray();
    void replaceWithRender();
    void showIsDirtySentence() { addSentence("dirty"); }
    bool takeCloth(Vec2 point);
    void rub(const Touch& touch);
    void releaseCloth();
    void qingjiebuBack();
    bool tapOctopus(Vec2 point);
    void wuzeiMoveEnded();
    void scheduleAddMoZhi();
    void showSentence(MySprite& sprite);
    void addSentence(const std::string& name);
    void playSoundClean();
    void playSoundOh() { aquarium::kFiles.play(aquarium::kOh); }
    void setIsPlayingMaBuSoundFalse() { rubbingOn_ = false; }
    // From the layer's space to the dirt canvas's.
    Vec2 onCanvas(Vec2 point) const;
    // A point by the tank, given as on a 4:3 window. The tank stands in the middle of any window, and so
    // does all that lies in it.
    static Vec2 byTheTank(Vec2 point) { return fit(point, Pin::Bottom); }

    // ---- How the creatures move: AquariumMotion.cpp ----
    void pangxieMove();
    void wuguiMove();
    void fishMove();
    void woniuMove();
    void wuzeiMove();
    void runLeg(const Leg& leg, MySprite& creature, float speed);
    Rect water() const;
    Vec2 inWater(const Node& creature, Vec2 point) const;
    static void changeFlipX(Sprite& sprite) { sprite.setFlippedX(!sprite.isFlippedX()); }
    void fishFoodDown();
    void fishStopMoveAction();
    void fishEated();
    void addYuDaBian();
    MySprite* creature(int tag) const { return child<MySprite>(tag); }

    Stage stage_ = Stage::Entering;
    std::vector<std::string> kinds_;
    int placed_ = 0;
    int fishKind_ = 1;
    bool speaking_ = false;
    bool cleaning_ = false;
    bool mayPick_ = false;
    bool rubbingOn_ = false;
    int dirtCause_ = 0;
    int pellets_ = 0;
    bool crabDash_ = false;
    bool turtleDash_ = false;
    bool fishDash_ = false;
    bool chaseStarted_ = false;
    float fallTime_ = 0;
    Vec2 fishGoal_;
    audio::EffectId rubbingSound_ = 0;
    audio::EffectId pourSound_ = 0;

    Ref<Node> held_;
    Ref<Sprite> chasedPellet_;
    Ref<Sprite> tank_, glass_, shelf_, continue_, hand_, clothShadow_;
    Ref<RenderTexture> canvas_;
    std::vector<Ref<MySprite>> offered_;
    std::vector<Ref<MySprite>> inTank_;
    std::vector<Vec2> judgePoints_;
    Value dirtSpotPlaces_;
    std::vector<Ref<Sprite>> dirtSpots_;
};

}  // namespace game
