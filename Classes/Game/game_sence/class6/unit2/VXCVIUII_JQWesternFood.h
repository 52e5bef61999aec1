// The western-food restaurant. Two customers come to the counter one after the other and ask the lion for
// food. A lunch box with four compartments slides in, and the child fills it from a shelf of four pages
// (dishes, snacks, fruit, drinks), one food from each. The lion offers every food aloud and the customer
// says yes or no: each likes three foods of a page. When the box is full its lid closes and the customer
// takes it away. After the second customer the picnic follows with both boxes.
#pragma once

#include "Game/game_sence/class6/unit2/h46_App.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCVIUII_JQWesternFood : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCVIUII_JQWesternFood>(); }

    // The shelf's sixteen foods are tagged from this by their slot; page p shows slots 4p to 4p + 3.
    static constexpr int kShelfSlots = 200;

private:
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
    void release();

    void addLayout();
    void addShelf(float top);
    void addLunchBox(float top);
    void labelLid(int role);
    void addLion();
    void addCustomers();
    void addTeach();
    void initRun();
    void setActionRole0(int id);
    void make_act2();
    void make_act_x0();
    void make_act3();
    void turnPage();
    void make_act100(BSP& food);
    void make_act10(BSP& food);
    void make_act_x1();
    void make_act_x4();
    void make_act_x5();
    void make_act_x3();
    void make_act4();
    void make_act6();
    void make_act7();
    void updateGame();
    void showPage();
    Vec2 compartmentPlace(int page) const;
    BSP* chosen() const { return foods_[chosen_slot].get(); }
    Role& customer() const { return *customers_[customer_index]; }
    int role() const { return app().role_index[voice_customer]; }

    int customer_index = 0;
    int voice_customer = 0;
    int page = 0;
    int chosen_slot = 0;
    int chosen_food = 0;
    Vec2 pickPoint_, foodStart_;
    std::array<bool, 4> filled{};
    std::array<int, 4> filled_slot{};

    Ref<BSP> pageButton_;
    std::vector<Ref<BSP>> foods_;  // by shelf slot
    std::array<Ref<Role>, 2> customers_;
    Ref<Role> mascot_;
    Ref<Sprite> coverClosed_, coverOpen_, box_, lid_, mascotBubble_, customerBubble_;
    std::array<Ref<Sprite>, 4> marks_;
    StepGameKit::TeachHand teach_{0.01f, 1.5f};
};

}  // namespace game
