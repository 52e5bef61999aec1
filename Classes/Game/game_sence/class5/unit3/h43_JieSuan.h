// The stationery shop's checkout. The bought goods come along a belt to the till; the mascot asks how many
// there are, each is counted aloud, the customer says how many, and the child presses the till key of the
// kind. After the last list the child hands over the boxed goods and the receipt, and the level is done:
// the shop opens again for its second level, or the game ends.
#pragma once

#include "Game/game_sence/class5/unit3/h43_App.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class h43_JieSuan : public TempGameBaseLayer {
public:
    static Ref<Scene> createNode() { return sceneOf<h43_JieSuan>(); }

private:
    using BSP = StepGameKit::BSP;
    using Role = StepGameKit::Role;
    static h43_App& app() { return h43_App::share(); }
    enum TillState { kKeys, kBoxReady, kReceiptReady, kDone };

    bool init() override { return initRes(); }
    virtual bool initRes();
    void addChildren();
    void addTill();
    void addFigures();
    void onEnterFinished() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { releaseKey(); }
    void onTouchCancelled(const Touch&) override { releaseKey(); }
    void releaseKey();
    void updateGame();

    // ---- One list: h43_JieSuan.cpp ----
    int goodsCount() const;
    int kind() const;
    void make_act0();
    void make_act1();
    void addSay0(int kind, int count);
    void make_act2();
    void make_act3();
    void make_act_x0();
    void make_act10();
    void make_act11();
    void make_act_x1();
    void make_act12();
    void make_act13();
    void make_act4();
    void addWord(int kind, int count);
    // Plays the clip and arms the lock; it logs the clip's name, where the shop logs its path.
    void playSound(const std::string& file, int id);
    void addPar(Vec2 at, int type);
    Node* item(int i) const { return child(5000 + 1000 * app().list_index + i); }

    // ---- The till, the box and the receipt: CheckoutTill.cpp ----
    void rightKey();
    void make_act_x2_1();
    void make_act_x2();
    void make_act30();
    void make_act5();
    void make_act20();
    void make_act16();
    void make_act6();
    void make_act7();
    void takeBox();
    void make_act17();
    void takeReceipt();
    void make_act18();
    void answerThanks();
    void levelDone();
    void make_act8();
    void make_act80();
    void hideHighlights();
    void clearTill();

    int count_index = 0;
    bool hint_on = false;
    int hint_ticks = 0;
    TillState till_state = kKeys;
    int flash_index = 0;

    Ref<Sprite> belt_, box_, lid_, till_, receipt_, mascotBubble_, customerBubble_;
    Ref<Role> mascot_, customer_;
    std::vector<Ref<BSP>> keys_;
};

}  // namespace game
