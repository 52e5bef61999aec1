// Fruit salad. The child pulls four fruits out of a scrolling strip onto plates, drags each plate into a
// machine and presses its handle to cut the fruit, brings a spoon of honey to the salad, and eats it in four
// taps.
#pragma once

#include "Game/game_sence/class2/unit3/QDFalafelFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "common/PagingScrollView.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIUIII_QDFalafel : public TempGameBaseLayer, public PagingScrollViewDelegate {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIUIII_QDFalafel>(); }

private:
    enum class Step { Choose, Plate, Handle, Honey, Eat };
    // The numbers are those in the names of the frames.
    enum class Look { Whole = 1, OnPlate = 2, Cut = 4 };
    static std::string frameOf(int fruit, Look look) { return qdFalafel::fruitFrame(fruit, int(look)); }

    bool init() override;
    void onEnter() override;
    void onExit() override { audio::stopMusic(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(true); }
    void onTouchCancelled(const Touch&) override { release(false); }
    void release(bool counts);
    void setCanTouch() { setTouchEnabled(true); }

    // ---- Choosing: VXCIIUIII_QDFalafel.cpp ----
    void preLoadEfc();
    void initSprite();
    void initCCScrolView();
    void dragScrollViewSprite(Vec2 point) override;
    void dropFruit(bool counts);
    void putOnPlate(Ref<Sprite> plate, Sprite& fruit);
    void selectFruitEnd();
    void showOtherFruitWord(bool firstAudio);
    void playWordAudio() { showOtherFruitWord(true); }
    void playRighyWordAudio() { showOtherFruitWord(false); }

    // ---- Cutting: SaladCutting.cpp ----
    void beginJuice();
    void showJuiceFruit();
    bool takePlate(Vec2 point);
    void dropPlate(bool counts);
    void showCutJuiceFruit();
    bool pressHandle(Vec2 point);
    void releaseHandle(bool counts);

    // ---- Honey and eating: SaladEating.cpp ----
    void beginBrush();
    void addHoneyTray();
    void addBowl();
    bool takeSpoon(Vec2 point);
    void moveSpoon(Vec2 point);
    void showSpoon() { dipper_->setVisible(true); }
    void sauceBrush();
    void showEatHand();
    void bite();
    void backMainLayer() { gameCompleted(); }

    Step step_ = Step::Choose;
    int fruit_ = 0;  // the one in hand, numbered from 1
    std::vector<int> chosen_;
    Value fruitInfo_;  // by the fruits' words
    int fruitsCut_ = 0;
    int honeyLength_ = 0;
    int bites_ = 0;
    std::optional<Touch> finger_;

    Ref<PagingScrollView> strip_;
    std::vector<Ref<Sprite>> stripFruits_;  // tagged with their numbers
    std::vector<Ref<Sprite>> freePlates_;
    Ref<Sprite> picked_, dragged_, carpet_, bigPlate_;
    Ref<Sprite> machine_, handle_, blades_, eyes_, plate_, plateFruit_, cutPlate_, cutFruit_, bubble_,
        sentence_, hand_;
    Ref<Sprite> honeyTray_, jar_, dipper_, bowl_, salad_, eaten_;
    std::vector<Ref<Sprite>> streams_;
};

}  // namespace game
