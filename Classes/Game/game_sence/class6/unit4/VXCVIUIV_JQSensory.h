// The five senses. Five vegetables walk in one after another, each a face of separate parts. A glowing ring
// marks the part of the vegetable's sense; the child taps it, the part shows, its word is said, and the
// vegetable acts the sense out: the pumpkin smells the flower the child brings to its nose, the potato licks
// the cake, the eggplant blinks, the carrot hears a piano, the tomato pats itself. Then it says goodbye and
// walks off, and the next comes. After the fifth the game ends.
#pragma once

#include "Game/game_sence/class6/unit4/SensoryFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCVIUIV_JQSensory : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCVIUIV_JQSensory>(); }

private:
    using Vegetable = sensory::Vegetable;

    // How the face moves.
    enum class FaceMove {
        Walk,         // it walks, looking aside
        Arrive,       // it stands, its sense parts hidden and ringed
        Sniff,        // at the flower
        Rest,         // its eyes and nose rest, and its hands or ears are as they were
        SaySentence,  // and the mascot goes
        Lick,         // the cake
        Blink,
        Wiggle,  // its ears and hands
        Pat,     // itself, with both hands
        Talk,
        LookDown,  // at what the mascot brings
    };
    // What the vegetable says: its hello, wow, sense sentence and bye, or the piano it hears.
    enum class Saying { Hello, Wow, Sense, Bye, Piano };

    static constexpr int kCakeTag = 60;
    static constexpr int kFlowerTag = 61;
    static constexpr int kMascotTag = 62;
    // The timers of the idle seconds, and of the prompt while a prop is awaited.
    static constexpr const char* kIdle = "doChangeDelayTime";
    static constexpr const char* kPropIdle = "doChangeHuaAndDangao";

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
    bool big() const { return vegetable().bigSet; }
    int sense() const { return vegetable().senseTag; }
    Sprite* part(int tag) const { return child<Sprite>(tag); }
    // The sense parts of the level.
    std::vector<int> senseParts() const;
    Ref<Sprite> makeRing(int tag, Vec2 at, int z, float scale = 1);
    void animateRing(Sprite& ring);
    void dropRing(Ref<Sprite>& ring);
    // The frame animation of a face part or prop, run `times` times (0: for ever).
    static void anim(const std::string& prefix, int frames, Node* node, int times, float delay,
                     int tag = kNoTag);
    Vec2 walkedBy(const Node& part) const;

    void shucaiEngter();
    void buildFace();
    void initSpt(const std::string& frame, int tag, Vec2 at, int z);
    void walkIn(Sprite& part);
    void gotoNextLevel(int level);
    void doEnterScene();
    void levelScene();
    void myRemoveByTag();

    void tapRing(Sprite& ring);
    void tapPropRing(Sprite& ring);
    void tapSenseRing(int tag);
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

    void handAction(FaceMove move);
    void eachEye(const std::function<void(Sprite& eye, int tag)>& apply) const;
    void walk();
    void arrive();
    void ringSenseParts();
    void sniff();
    void rest();
    void saySentence();
    void lick();
    void blink();
    void wiggle();
    void pat();
    void talk();
    void lookDown();

    void doSaySomething(Saying saying);
    void doReadAndShow();
    void showWordJuzi(float x, float y, const std::string& frame);
    // A step of a sequence.
    Action acting(FaceMove move) {
        return call([this, move] { handAction(move); });
    }
    Action saying(Saying what) {
        return call([this, what] { doSaySomething(what); });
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
