// The spoken duel's title. The title picture shows, the parent and the child walk in from the sides with
// their photo heads, say hello in bubbles, and the play button starts breathing: pressing it opens the duel,
// back leaves to the host. The issue's title is not shown; it is handed on to the duel.
#pragma once

#include "Game/spokenGame/SpokenLook.h"
#include "common/SceneAssets.h"

namespace game {

class SG_mainLayerBase : public Layer {
public:
    // How the three layouts differ.
    struct Layout {
        Size design;
        bool phone;
        // What the content fits; the backdrop always stretches as on the tablet or the phone.
        spokenGame::Fit (*fit)();
        float titleZ;
        Vec2 parentStart, parentGoal;  // percent: x of the content's width, y of the visible height
        Vec2 parentBubble;
        bool parentBubbleMirrored;
        float greetingScale;
        float childGoal;
        Vec2 childBubble;
        float childBubbleRotation;
        bool childBubbleMirrored;
        std::function<Vec2(const spokenGame::Fit&)> backAt;
        std::function<float(const spokenGame::Fit&)> backScale;
        Ref<Scene> (*open)(int issue, const std::string& title, int value);
    };

protected:
    SG_mainLayerBase(const Layout& layout, int issue, std::string title, int value)
        : layout_(layout), issue_(issue), title_(std::move(title)), value_(value) {}
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { allowTouch_ = true; }
    void onBackKey() override { spokenGame::leaveToHost(); }

private:
    spokenGame::Fit fit() const { return layout_.fit(); }
    void addBackdrop();
    void addTitle();
    void addParent();
    void addChildFigure();
    void entrance();

    const Layout& layout_;
    const int issue_;
    const std::string title_;
    const int value_;
    SceneAssets assets_;
    bool allowTouch_ = false;
    Vec2 touchStart_;
    Ref<Node> content_;
    Ref<Sprite> parent_, child_, parentBubble_, childBubble_, play_, back_;
};

class SG_mainLayerPad : public SG_mainLayerBase {
public:
    static Ref<Scene> scene(int issue, const std::string& title, int value);
    SG_mainLayerPad(int issue, std::string title, int value);
};

class SG_mainLayerPhone : public SG_mainLayerBase {
public:
    static Ref<Scene> scene(int issue, const std::string& title, int value);
    SG_mainLayerPhone(int issue, std::string title, int value);
};

// The device edition's title, which opens the device skin of the duel.
class SG_mainLayerPadForKestu : public SG_mainLayerBase {
public:
    static Ref<Scene> scene(int issue, const std::string& title, int value);
    SG_mainLayerPadForKestu(int issue, std::string title, int value);
};

}  // namespace game
