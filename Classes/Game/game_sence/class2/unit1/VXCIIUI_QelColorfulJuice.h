// The juice bar. The child taps a cup on a board, drags the juice's ingredients into a juicer, turns the
// handle until the glass is full, drags a straw into the glass and holds its circle to drink. Four of the
// eight cups are locked until the other four are done; the game ends with the eighth juice.
#pragma once

#include "Game/game_sence/class2/unit1/JuiceRecipes.h"
#include "Game/game_sence/class2/unit1/QelColorfulJuiceFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "common/LoopingSound.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIUI_QelColorfulJuice : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIUI_QelColorfulJuice>(); }

private:
    enum class Step { Choose, Make, Drink };
    enum class JUICER_FACE_TYPE { GlassFull, GoodAdded, Working, Idle };
    enum Message {
        m_MSG_CHOOSE_JUICE = 1,
        m_MSG_ADD_GOODS,
        m_MSG_MAKE_JUICE,
        m_MSG_ADD_STICK,
        m_MSG_UN_CHOOSE_JUICE,
        m_MSG_UN_ADD_GOODS,
        m_MSG_UN_MAKE_JUICE,
        m_MSG_UN_ADD_STICK,
    };

    struct Cup {
        Ref<Menu> menu;
        Ref<MenuItem> item;
        Ref<Sprite> doneMark;
        std::vector<Ref<Sprite>> lock;  // the mask and the padlock, while it is locked
        bool done = false;
    };
    // An ingredient or a stick on its plank.
    struct Offer {
        int number = 0;
        Ref<Sprite> picture;
        Ref<Sprite> shadow;
        Ref<Sprite> tick;
    };

    bool init() override;
    void onEnter() override;
    void onExit() override { audio::stopMusic(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    // ---- The board and the steps: VXCIIUI_QelColorfulJuice.cpp ----
    void loadAssets();
    void makeJuiceMenu();
    void addCup(juiceBar::Juice juice, const Value& entry);
    void firstInGameAnim();
    void JuiceMenuInAnim();
    void JuiceMenuOutAnim();
    void juiceMenuItemAnim(int firstCandidate);
    void JuiceMenuBtnClick(juiceBar::Juice juice);
    void playEffectColorType();
    void toStepMakeJuice();
    void toStepDrinkJuice();
    void playEffectColors();
    void toStepChooseJuice();
    void updateDoneData();
    void changeJuiceMenu();
    void openLock(Cup& cup);
    void checkwinGame();
    void winGame() { gameCompleted(); }
    const juiceBar::Recipe& recipe() const { return juiceBar::recipeOf(juice_); }

    void pickUp(const Offer& offer, const std::string& frame);
    // Ends whatever the finger was doing.
    void letGo();

    // ---- Hints: JuiceHints.cpp ----
    void postNotifyMSG(Message message);
    void handerNotify(Message message);
    void showDrag(Vec2 from, Vec2 lifted, Vec2 over, Vec2 into);
    void showTurning();
    void checkStateIdle();
    void repeatHint(Message message);

    // ---- Making: JuiceMaking.cpp ----
    void makeJuicer();
    void makeGoodsMenu();
    void GoodsMenuInAnim();
    void GoodsMenuOutAnit();
    void JuicerInAnim();
    void JuicerOutAnim();
    void touchWhileMaking(Vec2 point);
    void moveWhileMaking(const Touch& touch);
    void playEffectGoodsColor(juiceBar::Good good);
    void addGoodsToJuicer(juiceBar::Good good, Vec2 point);
    void rotateJuiceHandler();
    void updateJuicerWater();
    void updateCup();
    void playEffectHappyrandom();
    void playEffectTheJuiceIs();
    void updateJuicerFace(JUICER_FACE_TYPE type);
    void squeezeJuicer();
    bool isreadyToMakeJuice() const { return goodsAdded_ > 0 && goodsAdded_ == std::ssize(goods_); }

    // ---- Drinking: JuiceDrinking.cpp ----
    void makeCup();
    void makeStickMenu();
    void CupInAnim();
    void CuptoCenterAnim();
    void CupOutAnim();
    void resetCup();
    void StickMenuInAnim();
    void StickMenuOutAnim();
    void touchWhileDrinking(Vec2 point);
    void moveWhileDrinking(Vec2 point);
    bool isOnCircle(Vec2 point) const;
    void addStickToCup(int number, Vec2 point);
    void addStraw(int number);
    void stickCicleAnim();
    void drinking(float seconds);
    void pauseDrinking();

    Step step_ = Step::Choose;
    juiceBar::Juice juice_{};
    bool readyToChoose_ = false;
    Ref<Sprite> board_;
    std::map<juiceBar::Juice, Cup> cups_;

    // The hints that will be shown when their turn comes. Each is shown once, and again after idling.
    std::set<Message> dueHints_{m_MSG_CHOOSE_JUICE, m_MSG_ADD_GOODS, m_MSG_MAKE_JUICE, m_MSG_ADD_STICK};
    int idleSeconds_ = 0;
    Ref<Sprite> hand_;

    Offer held_;
    Ref<Sprite> dragged_;

    Value goodsSlots_;
    std::vector<Offer> goods_;
    int goodsAdded_ = 0;
    unsigned colourMask_ = 0;
    bool goodsReady_ = false;
    bool pickAllowed_ = true;
    bool turning_ = false;
    int countedMoves_ = 0;
    Ref<Sprite> goodsPlank_, juicer_, juicerShadow_, handle_, knob_, handleHand_, arrow_, face_, water_;
    LoopingSound handleSound_, waterSound_;

    std::vector<Offer> sticks_;
    Ref<Node> glassGroup_;
    Ref<Progress> fill_;
    Ref<Sprite> glass_, glassShadow_, stickPlank_, plankShadow_, mixer_, straw_, circle_;
    LoopingSound drinkingSound_;
};

}  // namespace game
