// Sentence monsters. A sentence is shown and read; then two or three little monsters pop up one by one, each
// with one part of the sentence on it, saying it, and as many airships rise from the bottom edge, one for
// each part in the order of the sentence. The child drags every monster into its own airship. When all are
// aboard the airships close up, the monsters cheer, the sentence is read again and the airships sink away.
// Six rounds, unless the unit's data says otherwise, end the game.
#pragma once

#include "Game/templateGame/qdSentence/MonsterSprite.h"
#include "Game/templateGame/qdSentence/QDSentenceFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXM_QDSentence : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_QDSentence>(); }
    ~VXM_QDSentence() override;

private:
    // A kind of sentence: its dictionary, the keys left to draw, and all of them.
    struct Kind {
        Value sentences;
        std::vector<std::string> keys;
        std::vector<std::string> all;
    };

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(false); }
    void onTouchCancelled(const Touch&) override { release(true); }
    void onTouchesForgotten() override { release(true); }

    bool initData();
    static Kind kindOf(const Value& sentences);

    // A round, in its order.
    void beginGame();
    int drawIndex(bool secondKind, int n) const;
    void createShipAndMonster(const Value& sentence);
    void showText();
    void monsterShow();
    void playShowAudio();
    void monsterFlyAudio(MonsterSprite& monster);
    void monsterFlyActionFree(MonsterSprite& monster);
    void airshipShow();
    void shipFlyAction(Node& node);
    void monsterMakeStandbyAction();
    void release(bool cancelled);
    void spellRight();
    void endHappy();
    void airshipDisapper();
    void endGame();
    void startIdle();

    int roundCount_ = 0;
    int rounds_ = 6;
    int kinds_ = 1;
    Kind first_, second_;
    int firstKeyCount_ = 0;  // every key of the first kind's dictionary, as the selection counts them
    bool firstIsHalf_ = false;

    std::string sentenceText_;
    std::string sentenceAudio_;
    int parts_ = 0;
    int partsLeft_ = 0;
    float labelScale_ = 1.15f;
    float nameSize_ = 40;
    Ref<Label> label_;

    std::vector<Ref<MonsterSprite>> monsters_;
    std::vector<Ref<Sprite>> airships_;
    std::vector<Vec2> monsterPlaces_;
    std::vector<Vec2> airshipPlaces_;

    bool dragging_ = false;
    Ref<MonsterSprite> held_;
    Vec2 dragStart_;
    audio::EffectId partPlaying_ = 0;
};

}  // namespace game
