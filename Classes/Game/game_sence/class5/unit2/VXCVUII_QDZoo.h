// The zoo. The child keeps six of eight animals, one after another: picks a covered box on a board that drops
// from the top, taps the crate that falls in three times to let the animal out, drags its three foods to its
// mouth, and sweeps the six droppings it leaves into a bucket with a brush while it grumbles. The animal's
// word is shown and said when its box is picked, when the crate opens and when its turn ends.
#pragma once

#include "Game/game_sence/class5/unit2/ZooAnimals.h"
#include "Game/game_sence/class5/unit2/ZooFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCVUII_QDZoo : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCVUII_QDZoo>(); }

private:
    enum class Stage { PickBox = 1, OpenCrate, Feed, Sweep };
    // Of the layer's help loop.
    static constexpr int kHelpTag = 1;

    bool init() override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { release(touch.position); }
    // A cancelled touch misses the mouth and the bucket.
    void onTouchCancelled(const Touch&) override { release(std::nullopt); }
    void release(std::optional<Vec2> point);
    void setCanTouch() { setTouchEnabled(true); }
    const zoo::Animal& animal() const;
    Vec2 scaled(Vec2 offset) const;
    // The six moves that shake the box and the crate.
    Action shake(float secondsEach, Vec2 first) const;

    // ---- Boxes and the crate: VXCVUII_QDZoo.cpp ----
    void sharedAnimalActionCache();
    void createAnimalHead();
    void beginZooGame();
    void showHeadBox();
    void showHelp(Vec2 point);
    void runHelpLoop(float firstWait, Vec2 point, const char* clip);
    void stopHelp();
    bool pickBox(Vec2 point);
    void playAnimalVideo();
    void bigBoxDescent();
    void jlsFadeIn();
    void headBoardBack();
    void openCrate();

    // ---- Feeding, sweeping and the end of a turn: ZooCare.cpp ----
    void boardChange();
    void helpShowEat();
    void runFeedVideo();
    void zooAddProgressBar();
    void zooProgressPlus();
    bool takeFood(Vec2 point);
    void moveFood(Vec2 point);
    void eatFood();
    void putFoodBack();
    void beginCleanDung();
    void animalHateAction();
    bool takeBrush(Vec2 point);
    void moveBrush(Vec2 point);
    void dropBrush(std::optional<Vec2> point);
    void cleanedUp();
    void playAnimalEndVideo();
    void repeatBeginGame();
    void backMainScene() { gameCompleted(); }

    Stage stage_ = Stage::PickBox;
    int currentAnimal_ = 0;  // 1-8
    int count_ = 0;
    int total_ = 0;
    bool helpOn_ = true;
    bool eaten_ = false;
    bool holdingFood_ = false;
    bool holdingBrush_ = false;
    bool carrying_ = false;
    int carried_ = 0;
    audio::EffectId grumble_ = 0;

    Value scene_;
    std::vector<Ref<Sprite>> boxesLeft_;  // in the order the animals were drawn, whatever their z
    std::vector<Ref<Sprite>> droppings_;
    std::vector<Ref<Sprite>> foodSlots_;
    Ref<Sprite> headBoard_, foodBoard_, crate_, hand_, foodInHand_, bucket_, brush_, animal_, bar_, fill_,
        bubble_, sentence_;
};

}  // namespace game
