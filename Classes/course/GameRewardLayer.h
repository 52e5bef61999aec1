// The end of a step: the screen dims and the mascot cheers, then holds out its paw. When the child taps it,
// it claps back and the course moves on.
#pragma once

#include "common/SceneAssets.h"

namespace game {

class GameRewardLayer : public Layer {
public:
    static Ref<GameRewardLayer> create() { return make<GameRewardLayer>(); }
    static Ref<Scene> scene() { return sceneOf<GameRewardLayer>(); }
    static void layOverRunningScene(Ref<GameRewardLayer> reward);
    // A game that ends with the reward loads the mascot as it sets up, so that its end reads no file.
    static void readAhead(SceneAssets& assets);

    // Where it leads: the unit's next step, or back to the host after the last.
    virtual void jiquan();

protected:
    bool init() override;
    void onEnter() override;
    void onEnterFinished() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    SceneAssets assets_;

private:
    void showTivok();
    void playGuoDuDongHua();
    void movementCompleted(const std::string& movement);

    Ref<Sprite> light_;
    Ref<Armature> mascot_;
    bool pressed_ = false;
};

}  // namespace game
