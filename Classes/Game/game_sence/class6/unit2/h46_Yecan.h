// The picnic after the restaurant, with its two customers. The child lays five pieces of tableware from a
// tray and then two cups on their shadows on the grass, opens the first customer's lunch box and sets its
// four foods out, then the second's, feeds the eight foods to the two customers (each eats only what it
// likes and shakes its head at the rest), and at last throws the seven pieces into a rubbish bag. A bee and
// an insect can be tapped away; crumbs on one plate draw the insect.
#pragma once

#include "Game/game_sence/class6/unit2/h46_App.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class h46_Yecan : public TempGameBaseLayer {
public:
    // Only the restaurant opens it, when its second customer has gone.
    static Ref<Scene> createNode() { return sceneOf<h46_Yecan>(); }

    // Customers are named by these codes while feeding.
    static constexpr int kCustomerA = 10;
    static constexpr int kCustomerB = 11;

    // The tags of what the child moves, from the first of each kind.
    static constexpr int kOnTray = 100;   // the tray's pieces, then its cups, then the foods in a lunch box
    static constexpr int kShadows = 200;  // the tableware's shadows, then the marks of a lunch box's foods
    static constexpr int kLaid = 400;     // the tableware on the cloth, the cups last
    static constexpr int kLaidFoods = 500;

private:
    // What the child is doing.
    enum class Stage {
        LayingTableware,
        LayingCups,
        OpeningFirstBox,
        SettingOutFirstBox,
        OpeningSecondBox,
        SettingOutSecondBox,
        Feeding,
        Binning,
        Done,
    };
    // The bee's and the insect's animation, and their flights.
    static constexpr int kLookTag = 555;
    static constexpr int kFlightTag = 666;

    using BSP = StepGameKit::BSP;
    using Role = StepGameKit::Role;
    static h46_App& app() { return h46_App::share(); }

    bool init() override { return initRes(); }
    virtual bool initRes();
    void onEnterFinished() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(); }
    void onTouchCancelled(const Touch&) override { release(); }
    void drag(BSP& held, int tag);
    void release();

    void addLayout();
    void addCustomers();
    void addTray();
    void addBoxAndBag();
    void addVisitors();
    void fillShortLists();
    Vec2 clothPlace(int place) const;
    float trayY(int i) const;
    BSP* item(int tag) const { return child<BSP>(tag); }
    std::vector<int> pickableTags() const;
    bool settingOutFoods() const {
        return touch_index == Stage::SettingOutFirstBox || touch_index == Stage::SettingOutSecondBox;
    }
    void teachLine(int line);
    void setAction_role(int who, int id);
    Role* customer(int who) const;
    Sprite& bubble(int who) const { return who == kCustomerA ? *bubbleA_ : *bubbleB_; }
    int roleOf(int who) const { return app().role_index[who == kCustomerA ? 0 : 1]; }

    void make_act0();
    void moveOn(Stage next);
    void make_act1();
    void make_act_x0();
    void make_act2();
    void make_act_x1();
    void make_act3();
    void openLid();
    void make_act_x2();
    void make_act4();
    void makeBoxFoods();
    void slideBoxIn();
    void make_act_x3();
    void make_act20();
    void make_act_x4();
    void make_act8();
    void make_act_x5();
    void make_act_x6();
    void make_act7();
    void sendBeeAway();
    void sendInsectAway(Vec2 by);

    void layPiece(BSP& piece, int index);
    void layFood(BSP& food, int j);
    void feed(BSP& food, int i);
    int customerAt(const BSP& food) const;
    void eat(BSP& food, int i);
    void sip(int i);
    void bin(BSP& piece);
    void answer(bool accepted);
    void updateGame();
    void showHintAgain();

    Stage touch_index = Stage::LayingTableware;
    int can_zha_rand = 0;
    int insect_kind = 0;
    bool bee_pending = true;
    bool bee_gone = false;
    bool insect_gone = false;
    int box_number = 0;
    int eater = kCustomerA;
    int fed_food = 0;
    bool last_no_drink = false;
    std::array<bool, 5> tray_flags{};
    std::array<bool, 2> cup_flags{};
    std::array<std::array<bool, 4>, 2> box_flags{};
    Vec2 pickPoint_, itemStart_;

    Ref<Role> customerA_, customerB_;
    Ref<Sprite> tray_, box_, lid_, bag_, bee_, insect_, bubbleA_, bubbleB_;
    StepGameKit::TeachHand teach_{0.01f, 1.5f};
};

}  // namespace game
