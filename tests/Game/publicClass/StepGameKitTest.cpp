/*
 * Checks the kit's sound lock, which holds back a step until a clip's time is up, and the frame
 * animations of Role.
 */
#include "Game/publicClass/StepGameKit.h"

#include "support/Device.h"

namespace test {
namespace {

using namespace StepGameKit;

Ref<Scene> emptyStage(Device& device) {
    device.allowMissingAssets();
    const auto scene = make<Scene>();
    director().runScene(scene);
    device.step();
    return scene;
}

TEST(StepGameKitLock, LastsItsSecondsAtAnyFrameRate) {
    for (double rate : {20, 60}) {
        // Declared before the device, the kit is destroyed after it, so it outlives the scene that
        // drives its lock.
        App kit(kStationeryDialect);
        Device device;
        device.setFrameRate(rate);
        int steps = 0;
        kit.driveLock(*emptyStage(device), {{1, 99, [&] { ++steps; }}});
        kit.playSound("a.mp3", 1);
        // The bounds of 0.9 and 1.1 s enclose the one second at 20 and at 60 frames, so a lock
        // that counted frames would fail at one of the rates.
        device.wait(0.9);
        EXPECT_EQ(steps, 0);
        device.wait(0.2);
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(kit.sound_busy);
    }
}

TEST(StepGameKitLock, AClipReplacesThePendingStepOrIsRefused) {
    for (auto [dialect, pending] : {std::pair{kStationeryDialect, 2}, {kWesternFoodDialect, 1}}) {
        Device device;
        emptyStage(device);
        App kit(dialect);
        kit.playSound("a.mp3", 1);
        kit.playSound("b.mp3", 2);
        kit.playSound_no("c.mp3", 3);
        EXPECT_EQ(kit.sound_id, pending);
        // One number serves as id and as count of log lines, because the ids rise by one with each
        // clip: replacing gives id 2 after two clips, refusing gives id 1 after one. The third
        // clip is refused in both dialects.
        EXPECT_EQ(device.timesLogged("palySound *.mp3*"), pending);
    }
}

TEST(StepGameKitRole, RepeatsPlayOnOrFreezeAndShortActsEndInTheFirst) {
    for (auto onRepeat : {Role::OnRepeat::PlaysOn, Role::OnRepeat::Freezes}) {
        Device device;
        // The second act lasts 2 * 0.2 * 2 = 0.8 s, so it still runs at 0.7 s and has given way to
        // act 0 at 0.9 s.
        const std::vector<Role::Act> acts{{0, "stay", 2, 0.2f}, {1, "no", 2, 0.2f, 2}};
        const auto role = emptyStage(device)->add(make<Role>("stay0.png", acts, onRepeat));
        role->setAction(1);
        device.wait(0.7);
        EXPECT_EQ(role->action(), 1);
        device.wait(0.2);
        EXPECT_EQ(role->action(), 0);
        // Act 0 is already playing, so this is the repeat that the two modes treat differently.
        role->setAction(0);
        EXPECT_EQ(role->isIdle(), onRepeat == Role::OnRepeat::Freezes);
    }
}

}  // namespace
}  // namespace test
