// The ice-cream shop. A lion and then a rabbit come to the counter; for each the child drags a cone or a cup
// into the middle, a flavour onto each of the two to four places that appear on it, and an ornament onto
// each scoop. Touching a flavour says its word, and the customer says a sentence about each scoop. The
// finished treat goes to the customer, who says thank you and leaves. A copy that misses flies back.
#pragma once

#include "Game/game_sence/class1/unit2/QelIceCreamAndJuiceFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIUII_QelIceCreamAndJuice : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIUII_QelIceCreamAndJuice>(); }

private:
    enum class Stage { Containers, Flavours, Ornaments, Finished };
    // Tags: an offered item's kind and number, a dragged copy's, a placed one's, and a copy that missed.
    static constexpr int kContainerTag = 10, kFlavourTag = 20, kOrnamentTag = 30;
    static constexpr int kCopy = 100, kMissed = 999;

    bool init() override;
    void onEnter() override;
    void onExit() override { audio::stopMusic(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    // A cancelled touch leaves the copy where it is, still in hand: the next touch carries it on.
    void onTouchCancelled(const Touch&) override {}

    // ---- The customers ----
    void playSoundWelcome();
    void animalComeOutAndSay();
    void animalSayAction();
    void animalWaitAction();
    void animalSeeAction();
    void animalWantAction();
    void tianzuiSound();
    void animalSeeDownAction();
    void animalHappyAction();
    void animalOutAndNext();
    void changeScene();
    void icreamGotoLift();
    bool isLion() const { return customerNumber_ == 0; }
    const qelIceCreamAndJuice::CustomerClips& customer() const;
    // Frames of the lion or the rabbit in either numbering, and an animation of them that the idle loop
    // follows.
    std::string customerFrame(int number) const;
    void act(Frames frames, float delay, int times, bool thenIdle, Action alongside = wait(0));

    // ---- The treat ----
    void offer(std::vector<Ref<Sprite>>& items, float firstX, float stepX, float y);
    void cupComeOut();
    void ballShadowComeOut(int container);
    void OrnamentSptComeOut();
    void showSentence(int flavour);
    Ref<Sprite> copyOf(const Sprite& source) const;
    void dropContainer(Ref<Sprite> copy);
    void dropFlavour(Ref<Sprite> copy);
    void dropOrnament(Ref<Sprite> copy);
    void sendBack(Sprite& copy);
    void closeTouch() { setTouchEnabled(false); }
    void openTouch() { setTouchEnabled(true); }

    std::vector<Ref<Sprite>> containers_, places_, flavours_, scoops_, ornaments_;
    Ref<Sprite> customer_, tray_;
    Ref<Node> treat_;
    int customerNumber_ = 0;
    Stage stage_ = Stage::Containers;
    Ref<Sprite> dragged_;
    Vec2 dragStart_;
};

}  // namespace game
