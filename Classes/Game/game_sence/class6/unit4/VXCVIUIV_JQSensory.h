// The five senses. Five vegetables walk in one after another, each a face of separate parts. A glowing ring
// marks the part of the vegetable's sense; the child taps it, the part shows, its word is said, and the
// vegetable acts the sense out: the pumpkin smells the flower the child brings to its nose, the potato licks
// the cake, the eggplant blinks, the carrot hears a piano, the tomato pats itself. Then it says goodbye and
// walks off, and the next comes. After the fifth the game ends.
#pragma once

#include "course/TempGameBaseLayer.h"

namespace game {

namespace sensory {

// The tags of the face parts, each a layer child.
enum Part {
    kRightEar = 49,
    kMouth = 50,
    kTongue = 51,
    kNose = 52,
    kLeftEye = 53,
    kLeftEar = 54,
    kLeftHand = 55,
    kRightHand = 56,
    kBody = 57,
    kRightEye = 58,
};

struct Vegetable {
    int senseTag;
    bool bigSet;
    const char* bodyFrame;
    const char* walking;
    const char* standing;
    int rings[2];      // the second is 0 for one ring
    const char* word;  // empty: the hands' own board
    const char* sentence;
    const char* senseClip;
    const char* voice;  // the front of its hello, wow and bye clips
};

extern const Vegetable kVegetables[5];

}  // namespace sensory

class VXCVIUIV_JQSensory : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCVIUIV_JQSensory>(); }

private:
    using Vegetable = sensory::Vegetable;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(); }
    // A cancelled touch puts the prop down as a release does.
    void onTouchCancelled(const Touch&) override { release(); }
    void release();

    const Vegetable& vegetable() const { return sensory::kVegetables[level_]; }
    Sprite* part(int tag) const { return child<Sprite>(tag); }
    // The sense parts of the level.
    std::vector<int> senseParts() const;
    Ref<Sprite> makeRing(int tag, Vec2 at, int z, float scale = 1);
    void animateRing(Sprite& ring);
    Vec2 fit(float x, float y, Pin pin = Pin::Centre) const { return getFitPosition(x, y, pin); }
    void play(std::string_view clip) const;

    void shucaiEngter();
    void buildFace();
    void initSpt(const std::string& frame, int tag, Vec2 at, int z);
    void walkIn(Sprite& part);
    void gotoNextLevel(int level);
    void doEnterScene();
    void levelScene();
    void myRemoveByTag();

    void tapRing(Sprite& ring);
    void takeProp(Sprite& prop);
    void dropFlower();
    void dropCake();
    void doTivkoDihua();
    void doDangaoEnter();
    void doChangeDelayTime() { ++idleSeconds_; }
    void doChangeHuaAndDangao();
    void doEyesAction();
    void doEarsAction();
    void doHandAction();

    void handAction(int code);
    void doSaySomething(int code);
    void doReadAndShow(int code);
    void showWordJuzi(float x, float y, const std::string& frame);
    // A step of a sequence.
    Action acting(int code) {
        return call([this, code] { handAction(code); });
    }
    Action saying(int code) {
        return call([this, code] { doSaySomething(code); });
    }

    int level_ = 0;
    int idleSeconds_ = 0;
    int heldTag_ = -1;
    bool flowerDone_ = false;
    bool cakeDone_ = false;
    bool senseDone_[5] = {};
    std::vector<int> levelParts_;
    std::vector<Ref<Sprite>> tapTargets_;
    Ref<Sprite> firstRing_, secondRing_, mascot_, flower_, cake_;
};

}  // namespace game
