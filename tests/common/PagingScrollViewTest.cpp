/*
 * Drives a paging scroll view with simulated fingers and checks the events its delegate hears and
 * the offset and zoom it ends with. The fixture is itself the delegate: touches go through Device
 * to the view, whose callbacks fill one list, and drag hands that list over and empties it.
 * Offsets grow negative as the strip moves left.
 */
#include "common/PagingScrollView.h"
#include "engine/platform/Platform.h"

#include "support/Device.h"

namespace test {
namespace {

// A view of 1000 x 600 onto a strip 3500 long. Its delegate notes what it hears, but for the moves.
class ScrollView : public Test, public PagingScrollViewDelegate {
protected:
    static constexpr Vec2 kStart{900, 300};

    ScrollView() {
        const auto scene = make<Scene>();
        view = scene->add(PagingScrollView::create({1000, 600}));
        view->setContentSize({3500, 600});
        view->direction = PagingScrollView::Direction::Horizontal;
        view->delegate = this;
        director().runScene(scene);
        device.step();
    }

    void scrollViewTouchBegin(PagingScrollView&, Vec2) override { note("begin"); }
    void scrollViewTouchEnd(PagingScrollView&, Vec2) override { note("end"); }
    void scrollViewClick(PagingScrollView&, Vec2) override { note("click"); }
    void dragScrollViewSprite(Vec2) override { note("pull"); }
    void swipScrollView(int page) override { note(fmt::format("page {}", page)); }
    void scrollViewStopped(PagingScrollView&) override { note("stopped"); }
    void note(const std::string& event) {
        // Repeats in a row are dropped, so the many pulls of one drag count as one.
        if (heard.empty() || heard.back() != event) heard.push_back(event);
    }

    // What the delegate hears of a drag, up to the time when all is still.
    std::vector<std::string> drag(Vec2 by, double seconds = 0.5) {
        device.drag(kStart, kStart + by, seconds);
        device.wait(3);
        return std::exchange(heard, {});
    }

    Device device;
    PagingScrollView* view = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ScrollView, TheDirectionRuleTellsScrollingFromPulling) {
    EXPECT_THAT(drag({200, 200}, 0.1), ElementsAre("begin", "pull", "end", "click"));
    // With this tag a steep drag, 50 across by 250, still pulls, while a flat one, 600 by 100,
    // scrolls.
    view->setTag(PagingScrollView::kSidewaysOnlyTag);
    EXPECT_THAT(drag({-50, 250}), ElementsAre("begin", "pull", "end", "click"));
    EXPECT_EQ(view->contentOffset(), Vec2{});
    EXPECT_THAT(drag({-600, 100}), ElementsAre("begin", "end", "stopped"));
    EXPECT_LT(view->contentOffset().x, -800) << "it coasts on";
}

TEST_F(ScrollView, ItSpringsBackFromBeyondItsEndsHoweverTheTouchEnds) {
    const std::function<void()> endings[] = {[&] { device.release(); }, [&] { device.cancel(); },
                                             [&] {
                                                 platform::enterBackground();
                                                 platform::enterForeground();
                                                 device.release();
                                             }};
    for (const auto& end : endings) {
        device.press({100, 300});
        device.moveTo({900, 300}, 0.5);
        // The strip has been pulled well past its start, leaving a gap that must close to exactly
        // zero.
        EXPECT_GT(view->contentOffset().x, 500);
        end();
        device.wait(1);
        EXPECT_EQ(view->contentOffset(), Vec2{});
    }
}

TEST_F(ScrollView, PagesTurnByDistanceOrByAFlickAndStopAtTheLastWholeOne) {
    // Pages are 1000 wide, so a strip of 3500 has whole pages 0 to 2 and rests at -2000 at the
    // furthest. A slow drag of 300 falls back and one of 450 turns the page; 300 in a tenth of a
    // second turns it too.
    view->paging = true;
    EXPECT_THAT(drag({-300, 0}, 1.5), Contains("page 0"));
    EXPECT_THAT(drag({-450, 0}, 1.5), Contains("page 1"));
    EXPECT_THAT(drag({-300, 0}, 0.1), Contains("page 2"));
    EXPECT_THAT(drag({-800, 0}), Contains("page 2"));
    EXPECT_EQ(view->contentOffset(), Vec2(-2000, 0));
}

TEST_F(ScrollView, TheDragLockFreezesTheGestureAndRefusesNewOnes) {
    device.press(kStart);
    view->dragLock = true;
    device.moveTo({100, 300}, 0.3);
    device.release();
    // Nothing emptied the list before, so this one begin, end and click belong to the first touch;
    // the second adds nothing.
    EXPECT_THAT(drag({-600, 0}), ElementsAre("begin", "end", "click"));
    EXPECT_EQ(view->contentOffset(), Vec2{});
}

TEST_F(ScrollView, NoLostTouchLeavesItDeaf) {
    const std::function<void(bool)> interruptions[] = {[&](bool on) { view->setVisible(on); },
                                                       [&](bool on) { view->setTouchEnabled(on); }};
    for (const auto& switchTo : interruptions) {
        device.press(kStart, 1);
        device.moveTo({700, 300}, 0.2, 1);
        switchTo(false);
        // The finger lifts while the view is hidden or disabled, and the view must not go on
        // counting it as held.
        device.release(1);
        switchTo(true);
        EXPECT_THAT(drag({-100, 0}, 0.1), Contains("stopped"));
    }
}

TEST_F(ScrollView, APinchZoomsWithinItsLimitsAndOneOfNoLengthDoesNothing) {
    view->maxScale = 2;
    // Two fingers on one spot start 0 apart, which gives no ratio, so the zoom stays 1. Going from
    // 100 to 500 apart would be five times, cut to maxScale.
    for (auto [gap, zoom] : {std::pair{0, 1}, {100, 2}}) {
        device.press({400, 300}, 0);
        device.press({400 + gap, 300}, 1);
        device.moveTo({900, 300}, 0.2, 1);
        device.release(0);
        device.release(1);
        EXPECT_EQ(view->zoomScale(), zoom);
    }
}

}  // namespace
}  // namespace test
