// The board. Each turn the cross plate in the middle shows a word (its picture, its voice and its written
// form, less of them stage by stage), and each side finds its picture among its own three plates. The first
// right tap wins the word; both sides win it when their right taps come in the same touch event. A wrong tap
// shakes the picture and costs nothing. A turn that runs out costs both a point, and its word comes back as
// the stage's last. Six won words make a stage; after the last the scores meet in the middle, the winner's
// character celebrates, the loser's mopes, and the end menu offers a replay, the way home and a share.
#pragma once

#include "Game/publicClass/ParentGate.h"
#include "Game/wordDuel/DuelRoot.h"

namespace game::wordDuel {

// Scores and the blink flag of one duel; each duel's board class keeps its own.
struct Tally {
    int fen1 = 0;  // side 1, the parent
    int fen2 = 0;  // side 2, the child
    int shanDong = 0;
};

class DuelBoard : public Layer, public GateParent {
public:
    // The board slides in and the first word is dealt.
    virtual void onEnterFightLayer();

    int stage() const { return stage_; }
    bool isLive() const { return running_ && isTouchEnabled(); }
    const Row& rowInUse() const { return rows_[issue().flag ? 0 : row_]; }

    // The menu's handlers.
    void chongWan();
    void goToHome();
    void outZanTing();
    void fenXiang();
    // After a parental gate before the share closes.
    void reArmAfterGate() override;

protected:
    DuelBoard(DuelRoot& root, Tally& tally) : root_(root), tally_(tally) {}

    // Where the second duel differs.
    virtual void buildCross();
    virtual void setMuBiaoSpr();
    virtual bool greyPlates() const { return stage_ == 2 && !tally_.shanDong; }
    virtual void sprFadeOut();
    virtual void scored(int /*side*/) {}
    virtual void nextStage();
    virtual void ending() {}
    virtual void share();
    // The menu waits under the gate, which sends the share.
    void openGate(Ref<ParentGateBase> gate);
    virtual void replay() { director().runScene(zhongJianLayer::scene()); }
    virtual bool logsHome() const { return true; }
    // The effects that its stages show, read as the board sets up.
    virtual void readAhead(SceneAssets& /*assets*/) {}
    void particles(const std::string& file, float scale);
    int target() const { return target_; }
    void fadeOutPictures();

    Ref<Sprite> cross_;
    Ref<Sprite> cue_;
    Ref<Label> cueLabel_;
    Ref<Sprite> speaker_;
    int stage_ = 1;
    ~DuelBoard() override;
    bool init() override;
    void update(float seconds) override;
    void onTouches(TouchPhase phase, std::span<const Touch> touches) override;
    void onBackKey() override { goToHome(); }

    const Issue& issue() const { return root_.issue(); }
    const DuelLook& look() const { return root_.look(); }
    const GameFiles& files() const { return root_.files(); }

    DuelRoot& root_;
    Tally& tally_;

private:
    struct Side {
        Ref<Sprite> board;
        Ref<Node> pause;
        std::array<Ref<Sprite>, 3> plates;
        std::array<Ref<Sprite>, 3> pictures;
        Ref<Progress> timer;
        Ref<Label> score;
        int rightPlate = 1;  // 1 to 3
        bool hit = false;
        // The end.
        Ref<Sprite> character;
        Ref<Sprite> shownResult;
        std::vector<std::string> frames;
    };

    void buildSide(int index);
    void addHead(Sprite& board, bool top);
    // The timer, if the duel shows one, and the score.
    void addCounters(int index, const Fit& screen);
    void buildMenus();
    void buildEnd();

    // A turn, in its order.
    void endTanChu();
    void baiFang();
    void setMuBiaoHao();
    void setGanRaoHao();
    void setGanRaoSpr();
    void setLive(bool live);
    void timeTo0();
    void jiZhong();
    void delay_0point5();
    void pop(Node& node);
    void huangDong(Node& picture);

    // The end.
    void jieShu();
    void diBanXuanZe();
    void delay_3();
    void delay_5();
    void inZanTing();
    void inZanTing2();
    void slideMenuIn();
    void jieShuDongHua(Side& side);
    void bounce(Side& side, float heightPercent, std::function<void()> then);
    int winner() const;  // 0 for a tie, else the side ahead

    std::array<Row, 11> rows_{};
    float timer_ = 100;
    int row_ = 1;
    int turn_ = 0;
    int target_ = -1;
    std::vector<int> others_;
    int distractor1_ = 2;
    int distractor2_ = 4;
    bool running_ = false;

    SceneAssets assets_;
    std::array<Side, 2> sides_;
    Ref<Node> pictureBatch_;

    Ref<ColourLayer> overlay_;
    Ref<Sprite> panel_;
    Ref<Menu> menu_;
    Ref<MenuItem> replayItem_, homeItem_, resumeItem_, shareItem_;
    Ref<Sprite> homeText_, resumeText_, shareText_;
    Ref<Node> endLayer_;
    std::map<std::pair<int, bool>, Ref<Sprite>> results_;  // by side and win
};

class fightLayer : public DuelBoard {
public:
    explicit fightLayer(DuelRoot& root) : DuelBoard(root, tally) {}
    static inline Tally tally;
    static int fen1() { return tally.fen1; }
    static int fen2() { return tally.fen2; }
};

}  // namespace game::wordDuel

namespace game {
using wordDuel::fightLayer;
}  // namespace game
