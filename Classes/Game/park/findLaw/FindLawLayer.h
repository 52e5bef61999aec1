// The bus sequence. A bus drives in with six pictures in its windows that follow a pattern (XYXYXY, XYYXYY,
// XXYXXY or XYZXYZ), one of them a question mark. Two pictures rise from the bottom on boards; the child
// drags the one that belongs in place of the question mark. A tap on a window says its word. Eight patterns,
// or four in the short game; a pattern scores only when its first drop is right. Then the bus drives off.
#pragma once

#include "Game/park/findLaw/FindLawFiles.h"
#include "Game/park/parkGameBaseLayer.h"
#include "common/MySprite.h"

namespace game {

// A picture that knows its word: `state` is the word's place in the question's word list.
using parkMySprite = MySprite;

class FindLawLayer : public parkGameBaseLayer {
public:
    static constexpr int kLeastWords = 6;
    static constexpr int kBusTag = 0;
    static constexpr int kQuestionMarkTag = 1;
    static constexpr int kRightChoiceTag = 3;
    static constexpr int kOtherChoiceTag = 4;

    static Ref<Scene> scene() { return sceneOf<FindLawLayer>(); }

    int question() const { return question_; }
    int questionCount() const { return progressTotal; }
    // The question's words, by their place in the unit's list.
    const std::vector<std::string>& questionWords() const { return questionWords_; }

private:
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { release(touch.position, true); }
    // A cancelled touch drops the choice on nothing, without a sound.
    void onTouchCancelled(const Touch& touch) override { release(touch.position, false); }

    void carIn();
    void fruitInCarOut();
    void showCell(parkMySprite& cell, bool isQuestionMark);
    void choicesOut();
    void release(Vec2 point, bool audible);
    void dropRight(const Ref<parkMySprite>& choice, parkMySprite& mark, Vec2 markPoint);
    void dropWrong(parkMySprite& choice, parkMySprite& mark);
    void flyHome(parkMySprite& choice, bool audible);
    void nextQuestion();
    void clearnCar();
    void carOutWhenGameEnded();
    void gameEnded() { gameCompleted(); }

    parkMySprite* choice(int tag) const { return child<parkMySprite>(tag); }
    parkMySprite* questionMark() const;

    bool playable_ = false;
    bool gate_ = false;
    std::vector<std::string> questionWords_;
    int question_ = 0;
    Ref<parkMySprite> dragged_;
    Ref<parkMySprite> pressed_;
    std::vector<Ref<parkMySprite>> sequence_;
    int answer_ = -1;
    int otherWord_ = -1;
    int thirdWord_ = -1;
    bool wrongDrop_ = false;
    Ref<Sprite> bus_;
};

}  // namespace game
