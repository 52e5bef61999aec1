// The colour laboratory. A belt brings each round's colour tubes, a vinegar bottle and a box of soda; the
// child drags each into the beaker on the stove, the liquid takes the mixed colour and foams over, the
// mascot names the colour, and a board swings in and ticks it. Eight rounds make white, red, yellow, blue,
// purple, green, orange and black; then the board shows the eight words and the step ends. No drop is
// wrong: whatever the child lets go of goes where it belongs.
#pragma once

#include "Game/publicClass/GameKit.h"
#include "common/MySprite.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIUI_NuvLab : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIUI_NuvLab>(); }

    // A round's colour: which of the three tubes went in.
    struct _myColor {
        int red = 0;
        int yellow = 0;
        int blue = 0;
    };
    // Empty for no colour of the table.
    static std::string getColorNameBy(_myColor colour);

private:
    // The eight colours, with the slot of each on the task board.
    struct Mix {
        _myColor colour;
        const char* name;
        int slot;
    };
    static const Mix kMixes[8];
    static const Mix* mixOf(std::string_view name);

    enum class Kind { RackTube, BigBeaker, LabBeaker, Tube, Vinegar, Soda };
    enum Tube { kRed, kYellow, kBlue };
    static constexpr const char* kTubeNames[] = {"red", "yellow", "blue"};
    struct Item {
        Ref<MySprite> sprite;
        Kind kind;
        Tube tube = kRed;    // for a colour tube
        Ref<Sprite> bubble;  // for a big beaker
    };
    // Where an item rests on the belt, in the main design.
    struct Arrival {
        Kind kind;
        Tube tube;
        float startX, restX;
    };

    bool init() override;
    void onEnterFinished() override;
    void onExit() override { audio::stopMusic(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    // ---- The room, the belt and what it brings: VXCIUI_NuvLab.cpp ----
    void loadAssets();
    void buildRoom();
    void buildBoard();
    static constexpr float kBoardTurn = 30;  // degrees, while it waits
    Vec2 boardAway() const;
    void lionSayBeforGameBegin();
    void gameBegin() { shaoBeiMoveIn(); }
    void shaoBeiMoveIn();
    void lineCupScale();
    void playXuXianTiShiAudio();
    void cuMoveIn();
    void sodaMoveIn();
    void nextColor();
    // Carries the used items away, runs the belt and brings these in; `arrived` follows the last.
    void bringIn(const std::vector<Arrival>& arrivals, float seconds, float belt,
                 std::function<void()> arrived);
    void preSpriteMoveOut();
    void csdMove(float distance);
    void setCsdPosition(Sprite& tile, float designX);
    void setCanTouchTure() { canDrag_ = true; }
    void wiggle(Sprite& tube);
    void showBubbles(Sprite& bubble);
    void drop(const Item& item);

    // ---- Pouring, foam and the board: LabPouring.cpp ----
    void colorIn(MySprite& sprite, Tube tube);
    void colorInEnd();
    // The vinegar and then the soda: the item tilts, and a layer of liquid rises in the beaker.
    struct Pour {
        const char* item;
        const char* clip;
        const char* layer;
        float scale;
        Size picture;
        float firstCentre;  // of the layer's first step
        int lastStep;
        const char* timer;
        void (VXCIUI_NuvLab::*then)();
    };
    static const Pour kPours[2];
    void cuAnimation(MySprite& bottle) { pour(0, bottle); }
    void sodaAnimation(MySprite& box) { pour(1, box); }
    void pour(int which, MySprite& pourer);
    void pourStep(int which);
    void sodaInEnd();
    void lionOutToSayBeautiful();
    void lionSay();
    void renwuBoardOut();
    void RightTagOut();
    void showWordByTag(int slot);
    void renwuBoardBack();
    void wordParade();
    Colour getYeTiRGBByColorName(const std::string& name) const { return tintOf(name, "yeti"); }
    Colour getPaoRGBByColorName(const std::string& name) const { return tintOf(name, "pao"); }
    Colour tintOf(const std::string& name, std::string_view layer) const;
    std::string colourName() const { return getColorNameBy(colour_); }

    Value colourInfo_;
    std::vector<Item> touchables_;
    std::vector<Ref<MySprite>> used_;
    int roundsDone_ = 0;
    bool canDrag_ = false;
    _myColor colour_;
    std::optional<Item> held_;
    std::array<int, 2> pourSteps_{};  // of the liquid and of the powder, by pour

    Ref<MySprite> pourer_;               // the bottle or box that is pouring
    std::array<Ref<Sprite>, 2> layers_;  // by pour
    Ref<Sprite> beaker_, outline_, mascot_, board_;
    std::array<Ref<Sprite>, 3> drops_;  // by tube, while its colour is in the beaker
    std::array<Ref<Sprite>, 8> slots_;  // by slot number less one
    // Each tile's place in the main design, and the tile.
    std::array<std::pair<float, Ref<Sprite>>, 2> belt_;
};

}  // namespace game
