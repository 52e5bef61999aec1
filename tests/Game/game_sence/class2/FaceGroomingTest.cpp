#include "support/Player.h"

namespace test {
namespace {

// What a tool works on, and where the finger must be for that.
struct Job {
    const char* tool;
    const char* target;
    Vec2 fingerOffset;
};
constexpr Job kJobs[] = {
    {"h31_yaogao.png", "h31_qingchundou.png", {149, 200}},
    {"h31_pentou.png", "h31_toufapaomo.png", {60, 0}},
    {"h31_maojin.png", "h31_shuizhu.png", {}},
    {"h31_guahudao.png", "h31_huxupaomo.png", {126, -109}},
    {"h31_yaqian.png", "h31_xijun*", {316, -280}},
    {"h31_yashua.png", "h31_xijun*", {300, -50}},
};

// Takes the tool and passes it through these points, if it can be seen.
bool stroke(Device& device, const char* tool, const std::vector<Vec2>& points, double seconds) {
    if (points.empty() || !device.find(tool)) return false;
    device.press(device.find(tool));
    device.wait(0.25);
    for (Vec2 point : points) device.moveTo(point, seconds);
    device.release();
    return true;
}

// Three passes from side to side over an area, given from the middle of the window's lower edge.
bool scrub(Device& device, const char* tool, Rect area) {
    area.x += windowCentre().x;
    std::vector<Vec2> points;
    for (float y : {area.y, area.centre().y, area.top()})
        points.insert(points.end(), {{area.x, y}, {area.right(), y}});
    return stroke(device, tool, points, 0.4);
}

void play(Device& device) {
    for (const auto& [tool, target, offset] : kJobs) {
        std::vector<Vec2> points;
        for (const auto& sprite : device.findAll(target)) points.push_back(Spot(sprite) + offset);
        if (points.size() > 12) points.resize(12);
        if (stroke(device, tool, points, 0.05)) return;
    }
    scrub(device, "h31_shampoo.png", {300, 1020, 450, 200}) ||
        scrub(device, "h31_shenma.png", {-250, 180, 560, 260}) ||
        scrub(device, "h31_yashua.png", {30, 260, 510, 180});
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
    std::set<std::string> tools{"h31_yaogao.png", "h31_shampoo.png",  "h31_pentou.png", "h31_maojin.png",
                                "h31_shenma.png", "h31_guahudao.png", "h31_yaqian.png", "h31_yashua.png"};
    // Each new tool is first let go in a corner, from where it returns to the hand.
    kPlayer.playUntil(device, [&] {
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
        return device.timesHeard("h31_monster13.mp3");
    });
    device.shot("cheer");
    device.waitForReward(4);
    EXPECT_THAT(tools, IsEmpty());
    EXPECT_EQ(device.timesHeard("h31_xijun*"), 11);
    EXPECT_EQ(device.timesHeard("h31_kaixin.mp3"), 7);
    EXPECT_EQ(device.timesHeard("l2u2_*_1.mp3"), 6);
    EXPECT_EQ(device.timesHeard("l2u2_*_2.mp3"), 5) << "all but the beard are said again";
    EXPECT_THAT(audio::loopingEffects(), IsEmpty());
    EXPECT_THAT(device.reports(), ElementsAre("2 2 3 0 0 0"));
}

TEST_P(FaceGrooming, TheRazorErasesTheBeardAtItsBladeAndCannotBeTakenOnceDone) {
    Device device(GetParam());
    device.open("face-grooming");
    playUntilSeen(device, "h31_guahudao.png");
    device.wait(0.4);
    Sprite* razor = device.find("h31_guahudao.png");
    RenderTexture* beard = device.first<RenderTexture>();
    const Vec2 cheek{windowCentre().x - 380, 480};
    EXPECT_EQ(pixelOf(*beard, cheek).alpha, 255);
    device.drag(razor, cheek + Vec2{126, -109}, 0);
    EXPECT_EQ(pixelOf(*beard, cheek).alpha, 0);
    EXPECT_EQ(pixelOf(*beard, cheek + Vec2{700, 0}).alpha, 255);

    device.wait(0.3);
    device.press(razor);
    device.wait(0.3);
    const auto isShaved = [&] { return pixelOf(*beard, {windowCentre().x, 130}).alpha == 0; };
    for (const auto& foam : device.findAll("h31_huxupaomo.png")) {
        if (!isShaved()) device.moveTo(foam->position() + Vec2{126, -109});
    }
    device.release();
    ASSERT_TRUE(isShaved());
    const int cheers = device.timesHeard("h31_kaixin.mp3");
    device.press(razor);
    device.wait(0.25);
    device.moveTo(cheek);
    device.release();
    device.wait(1.2);
    EXPECT_EQ(device.timesHeard("h31_kaixin.mp3"), cheers + 1);
    EXPECT_FALSE(Device::canSee(*razor));
}

}  // namespace
}  // namespace test
