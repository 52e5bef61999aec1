// The snack shop. The child opens eight display boxes and stocks them from a sliding shelf of eight
// snacks, then serves a dog and a rabbit in turn: each asks for four snacks one after another, and the
// child drags a piece of the asked snack from its box onto the tray. The tray is packed, a cash register
// shows a price of 4 to 7 coins, the child drops that many coins into it while the shopkeeper counts, and
// the customer leaves. Every snack is named when it is picked from the shelf and when it is served.
#pragma once

#include "common/PagingScrollView.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIIUIV_JQlitterFoodLayer : public TempGameBaseLayer, public PagingScrollViewDelegate {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIIUIV_JQlitterFoodLayer>(); }

private:
    bool init() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { drop(touch.position, false); }
    void onTouchCancelled(const Touch& touch) override { drop(touch.position, true); }
    void scrollViewMoved(PagingScrollView&) override { reSetLeftThing(); }

    // ---- Stocking ----
    void addShop();
    void reSetLeftThing();
    void openBox(Sprite& lid);
    bool takeFromShelf(Vec2 point);
    bool liftPiece(Vec2 point);
    bool liftCoin(Vec2 point);
    void wordOnPickUp();
    void drop(Vec2 point, bool cancelled);
    void dropCopy(Ref<Sprite> copy, bool cancelled);
    void oneChangeTomore(Sprite& copy);
    void endStocking();

    // ---- Serving ----
    void dropPiece(Ref<Sprite> piece, bool cancelled);
    void serveWord(int n, Vec2 spot);
    void dropCoin(Ref<Sprite> coin, Vec2 point, bool cancelled);
    void animalComeIn();
    void animalWant();
    void animalSayAction();
    void animalWationAction();
    void animalHappyAction();
    void animalWrongAction();
    void moveToAnimal();
    void hegaiChange();
    void shouyinjiComeIn();
    void shouyinjiChange();
    void monyComeIn();
    void animalOut();
    void animalTwoComeIn();

    std::string customerFrames() const;
    std::string customerFrame(int number) const;

    int currentTag_ = -1;
    bool touchOpen_ = false;
    bool coinsOpen_ = false;
    bool putPromptGiven_ = false;
    int customer_ = 0;  // 1 the rabbit, 0 the dog
    int wanted_ = 0;
    int servedCount_ = 0;
    int filledBoxes_ = 0;
    int price_ = 0;
    int paidCount_ = 0;
    Vec2 liftPosition_;
    float liftScale_ = 0;
    Ref<PagingScrollView> shelf_;
    Ref<Sprite> held_, animal_, tray_, bigLid_, register_, bubble_;
    std::vector<Ref<Sprite>> shelfSnacks_, closedLids_, openBoxes_, boxPieces_, servedPieces_, counterCoins_,
        paidCoins_, freeSpots_, usedSpots_;
    std::vector<int> stock_;
};

}  // namespace game
