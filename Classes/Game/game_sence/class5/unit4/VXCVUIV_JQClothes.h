// Airport clothes. The mascot waits at the arrivals hall for a friend and says what the friend wears. In two
// showing levels the clothes come up on a board one by one and the child taps the one of two figures who
// wears them; in four search levels the mascot names the friend's top, bottom and shoes, and the child finds
// the friend among four travellers who each differ from the friend in one garment. The friend's clothes are
// then named again, and the friend leaves.
#pragma once

#include "Game/game_sence/class5/unit4/ClothesFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

// What the clothes game keeps for the whole process.
struct h47_App : StepGameKit::App {
    h47_App() : App(StepGameKit::kClothesDialect) {}
    static h47_App& share() { return processWide<h47_App>(); }

    int level_index = 0;  // 0 in both showing levels, then 2-5; 6 ends the game
    int rw_ok_index = 0;  // the friend's place among the travellers
    int rw_count = 0;
    std::array<int, 3> ok_zb{};    // the friend's top, bottom and shoes, 0-3 each
    std::array<int, 4> ok_word{};  // the numbers of their word pictures
};

// An arriving traveller in a random outfit.
class h47_Sp : public StepGameKit::Role {
public:
    explicit h47_Sp(int type);

    // Puts the outfit on, each garment with a hidden highlight.
    void getZb();

    int type = 0;
    std::array<int, 3> zb{};
};

class VXCVUIV_JQClothes : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCVUIV_JQClothes>(); }

private:
    static h47_App& app() { return h47_App::share(); }

    bool init() override { return initRes(); }
    virtual bool initRes();
    void onEnterFinished() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { untint(); }
    void onTouchCancelled(const Touch&) override { untint(); }
    void untint();
    void updateGame();

    // ---- The opening and both kinds of level: VXCVUIV_JQClothes.cpp ----
    void addRole();
    void initRW(int levelIndex);
    void rebuildBoard();
    void make_act0();
    void make_act0_0();
    void make_act_x10();
    void make_act1();
    void playSoundNotFound();
    void doWabriStopSay();
    void addPar(int type, Vec2 at, float scale);
    void addEfx(Vec2 at);
    void showWordAtPosition(const std::string& word, Vec2 point, bool keep);

    // ---- The showing levels: ClothesShowing.cpp ----
    Ref<Sprite> createSp(const std::string& frame, Vec2 at, int tag, int z, bool hidden = false);
    void showCloth();
    void showCloth2();
    void showCloth3();
    void showBoardCloth(int tag, const std::string& word, const std::string& clip);
    void doUpBorad();
    void doShowRw();
    void runHelpers(std::initializer_list<const char*> steps);
    void setHelperFrame(const std::string& frame, int tag);
    bool touchFigure(Vec2 point);
    void showAndRead(int number);
    void hiddenAllRW();
    void goToNextLevel();

    // ---- The search levels: ClothesSearch.cpp ----
    void make_act_x1();
    void addWord(Vec2 at);
    void make_act_x2();
    void make_act3();
    void make_act100();
    void make_act30();
    bool touchTraveller(Vec2 point);
    void vanish(h47_Sp& traveller);
    void make_act_x3();
    void make_act4();
    void make_act5();
    void make_act6();
    void reviewNext();
    void make_act2();
    void make_act70();
    void make_act7();
    void JiChangGameCompleted();

    StepGameKit::Role* role() const { return role_.get(); }

    int style_ = 0;  // 1 and 2: the showing levels; 0: the search levels
    int slot_ = 0;   // being described
    int slotCount_ = 3;
    int reviewSlot_ = 0;
    int idle_ = 0;
    std::array<int, 6> types_{};
    int boardLeft_ = 0;

    Ref<Sprite> board_, bubble_, secondBubble_, wordBoard_;
    Ref<StepGameKit::Role> role_;
    std::vector<Ref<h47_Sp>> travellers_;
    std::vector<Ref<StepGameKit::BSP>> slotPictures_;
    StepGameKit::TeachHand teach_{0, 1.5f};
};

}  // namespace game
