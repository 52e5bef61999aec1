// The board after the last item of the scored practice: the child's and the parent's averages under their
// heads, a crown on the better one, the family's title, its total and the share of families it beats. One
// button shares the two averages, the other closes the board, and the game offers a new round.
#pragma once

#include "Game/publicClass/ParentGate.h"
#include "Prelude.h"
#include "common/SceneAssets.h"

namespace game {

namespace scoreBoard {

// What the board says of a family whose two averages have this mean.
struct Verdict {
    int kind;  // 1, 2 or 3
    const char* title;
    int beaten;  // the share of families, in percent
    int total;   // the mean without its fraction
};
Verdict verdictOf(int child, int parent);

}  // namespace scoreBoard

class DoubleScoreBoard : public Layer, public GateParent {
public:
    // Loads the board's frames and reads its pictures ahead, for the practice that opens it after its last
    // item.
    static void readAhead(SceneAssets& assets);
    // Opens the parental gate, which sends the share.
    void shareEvent();
    void backHome();
    void reArmAfterGate() override;

protected:
    explicit DoubleScoreBoard(bool tablet) : tablet_(tablet) {}
    // The real set-up, once the averages are known.
    bool setUp(int first, int second, int target);
    void onEnter() override;
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void addButtons();
    void addFrame();
    void addAverages();
    void addVerdict(const scoreBoard::Verdict& verdict);
    Vec2 at(float x, float y) const;
    Ref<Sprite> headOf(bool parent) const;

    const bool tablet_;
    SceneAssets assets_;
    Ref<Layer> content_;
    Ref<Menu> shareMenu_, closeMenu_;
    Ref<Label> familyTitle_;
    int titleKind_ = 0;
    int first_ = 0;
    int second_ = 0;
    int target_ = 0;
    bool closing_ = false;
};

class VXM_IpadGotScroeLayer : public DoubleScoreBoard {
public:
    static Ref<VXM_IpadGotScroeLayer> create() { return make<VXM_IpadGotScroeLayer>(); }
    VXM_IpadGotScroeLayer() : DoubleScoreBoard(true) {}
    // The child's average, the parent's and a value that is kept.
    bool initWithSome(int first, int second, int third);
};

class VXM_IphoneGotScroeLayer : public DoubleScoreBoard {
public:
    static Ref<VXM_IphoneGotScroeLayer> create() { return make<VXM_IphoneGotScroeLayer>(); }
    VXM_IphoneGotScroeLayer() : DoubleScoreBoard(false) {}
    // A non-zero `target` closes the board through the unscored phone game.
    bool initWithS(bool flag, int first, int second, int target);

    // Maps a point of a 1080 x 1920 layout centred in the window.
    static Vec2 returnMatchIphonePosition(float x, float y);

protected:
    void onBackKey() override;
};

}  // namespace game
