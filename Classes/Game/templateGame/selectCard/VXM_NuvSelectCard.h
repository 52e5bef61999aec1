// Word cards. Two or three containers slide in, each showing a picture while its word is read, and close. A
// hand rises with one of the pictures, and the child taps the container that holds it. Right or wrong, the
// next round follows.
#pragma once

#include "Game/templateGame/selectCard/CardRounds.h"
#include "Game/templateGame/selectCard/SelectCardFiles.h"
#include "Game/templateGame/selectCard/VXCardSprite.h"
#include "Game/templateGame/selectCard/VXSelectCardTivko.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXM_NuvSelectCard : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_NuvSelectCard>(); }

private:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    // A round, in its order.
    void deal(selectCard::Dealing dealing = selectCard::Dealing::InPlay);
    void addCard(const std::vector<int>& dealt);
    void addTivokLion(Word target);
    void showAndReadCard();
    void flipAllCard();
    void tivokReschedule();
    void setMyTouchEnable() { setTouchEnabled(true); }
    void checkAnswer(VXCardSprite& card);
    void checkWrongEnd();
    Action clearAway();
    void moveOutTheCard();
    void gameUpdate();
    void gameOver();

    // Nobody has tapped for a while: the same round is dealt again.
    void reStartGame();
    void MoveOutEnd() { deal(); }

    int round_ = 1;
    std::vector<Ref<VXCardSprite>> cards_;
    Ref<VXSelectCardTivko> hand_;
    std::string closedFrame_;
    std::string openFrame_;
};

}  // namespace game
