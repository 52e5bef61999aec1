// The host ends the engine when it leaves; only its next start entry brings the engine back.
#include "entry/Entries.h"
#include "support/Device.h"

namespace test {
namespace {

namespace entry = game::entry;

TEST(EngineEnd, WhatComesBeforeTheNextStartIsDroppedAndLaunchesNothing) {
    Device device;
    device.startStep(1, 2, StepKind::SpeakWords);
    device.waitUntil([&] { return device.recorder().isBusy(); }, "a take");
    const auto launches = [&] { return device.timesLogged("application launched"); };
    const int launched = launches();
    const size_t asked = device.host().calls("getStoryTempPath").size();
    entry::finishedTheGameEngine();
    device.step();
    ASSERT_FALSE(director().runningScene());

    // The take's answers come late, and the host sends whatever it sends.
    entry::finishedTheGameEngine();
    entry::openCamaraCallBack(1);
    entry::storyShareFinishedCallBack();
    entry::parkGameDownFail(1);
    entry::pauseTheGame();
    device.wait(4);
    EXPECT_EQ(launches(), launched);
    EXPECT_EQ(device.host().calls("getStoryTempPath").size(), asked);
    EXPECT_FALSE(director().runningScene());

    entry::startStep(1, 2, int(StepKind::SpeakWords));
    device.wait(1);
    EXPECT_EQ(launches(), launched + 1);
    EXPECT_TRUE(director().runningScene());
    EXPECT_FALSE(director().isPaused()) << "the pause before the start was dropped";
}

}  // namespace
}  // namespace test
