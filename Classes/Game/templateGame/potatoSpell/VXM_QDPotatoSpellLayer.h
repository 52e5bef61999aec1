// Spelling. A potato walks in with a paper that shows a word's picture while the word is read. Its arms and
// legs stop and vanish, a knife cuts it into one piece for each letter, and the pieces spread out and show
// their letters. Some of them shake and fall to the floor, leaving grey holes; in the first four levels a
// piece with another letter falls with them. The child drags the fallen pieces, which hang on a spring above
// the finger, back into their holes; a wrong hole shakes a piece off. Once every hole is filled the potato is
// whole again, the word is read once more and the potato runs off. Up to six words.
#pragma once

#include "Game/publicClass/PhysicsStage.h"
#include "Game/templateGame/potatoSpell/PotatoChips.h"
#include "Game/templateGame/potatoSpell/PotatoSpellFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXM_QDPotatoSpellLayer;

// Plays the bumps of pieces that land hard.
class MyListener : public b2ContactListener {
public:
    explicit MyListener(VXM_QDPotatoSpellLayer& layer) : layer_(layer) {}
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    VXM_QDPotatoSpellLayer& layer_;
};

class VXM_QDPotatoSpellLayer : public TempGameBaseLayer {
public:
    static constexpr int kSceneTag = 888;
    static Ref<Scene> scene();

    // The object set of the game: its object file and its food pictures.
    static inline int objectSet = 1;

    ~VXM_QDPotatoSpellLayer() override;

    void playEfc(potatoSpell::Effect effect) const;
    // The pieces that lie loose in the world, to be dragged.
    std::vector<Sprite*> loosePieces() const;
    bool isTouchOpen() const { return touchOpen_ && notDragging_; }
    int wrongCount() const { return wrongCount_; }

private:
    using ChipRecord = potatoSpell::ChipRecord;

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { letGo(); }
    void onTouchesForgotten() override { letGo(); }

    void preload();
    void addFoodSheet();
    void initSprite();
    // A word, in its order.
    void getCharacter();
    void goNext();
    void dressPotato();
    void addPieceAndHole(const ChipRecord& chip);
    void armsAndLegs();
    void stopArmAngLegs();
    void knifeComing();
    void potatoFenSan();
    void potatoChangeFrame();
    void setDisFrame();
    void warnIngShakeIpad();
    void shakeLister();
    void poptatoDown();
    void openTouch();
    void openTick();
    void initPhysics();
    void tick(float seconds);
    void addPhy(Sprite& piece, const ChipRecord& record, b2Vec2 position);
    void judge(Sprite& piece);
    void placeIn(Sprite& piece, Sprite& hole);
    void letGo();
    void potatoHeti();
    void setChipFrame();
    void setJiaodaiPaper();
    void recordScroe() { wrongCount_ = 0; }
    void removeSprite();
    void addAsyncImage();
    void gameOver();
    void playWordEfc(const std::string& clip) const { audio::playEffect(clip); }
    // By its number.
    void playLetter(int letter) const;

    const ChipRecord& recordOf(const Sprite& piece) const;

    // The world of the current word, and what is being dragged in it.
    std::unique_ptr<MyListener> listener_;
    std::unique_ptr<PhysicsStage> stage_;
    b2Body* selected_ = nullptr;
    b2MouseJoint* mouseJoint_ = nullptr;
    float shapeScale_ = 1;

    float W = 0;
    float H = 0;
    int placedCount_ = 0;
    int lettersToPlace_ = 0;
    int wrongCount_ = 0;
    int expected_ = 0;
    bool judging_ = false;
    bool touchOpen_ = false;
    bool notDragging_ = true;
    bool limbsMoving_ = true;
    bool gameIsOver_ = false;

    Ref<Armature> knife_;
    Ref<Sprite> potato_;
    Ref<Sprite> paper_;
    // The object file and the shape file, read at set-up for every word.
    Value objects_;
    Value shapes_;
    std::vector<Ref<Sprite>> limbs_;
    std::vector<Ref<Sprite>> headAndAdornment_;
    std::vector<Ref<Sprite>> pieces_;  // one per letter, in the word's order
    std::vector<Ref<Sprite>> holes_;   // the same
    std::vector<Ref<Sprite>> openHoles_;
    std::vector<int> placingOrder_;  // chip indices
    std::vector<Ref<Sprite>> toDrop_;
    std::vector<int> wordSlots_;
    std::vector<std::string> letters_;
    Ref<Sprite> decoy_;
    std::vector<ChipRecord> chips_;
    struct WordRecord {
        std::string img, audio1, audio2;
    } word_;
};

}  // namespace game
