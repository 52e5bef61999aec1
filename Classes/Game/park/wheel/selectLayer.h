// The game park's wheel. Five game cards stand on a larger wheel of three backdrops, both turning about a
// centre far below the screen. The child drags sideways to turn them: a short drag springs back, a longer
// one brings the next card to the front, whose legs then drop out. A tap on the front card downloads its
// game (asking first on mobile data, and only telling when there is no network) or, once it is on the
// device, opens it. The first wheel of a park visit opens with its title spinning in and the flags waving;
// a wheel reached back from a game is there at once, turned as the child left it.
//
// On phones the same wheel is drawn turned by -90 degrees, and dragged up and down.
#pragma once

#include "Game/park/wheel/fanSpriteBase.h"
#include "Game/park/wheel/tiShi.h"
#include "Game/park/wheel/tuLayerBase.h"
#include "common/Current.h"

namespace game {

class selectBaseLayer : public ColourLayer {
public:
    selectBaseLayer() : ColourLayer({248, 209, 11}) {}

    // An instant action that plays an effect once.
    static Action toPlayParkEffect(std::string path);
    static void toPlayEffect(const std::string& path);
};

class selectLayer : public selectBaseLayer {
public:
    static constexpr int kTag = 1;

    // A point given by shares of the window and an offset.
    struct Place {
        Vec2 share;
        Vec2 offset;
        Vec2 in(Size window) const {
            return {share.x * window.width + offset.x, share.y * window.height + offset.y};
        }
    };
    struct Flag {
        Vec2 anchor;
        Place from;
        Place to;
    };
    // What differs between the tablet's wheel and the phone's.
    struct Layout {
        Fit fit;
        bool dragsAlongY;
        float handsTravel;  // points of the hands' way, per window length of drag
        float secondsPerWindow;
        float handsDown;
        Place wheelCentre;
        float turned;  // the wheel, flags, title and clouds
        float flagScale;
        int flagZ;
        Flag leftFlag;
        Flag rightFlag;
        Place title;
        int cloudZ;
        Place clouds[3];
        const char* back[2];
        float backScale;
        Place backAt;
        bool asksForSearchPath;
    };
    static const Layout kTabletLayout;
    static const Layout kPhoneLayout;

    explicit selectLayer(bool phone);
    ~selectLayer() override;
    static Ref<selectLayer> create(bool phone) { return make<selectLayer>(phone); }
    // A new scene with the wheel as its child tagged 1.
    static Ref<Scene> scene();
    static Ref<Scene> phoneScene();
    // The wheel that is alive, or null.
    static selectLayer* live();

    // The host could not download park game `id`: its card is offered again.
    void downFail(int id);
    // The back button and key: leaves the park for the host, unless the wheel is busy.
    void fanHuiCallBack();
    void toOpenTouch() { touchAllowed_ = true; }
    void kaiQiChuMo() { setTouchEnabled(true); }

    bool isTouchAllowed() const { return touchAllowed_; }
    bool areLegsOut() const { return legsOut_; }
    bool isPhone() const { return phone_; }
    tuLayerBase* frontCard() const { return card(2); }
    fanSpriteBase* frontBackdrop() const { return backdrop(1); }
    const std::vector<Ref<tuLayerBase>>& cards() const { return cards_; }
    const std::vector<Ref<fanSpriteBase>>& backdrops() const { return backdrops_; }
    tiShi* prompt() const { return prompt_; }
    Node* backdropLayer() const { return fanLayer_; }
    Node* cardLayer() const { return tuLayer_; }
    Sprite* titleSprite() const { return title_; }
    MenuItem* backButton() const { return backItem_; }

protected:
    bool init() override;
    void onEnter() override { setBackKeyEnabled(true); }
    void onEnterFinished() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onBackKey() override { fanHuiCallBack(); }

private:
    void createDingLayer();
    void createFanLayer();
    void createTuLayer();
    void createMenuLayer();
    void setFanSprRotate();
    void setTuSprRotate();
    void saveOrder();

    void playOpening();
    void showOpened();
    void driftClouds();
    Action titleOpening();
    void youXiLeYuanMaoDian() { title_->setAnchor({0.5f, 1}); }
    void yanChangShow() {
        if (extension_) extension_->setVisible(true);
    }
    void enableTuiZaiWai() { legsOut_ = true; }

    float along(Vec2 point) const { return layout_.dragsAlongY ? point.y : point.x; }
    // The cards as a drag of d points from where it began leaves them.
    void moveFunc(Vec2 last, Vec2 now);
    void poseCards(float d);
    void restCard(tuLayerBase* card, bool front);
    void endMoveFunc();
    void springBack(float drag);
    void step(bool towardsRight, float drag);
    // The rings after a step to the right card, or to the left.
    void zuoHuaHuiShou() { turnRings(true); }
    void youHuaHuiShou() { turnRings(false); }
    void turnRings(bool towardsRight);
    void shou_tui_action();
    void shou_tui_action(float);
    void gotoGame();
    void enterGame(tuLayerBase& card);

    tuLayerBase* card(int index) const;
    fanSpriteBase* backdrop(int index) const;
    Colour colourOf(int backdropIndex) const;

    static constexpr float kBackdropStep = 32.4f;  // degrees between backdrops
    static constexpr float kCardStep = 13;         // and between cards

    bool phone_;
    const Layout& layout_;
    float w_ = 0, h_ = 0;
    Ref<tiShi> prompt_;
    Current<selectLayer> current_{this};
    Ref<Node> top_, fanLayer_, tuLayer_, menuLayer_;
    Ref<Sprite> title_, extension_, leftFlag_, rightFlag_;
    std::vector<Ref<Sprite>> clouds_;
    Ref<Menu> backMenu_;
    Ref<MenuItem> backItem_;
    std::vector<Ref<fanSpriteBase>> backdrops_, spareBackdrops_;
    std::vector<Ref<tuLayerBase>> cards_, spareCards_;
    float f_ = 1;
    // Per point of drag.
    float backdropRate_ = 0, cardRate_ = 0, faceRate_ = 0, handsRate_ = 0, legsRate_ = 0, secondsRate_ = 0;
    bool legsOut_ = false;
    Vec2 begin_, end_, last_;
    float backdropBegin_ = 0, cardBegin_ = 0;
    bool touchAllowed_ = false;
};

}  // namespace game
