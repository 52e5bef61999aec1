// A gate before a share: a panel asks a grown-up to swipe along a track, and only a finished swipe sends
// the share to the host. Its close button gives up. Either way the screen below takes taps again. One
// design in three copies: the spoken duel's, and one for each word duel. Every share button of the games
// opens one, so that a child alone cannot send anything out.
#pragma once

#include "Prelude.h"

namespace game {

// A screen whose share a gate guards: it takes taps again when the gate closes.
class GateParent {
public:
    virtual void reArmAfterGate() = 0;

protected:
    ~GateParent() = default;
};

class ParentGateBase : public Layer {
public:
    struct Copy {
        float panelScale;
        bool turnedOnTablets;  // the panel, and so the swipe, runs down the screen
        const char* font;
        void (*share)(int, int);
    };

    // Gives the parent back its taps, as closing the gate does.
    void setFatherAllowTouch1True(float = 0);

    // Where the screen puts its gate: above all of its own pieces.
    static constexpr int kOverScreen = 10000;

protected:
    // The two numbers go with the share.
    ParentGateBase(const Copy& copy, int second, int third) : copy_(copy), second_(second), third_(third) {}
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override { ++moves_; }
    void onTouchEnded(const Touch& touch) override;

private:
    bool turned() const;
    void close();

    const Copy& copy_;
    bool leftward_ = false;  // the direction flag
    int moves_ = 0;
    Vec2 start_;
    const int second_, third_;
    Ref<Sprite> track_, close_, panel_;
};

// Before the spoken duel's share, on its end screen.
class ShareParentDoor : public ParentGateBase {
public:
    static Ref<ShareParentDoor> create(int first, int second, int third, Vec2 point, Size size) {
        return make<ShareParentDoor>(first, second, third, point, size);
    }
    ShareParentDoor(int first, int second, int third, Vec2 point, Size size);
};

// Before the first word duel's share.
class ShareParentDoor_QZ : public ParentGateBase {
public:
    static Ref<ShareParentDoor_QZ> create(int first, int second, int third, Vec2 point, Size size) {
        return make<ShareParentDoor_QZ>(first, second, third, point, size);
    }
    ShareParentDoor_QZ(int first, int second, int third, Vec2 point, Size size);
};

// Before the second word duel's share.
class VXM_XKShareParent : public ParentGateBase {
public:
    static Ref<VXM_XKShareParent> create(int first, int second, int third, Vec2 point, Size size) {
        return make<VXM_XKShareParent>(first, second, third, point, size);
    }
    VXM_XKShareParent(int first, int second, int third, Vec2 point, Size size);
};

}  // namespace game
