// The sea treasure chests. The mascot's submarine floats on the left of an undersea scene while fish,
// seaweed and bubbles drift by; for each question two (from the seventh on, three) chests slide in on the
// right, each with a picture. A word is said (or shown in a bubble) and the child taps the chest with its
// picture: the claw reaches out, a right chest opens with a glow and is drawn to the submarine, a wrong one
// opens empty and slides away. After the last question a big chest drops in with a burst, then the stars.
#pragma once

#include "Game/park/parkGameBaseLayer.h"
#include "Game/park/seaCatchBox/SeaCatchBoxFiles.h"
#include "Game/park/seaCatchBox/VXSeaBoxSprite.h"
#include "Game/park/seaCatchBox/VXShipTivokSprite.h"

namespace game {

class VXPubSeaCatchBox : public parkGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXPubSeaCatchBox>(); }

    // Starts a question with a fresh set of candidates.
    virtual void lionCongratulationEnd();

    int stage() const { return stage_; }

private:
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

    // The scenery, each with its own drift.
    void addScenery();
    void drift(Node& node, Vec2 step, std::function<void(Node&)> wrap);
    void SeaMove(Node& bed);
    void grassMove(Node& grass);
    void bubbleAction(Sprite& bubbles);
    void bubbleChangePosition(Node& bubbles);
    void pubAction(Sprite& bubble);
    float randomBetween(float least, float most) const;

    // A question, in its order.
    void rebuildCandidates();
    void chooseFruit();
    void dealChests(const std::string& target);
    void addChest(int slot, int style, const std::string& word, const std::string& target);
    void askFor(const std::string& target);
    std::vector<std::string> getRadomFruit(int count, const std::string& target) const;
    void playBoxIn(VXSeaBoxSprite& chest);
    void audioScaleAction() { pulseSpeaker(1.1f, 0.4f, 0.5f); }
    void showMyTipBubble(Word word);
    void showMyTipBubbleOnlySound(Word word) { audio::playEffect(clipOf(word)); }
    void showMyTipBubbleWithAll(Word word);
    void playMyAudio(const std::string& clip) { audio::playEffect(clip); }
    void setLayerCanTouch() { setTouchEnabled(true); }
    void checkBox(const Ref<VXSeaBoxSprite>& chest);
    void removeSprite(VXSeaBoxSprite& chest);
    void tivokRestartAction();
    void changeMoveSpeed();
    void backMoveSpeed() { stepTime_ = 1; }
    void gameUpdate();
    void addParticle();
    void boxRemoveFromParent();
    void gameOver() { gameCompleted(); }
    void addAudioBtn();

    bool playable_ = false;  // the unit has words enough
    float w_ = 0;
    float h_ = 0;
    std::array<Ref<Sprite>, 2> seaBeds_;
    float driftOffset_ = 0;  // always 0
    float stepTime_ = 1;     // seconds for each 64 units of drift
    Ref<VXShipTivokSprite> submarine_;
    int stage_ = 1;
    std::vector<std::string> candidates_;
    std::vector<Ref<VXSeaBoxSprite>> chests_;
    Ref<Sprite> speaker_;
    Ref<Sprite> endChest_;
};

}  // namespace game
