// The vending machine. The child stocks six free slots of a machine with goods dragged from a scrolling
// strip, prices them with tags of 1 to 12 yuan from a second strip, and then buys three times: chooses a
// priced goods, pays with a ten, a five and a one from a purse, and watches the change and the goods come
// out. Every stocked and bought goods is named by a sentence and a word.
#pragma once

#include "common/PagingScrollView.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIVUIII_JQVendingLayer : public TempGameBaseLayer, public PagingScrollViewDelegate {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIVUIII_JQVendingLayer>(); }

private:
    bool init() override;
    void preloadClips();
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { drop(); }
    void onTouchCancelled(const Touch&) override { drop(); }
    void scrollViewMoved(PagingScrollView&) override { reSetLeftThing(); }

    // ---- Stocking and pricing ----
    void addMachine();
    void addStrip();
    void addMachineParts();
    void addSlots();
    void addPurse();
    void reSetLeftThing();
    bool pickFromStrip(Vec2 point);
    void drop();
    void stock(Sprite& copy, Sprite& slot);
    void price(Sprite& copy, size_t slot);
    void sendBack(Ref<Sprite> copy);
    void wordSHow(int goods, Vec2 at, bool atCentre);
    void jiaQianComeOut();
    void lightIsLighting();

    // ---- Buying ----
    void jiaqianSandong();
    bool choose(Vec2 point);
    void pingmusandong(Sprite& tag);
    void qianbaoOut();
    bool pay(Vec2 point);
    void jiesuanQiandian();
    void jiesuanqian();
    void huoComeOut();
    void qianbaoChuQu();

    int buyCount_ = 0;
    int draggedTag_ = -1;
    int price_ = 0;
    int paid_ = 0;
    int chosen_ = 0;
    bool stripOpen_ = false;
    bool moneyOpen_ = false;
    bool choiceOpen_ = false;
    bool purseOut_ = false;
    Ref<PagingScrollView> strip_;
    Ref<Sprite> dragged_, display_, purse_, purseLight_, hand_;
    std::vector<Ref<Sprite>> machineParts_, stripItems_, freeSlots_, stockedSlots_, goodsInMachine_,
        priceTags_, money_, pricedGoods_, soldOut_;
};

}  // namespace game
