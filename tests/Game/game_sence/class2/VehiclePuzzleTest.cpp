/*
 * Builds six vehicles from pieces in a tray, with a scripted child that holds a piece until its
 * outline blinks and then drops it there. The test first handles one piece itself, to check that
 * it cannot be taken in flight and that it goes back after a miss. It then plays the vehicles one
 * after another and expects the single report only with the reward.
 */
#include "Game/game_sence/class2/unit4/JQTransPuzzleFiles.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::jqTransPuzzle;

// Picks a piece up, and takes it to where its outline blinks.
void play(Device& device) {
    Sprite* piece = device.find(kAnyPieceInTray);
    if (!piece) return;
    std::string outline = piece->frameName();
    // The outline has the piece's name with "small" replaced by "line". The name must contain
    // "small", as replace throws when find has no match.
    outline.replace(outline.find("small"), 5, "line");
    device.press(piece);
    // The outline blinks, so it may be out of sight at first. After 30 steps without it the piece
    // is let go where it is.
    for (int tries = 0; tries < 30 && !device.find(outline); ++tries) device.step();
    if (Sprite* place = device.find(outline)) device.moveTo(place, 0.1);
    device.release();
}

const Player kPlayer("vehicle-puzzle", play);

using VehiclePuzzle = OnBothDisplays;
ON_BOTH_DISPLAYS(VehiclePuzzle);

TEST_P(VehiclePuzzle, SixVehiclesEndInOneReport) {
    Device device(GetParam());
    // Capturing starts before the step does, so that nothing printed while the pieces fly in is
    // lost.
    testing::internal::CaptureStdout();
    device.startStep(2, 4, StepKind::UnitGame);
    Sprite* piece = device.waitFor(kAnyPieceInTray);
    device.wait(0.5);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                HasSubstr("~~~~~~~~~~~~~~~~~~" + std::to_string(piece->tag()) + "\n"))
        << "each piece that flies in is traced";
    device.tap(piece);
    EXPECT_EQ(device.timesHeard(kPiecePlaced), 0) << "it cannot be taken while it flies over its place";
    device.wait(0.6);
    device.shot("0-outline");
    EXPECT_EQ(device.findAll(kAnyPieceInTray).size(), 3);

    // A copy, to compare with once the piece has been dragged to the corner and has come back.
    const Vec2 slot = piece->position();
    device.drag(piece, {0, 0});
    device.wait(0.3);
    EXPECT_LT(distance(piece->position(), slot), 1) << "a piece that misses goes back";
    EXPECT_THAT(piece->frameName(), HasSubstr("small"));

    for (int built = 1; built <= 6; ++built) {
        kPlayer.playUntil(device, [&] { return device.find(kAnySentence); });
        device.wait(1);
        device.shot(std::to_string(built));
        device.waitToHear(kSucceed);
        // Checked after the sixth vehicle too, so the report may not come before the reward.
        EXPECT_THAT(device.reports(), IsEmpty());
    }
    device.waitForReward(3.6);
    for (const char* word : {"motorbike", "truck", "plane", "train", "ship", "boat"})
        EXPECT_EQ(device.timesHeard(fmt::format("l2u4_{}_2.mp3", word)), 1) << word;
    EXPECT_EQ(device.timesHeard(kPiecePlaced), 22);
    EXPECT_THAT(device.reports(), ElementsAre("2 4 3 0 0 0"));
}

}  // namespace
}  // namespace test
