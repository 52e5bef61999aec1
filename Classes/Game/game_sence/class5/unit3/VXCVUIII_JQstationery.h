// The stationery shop. A customer with a trolley says what he or she wants, and a shopping list slides up.
// The child scrolls the long shelf with two arrows and drags the listed goods down into the trolley. Level 0
// has one list of three goods of a kind; level 1 three lists of two, three and four. A full trolley goes on
// to the checkout, which opens the shop again for level 1 or ends the game.
#pragma once

#include "Game/game_sence/class5/unit3/h43_App.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCVUIII_JQstationery : public TempGameBaseLayer {
public:
    // From the course, at level 0.
    static Ref<Scene> scene();
    // From the checkout, at the level it has reached.
    static Ref<Scene> createNode() { return sceneOf<VXCVUIII_JQstationery>(); }

private:
    using BSP = StepGameKit::BSP;
    static h43_App& app() { return h43_App::share(); }
    // Of the shelf's bounce at its ends, and of goods going back to their places.
    static constexpr int kBounceTag = 1;
    static constexpr int kHomeTag = 2;

    bool init() override { return initRes(); }
    virtual bool initRes();
    void onEnterFinished() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(true); }
    void onTouchCancelled(const Touch&) override { release(false); }
    void release(bool counts);

    // ---- The shop and its opening: VXCVUIII_JQstationery.cpp ----
    void addShelf();
    void addShelfItems();
    void addRole();
    void addBuyList(bool first);
    void drawList();
    int listSize() const;
    void pressKKK(int slot);
    void make_act1();
    void make_act_x0();
    void make_act2();
    void showArrows();
    void make_act_x1();
    void addTeach() { teach_.addTeach({1250, 900}, {900, 450}); }
    void updateGame();
    void scroll(bool left);
    void moveShelf(float dx, float seconds);
    void addPar(Node& node, int type, Vec2 at, float scale, int z);

    // ---- Buying: ShopBuying.cpp ----
    bool accepts(int goods) const;
    void buy(BSP& item);
    void make_act30();
    void make_act20();
    void listDone();
    void nextListOrCheckout();
    void make_act_x3();
    void make_act3();
    void make_act_x4();
    void armSilently(int id);

    StepGameKit::Role* role() const { return role_.get(); }

    bool scroll_left = false;
    bool scroll_right = false;
    Vec2 dragTouch_;
    Vec2 dragFrom_;
    int last_slot_key = 0;
    int idle_ticks = 0;
    bool teach_on = false;

    Ref<Sprite> background_, panel_;
    Ref<BSP> leftArrow_, rightArrow_;
    Ref<StepGameKit::Role> role_;
    std::vector<Ref<BSP>> goods_;       // the shelf, tags 1000 and on
    std::vector<Ref<BSP>> shelfItems_;  // the pen and notebook items of level 0
    StepGameKit::TeachHand teach_{0.5f, 2};
};

}  // namespace game
