// The hamburger shop. Five customers come to the counter one after another. The lion greets each, the
// customer orders a hamburger that an order board lists from the top down, and both walk off; the child
// then builds the hamburger on the plate from the bottom up, dragging the bun, the fillings and the top bun
// from one or two menu boards. A wrong item, or one dropped off its place, vanishes with a buzz. A shaker
// sprinkles a topping on the finished hamburger, lion and customer come back, and the child drags the
// hamburger onto the customer, who eats it and thanks the lion. Each picked-up ingredient's word is shown
// and said.
#pragma once

#include "Game/publicClass/GameKit.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCVIUI_QelHamburger : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCVIUI_QelHamburger>(); }

    static constexpr int kCustomers = 5;
    static constexpr int kBottomBunTag = 1100;
    static constexpr int kTopBunTag = 1101;
    static constexpr int kMenuTag = 1000;  // + the ingredient's number

    // A frame animation: its frames, the seconds each, and how many times it runs.
    struct Act {
        std::vector<std::string> frames;
        float delay;
        int runs;
    };
    struct Customer {
        std::string_view sheetPrefix;
        std::string_view idle;
        std::string_view first;  // the frame it is made with
        std::string_view voice;
        Act walk;  // runs 3 times coming in, 4 going off
        Act talk;
        bool talkIsCut;  // to idle after 1.5 s, rather than when it ends
        Act smile, love, spicy, eat;
        Vec2 orderBubble;  // in fractions of its size
    };
    struct Ingredient {
        std::string_view name;  // in the frames "imgDgn-<name>_1.png" and "_2.png"
        std::string_view board;
        std::string_view word;
        std::string_view clip;
    };
    struct Topping {
        std::array<std::string_view, 2> shaker;
        std::string_view sprinkle;
        std::array<float, 3> delays;
        std::string_view readyVoice;
        std::string_view eatenVoice;  // empty says nothing
        void (VXCVIUI_QelHamburger::*afterEating)();
    };
    // The fillings of customer n + 1, and the menu entries offered.
    static constexpr int kFillings[kCustomers] = {2, 3, 5, 5, 5};
    static constexpr int kOffered[kCustomers] = {2, 3, 5, 7, 8};

    static const Customer kCustomerTable[3];
    static const Ingredient kIngredients[14];
    static const Topping kToppings[3];

    ~VXCVIUI_QelHamburger() override;

private:
    // What a touch does: builds the hamburger from the menus, or feeds it to the customer.
    enum class Stage { Building, Feeding };
    // The timers of the two hints.
    static constexpr const char* kMenuHint = "addHandMenu";
    static constexpr const char* kFeedHint = "addHand";

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { release(touch.position); }
    // A cancelled touch is a drop that misses.
    void onTouchCancelled(const Touch&) override { release(std::nullopt); }
    void onTouchesForgotten() override { release(std::nullopt); }
    void release(std::optional<Vec2> point);
    void openTouch() { setTouchEnabled(true); }
    void closeTouch() { setTouchEnabled(false); }

    void buildLayout();
    int customerNumber() const { return std::min(served_, kCustomers - 1); }
    int fillings() const { return kFillings[customerNumber()]; }
    int offered() const { return kOffered[customerNumber()]; }
    const Customer& customer() const { return kCustomerTable[std::clamp(role_, 0, 2)]; }
    const Topping& topping() const { return kToppings[topping_]; }
    std::string voice(std::string_view name) const;
    Vec2 plateSlot(int layer) const;
    // An item by its tag, as the menus show it or as it is held.
    std::string itemFrame(int tag, int look) const;

    // ---- A customer comes and orders: HamburgerOrder.cpp ----
    void startGame();
    void randomRole();
    void randomHamburger();
    void makeTheMenu();
    void buildOrderBoard();
    void orderTalk();
    void moveMenuLeft();
    void showMenuLeft();
    void menuRightIn();
    void menuRightOff();
    void menuLeftOff();

    // ---- Building, and the hints: HamburgerBuilding.cpp ----
    bool pickIngredient(Vec2 point);
    void dropIngredient(std::optional<Vec2> point);
    void deleteErrorSprite();
    void hamburgerComplete();
    void addSesame();
    void hamburgerIsReady();
    void blinkHandTo(Vec2 from, Vec2 to);
    void addHandMenu();
    void addHand();

    // ---- Feeding, and the next customer: HamburgerFeeding.cpp ----
    void deliver(std::optional<Vec2> point);
    void deleteTheBigHamburger();
    void afterEat();
    void eatTalk();
    void reInit();
    void gameOver();

    // ---- The figures: HamburgerFigures.cpp ----
    void animateFigure(Sprite& who, const Act& act, int runs, std::function<void()> then);
    void tivokWalkIn();
    void tivokWalkOff();
    void tivokTalk();
    void tivokIdle();
    void customerIdle();
    void walkIn();
    void walkOff();
    void customerTalk();
    void smile();
    void love();
    void spicy();
    void eat();
    Ref<Sprite> addBubble(Node& on, const char* bubble, const char* sentence, Vec2 sentenceAt, Vec2 at);
    void addParticle(Node& on, std::string_view file, Vec2 at);

    int role_ = -1;
    int bunKind_ = 0;
    int topping_ = 0;
    int served_ = 0;
    Stage stage_ = Stage::Building;
    int buildStep_ = 0;
    bool greetingShown_ = false;
    std::array<bool, 4> orderShown_{};
    bool feedHintOn_ = true;
    bool menuHintOn_ = true;
    bool grabbed_ = false;
    audio::EffectId walkSound_ = 0;
    std::array<int, 8> menu_{};
    std::array<int, 8> menuPlaces_{};
    std::array<Vec2, 8> places_{};

    Ref<Sprite> topBar_, board1_, board2_, orderBoard_, mascot_, customer_, dragged_, wordBoard_, hand_;
    std::vector<Ref<Sprite>> topBurgers_, layers_, orderIcons_, board1Items_, board2Items_, rejected_;
};

}  // namespace game
