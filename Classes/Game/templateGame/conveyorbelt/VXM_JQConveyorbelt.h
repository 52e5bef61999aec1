// The conveyor belt. A belt runs across the screen and brings five pictures at a time; trays stand beside
// it, each showing a picture and announced with its word. The child drags each picture onto the tray that
// it belongs to: the tray's word is shown and said, the picture goes, and the belt moves the others on. After
// two sorting rounds (three in the colour unit, whose trays are suitcases) the belt brings loudspeakers that
// say words, and the child drops each on the tray of its word.
#pragma once

#include "Game/templateGame/conveyorbelt/ConveyorBeltFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXM_JQConveyorbelt : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_JQConveyorbelt>(); }

    // The sorting lists, which decide the trays that an item may be dropped on.
    enum List { kA, kB, kC, kD, kE, kF };
    struct Item {
        Ref<Sprite> sprite;
        List list;
        int row;          // of the round table: what a loudspeaker says
        float beltX = 0;  // where the belt is taking it
    };
    static constexpr int kFirstTrayTag = 51;
    static constexpr int kLastTrayTag = 58;
    // The kinds of round, none before the first: two sorting rounds, a third in the colour unit, and the
    // listening round.
    enum class Kind { None, FirstSort, SecondSort, ThirdSort, Listening };

    const std::vector<Item>& belt() const { return belt_; }
    Kind round() const { return kind_; }
    // The trays, by tag, that take an item of the list when they are shown.
    static std::vector<int> traysFor(List list);

private:
    struct Row {
        std::string type, item1, item2;
    };

    bool init() override;
    bool readRows();
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { letGo(); }
    void onTouchesForgotten() override { letGo(); }

    Ref<Sprite> createSp(const std::string& frame, float x, float y, int tag, int z, Pin pin,
                         float rotation = -90);
    void createBox();
    void showTray(int tag, bool shown);

    void ChuanSongZhuan();
    void conveyorStop();
    void playSoundAndShowWord(int tag);
    void runActionAndPlaySound(int tag, bool show = false);
    void goToNextLevel(std::array<int, 4> trays, Kind kind);
    void colorSpriteComein(Kind kind);

    std::vector<Item>::iterator selected();
    void drop(std::vector<Item>::iterator item);
    void letGo();
    void moveOn(Item& item, float by);
    Action announcing(int tag);
    Action starting(Kind kind);

    std::vector<Row> rows_;
    std::string trayFrame_;   // the first row's, for every tray
    bool suitcases_ = false;  // the colour unit's trays
    std::vector<Item> belt_;
    Ref<Sprite> selected_;
    Kind kind_ = Kind::None;
    std::array<Ref<Sprite>, 2> strips_;
};

}  // namespace game
