// A grown-up passing the parental gate that stands before every share.
#pragma once

#include "support/Device.h"

namespace test {

// Swipes along the gate's track the way its instruction says: down the screen where the panel stands
// turned, and to the right otherwise. Fails the test if no gate is up.
inline void passParentGate(Device& device) {
    Sprite* track = device.find("parentGatbg.png");
    ASSERT_TRUE(track) << "no parental gate is up";
    const engine::Rect box = track->worldBounds();
    const bool turned = box.height > box.width;
    const Vec2 half = turned ? Vec2{0, -box.height / 4} : Vec2{box.width / 4, 0};
    device.drag(Spot(box.centre() - half), Spot(box.centre() + half));
}

}  // namespace test
