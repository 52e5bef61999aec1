// The second word duel: the same race on other art. A turn lasts twice as long and shows no timer; the cross
// plate always shows the word's picture, blinking, and never its written form; each point floats the word up
// on the scorer's side; four quarter pieces and bursts of particles mark the stages, of which there are
// always four; and the share sends the raw scores.
#pragma once

#include "Game/wordDuel/DuelBoard.h"
#include "Game/wordDuel/DuelReady.h"

namespace game::wordDuel {

class VXM_XKLoading : public DuelRoot {
public:
    VXM_XKLoading() : DuelRoot(kSecondLook) {}
    static Ref<Scene> scene(int issue, int mode);
    // The live root, or a new one; null when its set-up fails.
    static Ref<VXM_XKLoading> shareVXM_XKLoading();

    void goToFightLayer() override;
    void fanHuiCallBack() override;
    bool takesBackKey() const override { return false; }

private:
    void readTitleDefault() override;
    Ref<Layer> makeReady() override;
    Ref<DuelBoard> makeBoard() override;

    Current<VXM_XKLoading> current_{this};
};

class VXM_XKReadyLayer : public DuelReady {
public:
    explicit VXM_XKReadyLayer(DuelRoot& root) : DuelReady(root) {}

private:
    bool init() override;
    void onBackKey() override;
};

// A word that grows on the side that won it, and goes; k scales it with the boards.
class FloatWorord : public Node {
public:
    void showWord(const std::string& text, Vec2 point, int sideFlag, float k = 1);
    void flowEnd();

private:
    Ref<Label> label_;
};

class VXM_XKFightLayer : public DuelBoard {
public:
    explicit VXM_XKFightLayer(DuelRoot& root) : DuelBoard(root, tally) {}
    static inline Tally tally;
    static int fen1() { return tally.fen1; }
    static int fen2() { return tally.fen2; }

private:
    void buildCross() override;
    void setMuBiaoSpr() override;
    bool greyPlates() const override { return false; }
    void sprFadeOut() override;
    void scored(int side) override;
    void nextStage() override;
    void ending() override;
    void share() override;
    void replay() override;
    bool logsHome() const override { return false; }
    void readAhead(SceneAssets& assets) override;
    void showPieces(std::initializer_list<int> shown, std::initializer_list<int> hidden = {});

    std::array<Ref<Sprite>, 4> pieces_;
};

class VXM_XKMiddleLayer : public Layer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_XKMiddleLayer>(); }

private:
    void onEnterFinished() override;
};

}  // namespace game::wordDuel

namespace game {
using wordDuel::VXM_XKFightLayer;
using wordDuel::VXM_XKLoading;
using wordDuel::VXM_XKMiddleLayer;
using wordDuel::VXM_XKReadyLayer;
}  // namespace game
