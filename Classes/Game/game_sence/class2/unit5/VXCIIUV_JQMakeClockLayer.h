// Build a clock. The child drags two gears and two batteries into a machine, chooses a face, puts back the
// six numbers that fall off it and chooses a pair of hands. Then, four times, an animal says a time and the
// child turns the hour hand to it.
#pragma once

#include "Game/game_sence/class2/unit5/JQMakeClockFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "common/LoopingSound.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIUV_JQMakeClockLayer : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIUV_JQMakeClockLayer>(); }
    // Takes a node off its parent and stops what it runs: the end of a call-back action.
    static void RemoveF(Node& sprite);

private:
    static constexpr const char* kNumberWords[] = {"one",   "two",   "three", "four", "five",   "six",
                                                   "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
    // The word boards of these numbers are the game's own; the rest are the unit's words.
    static constexpr int kLastKnownNumber = 6;
    // The tray and what lies on it come up by this much.
    static constexpr Vec2 kRise{0, 500};
    // A number is carried where the finger does not hide it.
    static constexpr Vec2 kAboveFinger{0, 100};

    enum class Stage { Parts, Face, Numbers, Hands, Time };
    // Something that can be picked up.
    struct Item {
        int index = 0;  // among its kind, from 0
        Ref<Sprite> sprite;
        Ref<Sprite> companion;  // a gear's shadow, a number's slot, an hour hand's minute hand
    };

    static Action rise(Vec2 by = kRise) { return eased(ease::backOut, moveBy(0.5f, by)); }
    static Action sink() { return moveBy(0.5f, -kRise); }
    static Action spin(float secondsPerHalfTurn, float degrees = 180) {
        return forever(rotateBy(secondsPerHalfTurn, degrees));
    }

    // ---- Set-up, touch, the parts and the face: VXCIIUV_JQMakeClockLayer.cpp ----
    bool init() override;
    void preLoadEfc();
    void addMachine();
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { release(touch.position); }
    void onTouchCancelled(const Touch&) override { release({}); }
    bool isUnderFinger(const Item& item, Vec2 point) const;
    void stopActionsOf(const Item& item) const;
    // Without a point it misses.
    void release(std::optional<Vec2> point);
    void takeOffTray(const Item& item);
    Action openTouchClick(Stage stage);
    static void goodSound();
    void addSparkle(Vec2 at);

    void banOneComeIn();
    void pickPart(const Item& part);
    void dropPart(const Item& part, bool counts);
    void quanZhuanQi();
    void banTwoComIn();
    void dropFace(const Item& face, std::optional<Vec2> point);

    // ---- The numbers and the hands: ClockFace.cpp ----
    void waiweiQuanZhuanxia();
    void mountFace();
    void shuziDiaoxialai();
    void pickNumber(const Item& number);
    void dropNumber(const Item& number, std::optional<Vec2> point);
    void showNumberWord(int number, Vec2 at);
    void waiweizhuanqi();
    void banThreeComIn();
    void pickHands(const Item& hands);
    void moveHands(const Item& hands, Vec2 point);
    void dropHands(const Item& hands, std::optional<Vec2> point);
    void mountHands(const Item& hands);

    // ---- Telling the time: ClockRounds.cpp ----
    static std::string timeClipOf(std::string_view voice, int hour);
    void fenzhenZhuan();
    void animalComIn();
    void lionSayAction();
    void OneAnimalSayAction();
    void lineComeIn();
    void turnHand(const Touch& touch);
    void releaseHand(bool counts);
    void lionSayYesAction();
    void lionSayNoAction();
    bool isRabbitsRound() const { return round_ <= 2; }

    Stage stage_ = Stage::Parts;
    bool touchAllowed_ = false;
    std::vector<Item> draggables_;
    std::optional<Item> held_;
    Vec2 pickedFrom_;
    LoopingSound machineSound_, turningSound_;

    int face_ = 0;  // from 0
    Item hands_;
    int round_ = 0;
    int hour_ = 0;
    std::vector<int> hoursLeft_{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

    Ref<Sprite> tray_, lion_, animal_, body_, ring_, line_;
    std::vector<std::pair<Ref<Sprite>, float>> wheels_;  // each with its seconds for half a turn
    std::vector<Ref<Sprite>> numbers_;
};

}  // namespace game
