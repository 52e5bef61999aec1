// The clothes shop. The mascot welcomes the child and leaves; six customers come one after another, each in a
// puff of smoke, and asks for one garment. The mascot's hand brings it in from the left, and the child drags
// it onto the customer, who is dressed, pleased, and goes. After the sixth the mascot comes back and cheers.
#pragma once

#include "Game/game_sence/class1/unit5/QelClothesFiles.h"
#include "Game/game_sence/class1/unit5/VXCIUV_QelClothes_Roles.h"
#include "Game/publicClass/Stagecraft.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIUV_QelClothes : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIUV_QelClothes>(); }

    enum Garment { Pants, Jacket, Shirt, Cap, Socks, Shoes, kGarments };
    static constexpr int kTypes = 7;
    static constexpr int kNeutral = 7;  // the picture of socks and shoes until a customer's are dragged
    using Table = std::array<std::array<int, kTypes>, kGarments>;
    // Who may wear each garment; -1 is an empty cell.
    static const Table kWearers;

    // The draw: a different customer type for each garment, and the order the customers ask in.
    struct Draw {
        std::array<int, kGarments> wearer;
        std::array<int, kGarments> order;
    };
    // Seeds from the clock once, and draws from a copy of the table.
    static Draw randomQuestion(Table table = kWearers);

private:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { wrongDrop(); }

    void openTouch() { setTouchEnabled(true); }
    void closeTouch() { setTouchEnabled(false); }

    // The mascot.
    void tivok_walk() { walk("c1u5_tivok_1_"); }
    void tivok_walk2() { walk("c1u5_tivok_9_"); }
    void walk(const std::string& framePrefix);
    void tivok_Actions();
    void smokeOnStage();
    void smokeOnStage1();
    void puff(const std::vector<int>& frames);

    // A customer, in its order.
    void roleAppears();
    void clothAppears();
    void playJuZiSound();
    void addWarning();
    void rightDrop();
    void wrongDrop();
    void addWord();
    void playTivokHello();
    void playRolesHello();
    void playRolesPretty();
    void playRolesBye();
    void afterRight();
    void gameOver() { gameCompleted(); }

    // The one asked for now, or the last.
    Garment garment() const { return Garment(draw_.order[std::min(served_, kGarments - 1)]); }
    int customerType() const { return draw_.wearer[garment()]; }
    bool changesWhenDragged() const { return garment() == Socks || garment() == Shoes; }
    // Puts the garment in the hand at `hand`: as it was offered, or as it comes back from a wrong drop.
    void poseInHand(Vec2 hand, bool asOffered);
    void showBriefly(Sprite& node);

    Draw draw_{};
    int served_ = 0;
    int step_ = 0;
    int walks_ = 0;
    bool warning_ = false;
    bool swap_ = false;
    std::string roleSheet_;
    Vec2 palm_;  // where the hand stands while it offers a garment

    Ref<Sprite> mascot_;
    Ref<Sprite> hand_;
    Ref<Sprite> finger_;
    Ref<Sprite> garment_;
    Ref<Sprite> smoke_;
    Ref<VXCIUV_QelClothes_Roles> customer_;
    Ref<Sprite> sentence_;
    Ref<Sprite> word_;
    VXCIUV_QelClothes_Tools* tools_ = nullptr;
};

}  // namespace game
