/*
 * Checks the shared helpers for matching, dragging, press menus, guided hints and snapshots on an
 * otherwise empty scene. The tests start with emptyStage and add plain boxes or colour layers
 * whose places are easy to work out by hand. Floor lies under the menu and the guide and counts
 * what reaches it, so a touch that was swallowed shows as a count that did not move. Coordinates
 * have y pointing up.
 */
#include "Game/publicClass/Snapshot.h"
#include "Game/publicClass/h45_QNDownMenu.h"
#include "Game/publicClass/h45_QNGuiderSystem.h"
#include "Game/publicClass/h45_QNUtil.h"
#include "app/GameApplication.h"
#include "support/Device.h"

namespace test {
namespace {

using namespace game;

constexpr Colour kRedish{220, 30, 30}, kBluish{30, 30, 220};

Ref<Scene> emptyStage(Device& device) {
    device.allowMissingAssets();
    const auto scene = make<Scene>();
    // The step after this lets the director take up the scene before a test puts nodes in it.
    director().runScene(scene);
    device.step();
    return scene;
}

// Claims every touch that reaches it, and counts them.
class Floor : public Layer, public h45_QNDownMenu::TouchLayer {
public:
    // It covers the whole window, so a touch that misses the counter was stopped by something
    // above it, not by its size.
    Floor() {
        setTouchEnabled(true);
        setSize(windowSize());
    }
    // The comma operator counts first and then returns true, which claims the touch; without the
    // claim no moves would follow.
    bool onTouchBegan(const Touch&) override { return ++began, true; }
    void onTouchMoved(const Touch&) override { ++moved; }
    void onTouchCancelled(const Touch&) override {}
    int began = 0;
    int moved = 0;
};

// The size is set after the node is added; the anchor decides which point of the box lies on the
// given position, by default its centre.
Ref<Node> box(Node& parent, Vec2 at, Size size, Vec2 anchor = {0.5f, 0.5f}) {
    const auto node = parent.add(make<Node>(), {.at = at, .anchor = anchor});
    node->setSize(size);
    return node;
}

TEST(FamilyToolkit, MatchRuleAndDragOffset) {
    Device device;
    const auto scene = emptyStage(device);
    struct Case {
        Size other;
        float apart;
        bool matches;
    };
    // The limits fit the mean of the two half diagonals. For two boxes of 100 that is 70.71; for
    // 100 and 300 it is (70.71 + 212.13) / 2 = 141.42. The cases lie just to either side.
    for (const Case& c : {Case{{100, 100}, 70.7f, true}, Case{{100, 100}, 70.8f, false},
                          Case{{300, 300}, 141.4f, true}, Case{{300, 300}, 141.5f, false}}) {
        const auto a = box(*scene, {500, 500}, {100, 100});
        const auto b = box(*scene, {500 + c.apart, 500}, c.other, {0, 0});
        // Its anchor is the lower left corner, so it is moved back by half its size. The centres
        // are then the given distance apart, and a rule that measured from positions would fail.
        b->setPosition(b->position() - Vec2{c.other.width / 2, c.other.height / 2});
        EXPECT_EQ(h45_QNUtil::IsMatchSuccessByNode(*a, *b), c.matches) << c.other.width << " " << c.apart;
    }
    const auto node = box(*scene, {300, 300}, {80, 40}, {0, 0});
    // The box spans 300 to 380 across and 300 to 340 up. Its very corner still counts, one unit
    // further does not, and a null target is simply not hit.
    EXPECT_TRUE(h45_QNUtil::IsTouchSuccessOnTarget(node.get(), {380, 340}));
    EXPECT_FALSE(h45_QNUtil::IsTouchSuccessOnTarget(node.get(), {381, 340}));
    EXPECT_FALSE(h45_QNUtil::IsTouchSuccessOnTarget(nullptr, {0, 0}));

    h45_QNUtil drag;
    // The drag keeps the difference of the two points, 120 - 100 = 20 across, and takes it off
    // later ones: 500 - 20 = 480.
    drag.UpdatePosInfo({100, 100}, {120, 100});
    EXPECT_EQ(drag.Convert2TargetPos({500, 400}), Vec2(480, 400));
}

TEST(FamilyToolkit, DownMenuFiresOnPressAndLiftAndPassesMovesOn) {
    Device device;
    const auto scene = emptyStage(device);
    const auto floor = scene->add(make<Floor>());
    const auto menu = floor->add(make<h45_QNDownMenu>());
    std::vector<h45_QNDownMenu::TouchState> fired;
    // The state is read at the moment of firing, which is how the test tells the press from the
    // lift.
    const auto item = make<MenuItem>(Size{200, 200}, [&] { fired.push_back(menu->touchState()); });
    menu->add(item, {.at = {300, 300}, .anchor = {0, 0}});

    device.press(Vec2{400, 400});
    EXPECT_EQ(floor->began, 1) << "the press is passed on";
    // A shift of 2 on each axis, about 2.8 in all, leaves the state at Began and is not passed to
    // the layer below.
    device.moveTo(Vec2{402, 398});
    EXPECT_EQ(menu->touchState(), h45_QNDownMenu::TouchState::Began) << "a tremble is not a move";
    EXPECT_EQ(floor->moved, 0);
    device.moveTo(Vec2{1200, 900});
    EXPECT_EQ(menu->touchState(), h45_QNDownMenu::TouchState::Moved);
    EXPECT_EQ(floor->moved, 1);
    device.release();
    using enum h45_QNDownMenu::TouchState;
    EXPECT_EQ(fired, (std::vector{Began, Ended})) << "again on the lift, far away";

    // A figure taken away under the finger does not fire on the lift.
    device.press(Vec2{400, 400});
    // The local reference keeps the item alive after it leaves the menu. The third entry in the
    // list is the second press; its lift adds none.
    item->removeFromParent();
    device.release();
    EXPECT_EQ(fired.size(), 3u);
}

TEST(FamilyToolkit, GuideLocksAllButItsTargetAndTheTopBand) {
    Device device;
    const auto scene = emptyStage(device);
    const auto floor = scene->add(make<Floor>());
    auto basic = std::make_unique<h45_QNGuider_Info>();
    basic->parent = floor.get();
    basic->image = "tip.png";
    // The guide takes over the basic info. The copies below come from a static call, so the guide
    // has to be built before they are asked for.
    h45_QNGuiderSystem guides(std::move(basic));
    // Anchored at the middle of its top edge, the rope spans 1830 to 1930 across and 500 to 900
    // up.
    const auto rope = box(*floor, {1880, 900}, {100, 400}, {0.5f, 1});

    auto info = h45_QNGuiderSystem::getCurBasicInfoCopy();
    info->effect = h45_QNGuider_Info::kOnlyMove;
    info->mode = h45_QNGuider_Info::kTopToBottom;
    info->startSide = h45_QNGuider_Info::kAbove;
    guides.AddTarget(1, rope, std::move(info));
    auto second = h45_QNGuiderSystem::getCurBasicInfoCopy();
    second->effect = h45_QNGuider_Info::kClick;
    guides.AddTarget(1, rope, std::move(second));
    EXPECT_EQ(guides.getPainterByTag(1)->info().effect, h45_QNGuider_Info::kOnlyMove)
        << "the first one stays";
    // An unknown tag is logged and otherwise ignored, and the guide can still be started with a
    // known one.
    guides.NextByTag(7);
    EXPECT_EQ(device.timesLogged("invalid tag 7 at funtion h45_QNGuiderSystem::NextByTag()"), 1);

    guides.NextByTag(1);
    ASSERT_TRUE(guides.IsWorking());
    const Sprite& pointer = *guides.getPainterByTag(1)->info().pointer;
    // The pointer starts 70 below the top of the rope, 900 - 70 = 830, and 0.38 s later stands 70
    // above its lower end, 500 + 70 = 570.
    EXPECT_EQ(pointer.position(), Vec2(1880, 830));
    EXPECT_EQ(pointer.anchor(), Vec2(1, 0.5f));
    device.wait(0.38);
    EXPECT_LT(distance(pointer.position(), {1880, 570}), 1);
    EXPECT_NE(rope->scaleX(), 1) << "it pulses";

    device.tap(Vec2{200, 400});
    EXPECT_EQ(floor->began, 0) << "swallowed";
    device.tap(Vec2{200, windowSize().height - 100});
    EXPECT_EQ(floor->began, 1) << "the top band is free";
    device.tap(Vec2{1880, 700});
    EXPECT_EQ(floor->began, 2) << "the target is free";
    // Touching the target ends the pulse and restores the scale, but the lock stays: the next tap
    // outside is still swallowed.
    EXPECT_EQ(rope->scaleX(), 1);
    EXPECT_TRUE(guides.IsWorking()) << "until the game clears it";
    device.tap(Vec2{200, 400});
    EXPECT_EQ(floor->began, 2);

    guides.Clearn();
    EXPECT_FALSE(guides.IsWorking());
    device.tap(Vec2{200, 400});
    EXPECT_EQ(floor->began, 3);

    // Clearing does not forget the targets, so the same tag can be started again.
    guides.NextByTag(1);
    device.wait(0.2);
    // Reset comes in mid-pulse, so the scale has to be put back rather than left where the
    // animation stopped. The one child that remains on the floor is the rope.
    guides.Reset();
    EXPECT_EQ(rope->scaleX(), 1);
    EXPECT_EQ(rope->scaleY(), 1);
    EXPECT_EQ(floor->children().size(), 1u) << "the lock is gone";
}

// The photo is what the scene showed, cut to the area and stretched over the mask.
TEST(FamilyToolkit, SnapshotsReadTheSceneBack) {
    Device device;
    const auto scene = emptyStage(device);
    scene->add(make<ColourLayer>(kRedish, Size{200, 200}), {.at = {100, 100}});
    scene->add(make<ColourLayer>(kBluish, Size{200, 200}), {.at = {300, 100}});
    // The cut runs from 200 to 400 across, with the colours meeting at 300. Pixel 50 is therefore
    // scene x 250, in the red, and pixel 150 is 350, in the blue.
    const auto picture = QNCamera::_cutoutScen(*scene, Rect{{200, 150}, Size{200, 100}});
    EXPECT_TRUE(director().skipsNextFrameTime()) << "the work of the snapshot is not made up for";
    auto* texture = picture->as<RenderTexture>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(picture->size(), Size(200, 100));
    EXPECT_EQ(texture->pixel(50, 50), kRedish);
    EXPECT_EQ(texture->pixel(150, 50), kBluish);

    app().level = 3;
    app().unit = 1;
    const auto photo = QNCamera("qel_famliy/image/quanjiafu_xiaoxiangkuang.png")
                           .Photograph(*scene, Rect{{0, 0}, Size{2046, 876}});
    EXPECT_FLOAT_EQ(photo->rotation(), -3.5f);
    ASSERT_EQ(photo->children().size(), 1u);
    const Node& clip = *photo->children()[0];
    // The clip is 1000 wide and centred, so half of what is left of the photo's width lies on
    // either side.
    EXPECT_EQ(clip.position(), Vec2((photo->width() - 1000) / 2, 110)) << "above the frame's lower edge";
    const auto& inside = clip.children();
    const auto stretched =
        std::ranges::find_if(inside, [](const Ref<Node>& node) { return node->as<RenderTexture>(); });
    ASSERT_NE(stretched, inside.end());
    // The scales differ, about 0.49 across and 0.64 up: the picture fills the mask by being
    // distorted, not cropped.
    EXPECT_FLOAT_EQ((*stretched)->scaleX(), 1000.0f / 2046);
    EXPECT_FLOAT_EQ((*stretched)->scaleY(), 560.0f / 876) << "each axis on its own";
}

}  // namespace
}  // namespace test
