// What a child sees of the park around its games: the star reward, and the wheel it leads back to.
#pragma once

#include "Game/park/ParkGameGameRewardLayer.h"
#include "Game/park/wheel/selectLayer.h"
#include "engine/files/UserDefaults.h"
#include "support/Device.h"

namespace test {

// The stars of the reward on the screen; 0 while there is none.
inline int starsShown(Device& device) {
    const auto* reward = device.first<game::ParkGameGameRewardLayer>();
    return reward ? reward->stars() : 0;
}

// Opens a park game with both of the parents' settings at 0: the short game, which asks with bubbles.
inline void openShortGame(Device& device, const std::string& screen) {
    engine::userDefaults::setInteger("nanducishu", 0);
    engine::userDefaults::setInteger("nandutishi", 0);
    device.open(screen);
}

// The end of a game that the park opened itself: the host was told nothing and asked only what kind of
// device it is and where to look for files; the reward's tap leads back to the wheel.
inline void expectAQuietWayBackToTheWheel(Device& device, size_t callsBefore) {
    EXPECT_THAT(device.reports(), IsEmpty());
    EXPECT_THAT(device.host().methodsSince(callsBefore), Each(AnyOf("isPad", "sendMSG_addMySearChpath")));
    device.tapReward();
    EXPECT_TRUE(game::selectLayer::live()) << "the mascot's tap leads back to the wheel";
}

// Whether the wheel is the running scene.
inline bool showsWheel() {
    const engine::Scene* scene = engine::director().runningScene();
    return scene && scene->child<game::selectLayer>(game::selectLayer::kTag);
}

}  // namespace test
