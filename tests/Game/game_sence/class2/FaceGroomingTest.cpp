/*
 * Grooms the face through its six problems, with a scripted child that looks for a tool in sight
 * and something for it to work on. Tools with separate targets follow the job table, and those
 * that spread something over an area scrub it instead. One test plays the whole game and tries
 * each tool's return to the hand on the way; the other reads pixels of the beard's render texture
 * to see where the razor has cut.
 */
#include "Game/game_sence/class2/unit2/QelMyFaceFiles.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::qelMyFace;

// What a tool works on, and where the finger must be for that.
struct Job {
    // A frame name or pattern; targets are looked up with findAll, so one job can cover many
    // sprites.
    const char* tool;
    const char* target;
    // Added to the target's position. For the razor, {126, -109} puts the finger to the right of
    // the foam and below it, so that the blade is what meets the foam.
    Vec2 fingerOffset;
};
constexpr Job kJobs[] = {
    {kToothpaste, kPimple, {149, 200}},
    {kShower, kHairFoam, {60, 0}},
    {kTowel, kWaterDrop, {}},
    {kRazor, kBeardFoam, {126, -109}},
    {kToothpick, kAnyGerm, {316, -280}},
    {kToothbrush, kAnyGerm, {300, -50}},
};

// Takes the tool and passes it through these points, if it can be seen.
bool stroke(Device& device, const char* tool, const std::vector<Vec2>& points, double seconds) {
    // False tells the caller that nothing was pressed, so it can try another tool.
    if (points.empty() || !device.find(tool)) return false;
    device.press(device.find(tool));
    device.wait(0.25);
    for (Vec2 point : points) device.moveTo(point, seconds);
    device.release();
    return true;
}

// Three passes from side to side over an area, given from the middle of the window's lower edge.
bool scrub(Device& device, const char* tool, Rect area) {
    // The x values count from the middle, so the same area fits windows of different widths. For
    // the shampoo, x runs from 300 to 750 right of the middle, at heights 1020, 1120 and 1220.
    area.x += windowCentre().x;
    std::vector<Vec2> points;
    for (float y : {area.y, area.centre().y, area.top()})
        points.insert(points.end(), {{area.x, y}, {area.right(), y}});
    return stroke(device, tool, points, 0.4);
}

void play(Device& device) {
    // A tool in sight without targets falls through to the next job. That is how the toothbrush
    // serves twice: with germs in sight it goes after them here, and without them it reaches the
    // scrub below.
    for (const auto& [tool, target, offset] : kJobs) {
        std::vector<Vec2> points;
        for (const auto& sprite : device.findAll(target)) points.push_back(Spot(sprite) + offset);
        // At 0.05 seconds a point, twelve points keep one stroke to 0.6 seconds of moving; what is
        // left waits for the next call.
        if (points.size() > 12) points.resize(12);
        if (stroke(device, tool, points, 0.05)) return;
    }
    // The chain stops at the first tool that is in sight, so one call scrubs with one tool.
    scrub(device, kShampoo, {300, 1020, 450, 200}) || scrub(device, kShavingFoam, {-250, 180, 560, 260}) ||
        scrub(device, kToothbrush, {30, 260, 510, 180});
}

const Player kPlayer("face-grooming", play);

void playUntilSeen(Device& device, const char* frame) {
    kPlayer.playUntil(device, [&] { return device.find(frame); });
}

using FaceGrooming = OnBothDisplays;
ON_BOTH_DISPLAYS(FaceGrooming);

TEST_P(FaceGrooming, SixProblemsEndInOneReport) {
    Device device(GetParam());
    device.startStep(2, 2, StepKind::UnitGame);
    std::set<std::string> tools{kToothpaste,  kShampoo, kShower,    kTowel,
                                kShavingFoam, kRazor,   kToothpick, kToothbrush};
    // Each new tool is first let go in a corner, from where it returns to the hand.
    kPlayer.playUntil(device, [&] {
        // The condition runs before the player's next move and does the trial itself. Returning
        // true takes the name out of the set, so a tool is tried once however long it stays in
        // sight.
        std::erase_if(tools, [&](const std::string& name) {
            const Sprite* tool = device.find(name);
            if (!tool) return false;
            device.wait(0.4);
            device.shot(name);
            const Vec2 inHand = tool->position();
            device.drag(tool, {300, 100}, 0);
            device.wait(0.3);
            EXPECT_LT(distance(tool->position(), inHand), 1) << name;
            return true;
        });
        return device.timesHeard(faceSays(13));
    });
    device.shot("cheer");
    device.waitForReward(4);
    // An empty set means that all eight tools came into sight and were tried.
    EXPECT_THAT(tools, IsEmpty());
    EXPECT_EQ(device.timesHeard(germSqueak("*")), 11);
    EXPECT_EQ(device.timesHeard(kPleased), 7);
    EXPECT_EQ(device.timesHeard("l2u2_*_1.mp3"), 6);
    EXPECT_EQ(device.timesHeard("l2u2_*_2.mp3"), 5) << "all but the beard are said again";
    EXPECT_THAT(audio::loopingEffects(), IsEmpty());
    EXPECT_THAT(device.reports(), ElementsAre("2 2 3 0 0 0"));
}

TEST_P(FaceGrooming, TheRazorErasesTheBeardAtItsBladeAndCannotBeTakenOnceDone) {
    Device device(GetParam());
    device.open("face-grooming");
    playUntilSeen(device, kRazor);
    device.wait(0.4);
    Sprite* razor = device.find(kRazor);
    RenderTexture* beard = device.first<RenderTexture>();
    const Vec2 cheek{windowCentre().x - 380, 480};
    EXPECT_EQ(pixelOf(*beard, cheek).alpha, 255);
    // The offset is the one from the job table, so the blade and not the finger lands on the
    // cheek. The point 700 further right must stay opaque, or the razor would be clearing more
    // than it touches.
    device.drag(razor, cheek + Vec2{126, -109}, 0);
    EXPECT_EQ(pixelOf(*beard, cheek).alpha, 0);
    EXPECT_EQ(pixelOf(*beard, cheek + Vec2{700, 0}).alpha, 255);

    device.wait(0.3);
    device.press(razor);
    device.wait(0.3);
    const auto isShaved = [&] { return pixelOf(*beard, {windowCentre().x, 130}).alpha == 0; };
    for (const auto& foam : device.findAll(kBeardFoam)) {
        // Once the point at the middle is clear the finger stays where it is, so the stroke goes
        // no further than the shave needs.
        if (!isShaved()) device.moveTo(foam->position() + Vec2{126, -109});
    }
    device.release();
    ASSERT_TRUE(isShaved());
    // Counted before the razor is pressed again. Exactly one more cheer may follow: a second would
    // mean that the finished razor could still be used.
    const int cheers = device.timesHeard(kPleased);
    device.press(razor);
    device.wait(0.25);
    device.moveTo(cheek);
    device.release();
    device.wait(1.2);
    EXPECT_EQ(device.timesHeard(kPleased), cheers + 1);
    EXPECT_FALSE(Device::canSee(*razor));
}

}  // namespace
}  // namespace test
