// What a child sees of the park around its games: the star reward, and the wheel it leads back to.
#pragma once

#include "Game/park/ParkGameGameRewardLayer.h"
#include "Game/park/wheel/selectLayer.h"
#include "support/Device.h"

namespace test {

// The stars of the reward on the screen; 0 while there is none.
inline int starsShown(Device& device) {
    const auto* reward = device.first<game::ParkGameGameRewardLayer>();
    return reward ? reward->stars() : 0;
}

// Whether the wheel is the running scene.
inline bool showsWheel() {
    const engine::Scene* scene = engine::director().runningScene();
    return scene && scene->child<game::selectLayer>(game::selectLayer::kTag);
}

}  // namespace test
