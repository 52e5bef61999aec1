/*
 * Drives VXM_SpeechLoadScene by its two ways on. Started as a step or built with type 0, it gives
 * way to a game layer, and which of the two layers turns up tells the paths apart. Types 2 and 3
 * stay up long enough to be drawn.
 */
#include "Game/speakingGame/SpeakWordsLayer.h"
#include "Game/speakingGame/VXM_SpeechLoadScene.h"
#include "app/GameApplication.h"
#include "engine/platform/Platform.h"
#include "support/Player.h"

namespace test {
namespace {

using game::VXM_SpeechLoadScene;

using SpeakingEntry = OnBothDisplays;
ON_BOTH_DISPLAYS(SpeakingEntry);

TEST_P(SpeakingEntry, HandsOverToTheWordsGameInTheFrameItComesIn) {
    Device device(GetParam());
    device.startStep(1, 2, StepKind::SpeakWords);
    device.step();
    EXPECT_FALSE(device.first<VXM_SpeechLoadScene>());
    EXPECT_TRUE(device.first<game::VXM_SpeechLayer>());
    EXPECT_FALSE(device.first<game::VXM_NOSpeechLayer>());
    EXPECT_EQ(device.timesLogged("click 是 按钮"), 1);
    EXPECT_EQ(device.timesLogged("_loadtitleString --- 0"), 1);
}

TEST_P(SpeakingEntry, JumpsToTheUnscoredGames) {
    Device device(GetParam());
    // The scene is never handed to the director here, so the move comes from the direct call to
    // jumpToScene. Level and unit are set first because no startStep has done it.
    engine::post([] {
        game::app().level = 1;
        game::app().unit = 2;
        const Ref<game::Scene> scene = VXM_SpeechLoadScene::scene(0, 0, "0", 0, 0);
        scene->children().front()->as<VXM_SpeechLoadScene>()->jumpToScene();
    });
    device.step();
    device.step();
    EXPECT_TRUE(device.first<game::VXM_NOSpeechLayer>());
    EXPECT_FALSE(device.first<game::VXM_SpeechLayer>());
}

// The practice intros show for a frame before their games come.
TEST_P(SpeakingEntry, DrawsThePracticeIntros) {
    // A Device for each type keeps the counts of 1 below to a single intro.
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        Device device(GetParam());
        engine::post(
            [type] { game::director().runScene(VXM_SpeechLoadScene::scene(1, 0, "Issue 1", 0, type)); });
        device.step();
        EXPECT_EQ(device.timesLogged("_loadtitleString --- Issue 1"), 1);
        EXPECT_EQ(device.timesLogged("click 是 按钮"), 1);
        device.shot(fmt::format("type{}", type));
    }
}

}  // namespace
}  // namespace test
