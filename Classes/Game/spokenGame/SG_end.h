// The end of the spoken duel, laid over the game. First a score board lists the child's good sentences and
// those that need work, with the child's score; closing it shows a podium where the winner stands high and
// the other lower, with buttons to share the result, to see the board again and to leave. The board also
// links to the host's lessons.
#pragma once

#include "Game/publicClass/ParentGate.h"
#include "Game/spokenGame/SpokenLook.h"
#include "common/SceneAssets.h"

namespace game {

class SG_gameLayerBase;

class SG_endBase : public ColourLayer, public GateParent {
public:
    struct Layout {
        bool phone;
        const char* board;
        float boardScale;  // times k
        float heading, line, score, scoreX;
        Vec2 boardClose;
        float boardCloseScale;
        Vec2 link;
        float linkScale;
        Vec2 glow;
        float glowScaleY;
        bool closeScaledByK;
    };

    void setFather(SG_gameLayerBase* father) { father_ = father; }
    void setChengJi();
    void setPAndCPoint();
    // The board plays its sound and fades in, and then takes taps.
    void revealBoard();
    void setEndAllowTouch() { boardActive_ = true; }
    // Re-armed by the parental gate when it closes: the buttons, and the share picture.
    void reArmAfterGate() override;

protected:
    explicit SG_endBase(const Layout& layout) : ColourLayer(Colour{0, 0, 0, 225}), layout_(layout) {}
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    spokenGame::Fit fit() const {
        return layout_.phone ? spokenGame::Fit::phone() : spokenGame::Fit::tablet();
    }
    void addPodium();
    void addButtons();
    void addHeads();
    void addBoard();
    void pOrCAction(Sprite& sprite, int pose);
    // Whether a touch began on the button and ended on it, or slid off it.
    bool tapped(const Sprite* button, Vec2 end) const;
    bool slidOff(const Sprite* button, Vec2 end) const;
    void podiumTouchEnded(Vec2 end);
    void boardTouchEnded(Vec2 end);
    void raisePlayers();
    bool parentWins() const;

    const Layout& layout_;
    SG_gameLayerBase* father_ = nullptr;
    SceneAssets assets_;
    Ref<Sprite> podium_, parent_, child_, share_, boardButton_, close_, glow_, board_, boardClose_, link_;
    Ref<Node> group_;
    Ref<Sprite> parentHead_, childHead_;
    Vec2 touchStart_;
    bool buttonsActive_ = false;
    bool boardActive_ = false;
    int firstClose_ = 1;
};

class SG_endPad : public SG_endBase {
public:
    static Ref<SG_endPad> create() { return make<SG_endPad>(); }
    SG_endPad();
};

class SG_endPhone : public SG_endBase {
public:
    static Ref<SG_endPhone> create() { return make<SG_endPhone>(); }
    SG_endPhone();
};

}  // namespace game
