// The ready screen: the title for both players, the two characters with the players' photos, and a
// "ready" sign for each side. When both have tapped their own sign it counts down 3, 2, 1, clears away and
// starts the board.
#pragma once

#include "Game/wordDuel/DuelRoot.h"

namespace game::wordDuel {

class DuelReady : public Layer {
public:
    // Shrinks a label wider than 90 % of the content's width to that width.
    static void ttfToFitScreen(Label& label);
    int readyTaps() const { return taps_; }

protected:
    explicit DuelReady(DuelRoot& root) : root_(root) {}
    bool init() override;
    void onEnterFinished() override;
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;

    DuelRoot& root_;

private:
    struct Side {
        Ref<Sprite> character;
        Ref<Sprite> sign;
        bool waiting = false;  // its sign plays the ready animation
    };

    // The countdown, hidden, and the title for each side.
    void addTexts(const Fit& screen);
    void drawCharacters();
    // A side's character, with its player's head, and its sign, all out of the screen.
    void addSide(int side, const Fit& screen);
    void readyDongHua(Side& side);
    void daoJiShi();
    void mySetTTf();
    void dang_Effect();
    void readyEnd();

    SceneAssets assets_;
    int countdown_ = 0;
    int taps_ = 0;
    Ref<Label> countdownLabel_;
    Ref<Sprite> bar_;
    std::array<Ref<Label>, 2> titles_;
    std::array<Side, 2> sides_;
};

class readyLayer : public DuelReady {
public:
    explicit readyLayer(DuelRoot& root) : DuelReady(root) {}
};

}  // namespace game::wordDuel

namespace game {
using wordDuel::readyLayer;
}  // namespace game
