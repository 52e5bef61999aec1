// The end of a park game: the course's reward, with one to three stars dropping in over the mascot, one after
// another, the screen shaking for each star after the first. The mascot's tap leads back to the wheel.
#pragma once

#include "course/GameRewardLayer.h"

namespace game {

class ParkGameGameRewardLayer : public GameRewardLayer {
public:
    explicit ParkGameGameRewardLayer(int stars) : stars_(std::clamp(stars, 1, 3)) {}
    static Ref<ParkGameGameRewardLayer> create(int stars) { return make<ParkGameGameRewardLayer>(stars); }
    // No screen opens it.
    static Ref<Scene> scene() { return sceneOf<ParkGameGameRewardLayer>(1); }

    // Also the stars and their burst.
    static void readAhead(SceneAssets& assets);

    int stars() const { return stars_; }
    void jiquan() override;

protected:
    bool init() override;

private:
    void deleyShowStar();
    void showStar(int star);
    void playParticle(int star);
    void zhenPing();

    int stars_ = 0;
};

}  // namespace game
