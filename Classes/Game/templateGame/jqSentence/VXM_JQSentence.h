// Sentence building. The mascot stands at the start of a path of stepping stones across a wide landscape. In
// each of six rounds a sentence with a missing word is shown in a bubble and read (sometimes after the
// mascot has asked a question), three picture cards rise from the bottom edge, and the child drags the card
// that completes the sentence onto the next stone. A right card makes the stone a finished pier, the word is
// shown and said, the mascot jumps onto the stone and the landscape scrolls on; a wrong card dropped near
// the stone makes the mascot shake its head, and the sentence is read again. After the sixth stone the
// mascot cheers and the game ends.
#pragma once

#include "Game/templateGame/jqSentence/JQSentenceFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXM_JQSentence : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_JQSentence>(); }

    // Runs the frames "<prefix>0001.png" and on, backwards if `reverse`, `repeat` times (0: for ever).
    static void init_Action(const std::string& prefix, int count, Node& node, int repeat, bool reverse,
                            float delay, int tag) {
        PersonalApi::init_Action(prefix, count, node, repeat, reverse, delay, tag);
    }

    // The mascot's actions, each also the tag it runs under.
    enum class Act { Greet = 1, Breathe, Idle, Wrong, HappyEnd, Jump, Talk };

private:
    struct Round;
    static const Round kRounds[];
    static constexpr int kRoundCount = 6;

    // One sentence of the unit's list.
    struct Entry {
        std::string type;  // the word, in the unit's dictionary
        std::string item1;
        std::string dituo;
        std::string audio;
        std::string wen;
        std::string wenWord;
    };

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { sendBack(); }
    void onTouchesForgotten() override { sendBack(); }

    bool loadData();
    void addLandscape();
    void addStones();
    void addMascot();

    // A round, in its order.
    void gotoNextLevel(int round);
    Ref<Sprite> addPicture(Node& card, const Entry& entry);
    void showWenju();
    void showSelectCard();
    void showWordJuzi();
    void replay();
    void dropRight(Node& card, Sprite& stone);
    void showWordAndRead(const Sprite& stone);
    void goToRightAction(Sprite& stone);
    void wabriJump(const Sprite& stone);
    void moveBg(float amount);
    void hiddenSelectCard();
    void doWrongAction() { replay(); }
    void gameEnd();
    void reSetTouchEnable() { setTouchEnabled(true); }
    void handSetVisible();
    void sendBack();

    void wabriRunAction(Act act);
    void changeTimeValue();
    // Shown for two seconds, following the landscape meanwhile.
    void addBubblePart(Ref<Sprite> part, Vec2 at, int z);
    void RemoveF(Node& node);
    static int getRandomNum(std::vector<int>& pool);

    const Round& round() const;
    const Entry& entryOf(int orderNumber) const { return entries_[order_[orderNumber - 1] - 1]; }

    int theme_ = 0;
    std::string bg_, qiaodun_, linedun_, selectcardbg_;
    std::vector<Entry> entries_;
    std::vector<int> order_;  // six entries, numbered from 1
    int round_ = 1;
    const Entry* current_ = nullptr;
    std::array<Vec2, 3> cardPlaces_{};
    std::vector<int> placePool_;
    std::vector<Ref<Node>> touchable_;
    std::vector<Ref<Node>> moving_;

    Ref<Node> held_;
    int underFinger_ = -1;
    int dragged_ = -1;
    bool dragging_ = false;
    Vec2 dragStart_;
    bool rightCard_ = false;

    int idleCount_ = 0;
    Ref<Sprite> hand_;
    Vec2 handStart_;
    Ref<Sprite> mascot_;
    Ref<Sprite> button_;
};

}  // namespace game
