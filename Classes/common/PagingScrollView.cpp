/*
 * Scrolls, zooms and pages a container node inside a fixed view, where the scroll offset is the
 * container's position. One finger drags and two pinch; on release the content either coasts to a
 * stop or, with paging on, glides to a page. The state passes through dragging_, which marks a
 * single finger down, scrolled_, which marks a drag past the threshold, and touchLength_, which is
 * above 0 once a pinch has begun. Drag, coasting, zoom and page turns all move the container
 * through setContentOffset or setContentOffsetInDuration, which keep the delegate informed.
 */
#include "common/PagingScrollView.h"

namespace game {
namespace {

constexpr float kSettleSeconds = 0.15f;
constexpr float kPageTurnSeconds = 0.5f;
// Share of the speed kept at each coasting tick: 20 units a tick fall to 1 after about 59 ticks.
constexpr float kFriction = 0.95f;
constexpr float kOvershoot = 0.2f;  // of the view's size
// About 0.044 inches, so that a tap with a little wobble stays a tap; on a 320 dpi screen that is
// 14 pixels.
constexpr float kScrollThresholdInches = 7.0f / 160;
constexpr int kOffsetAction = 7001;
constexpr const char* kInertia = "inertia";
constexpr const char* kReportOffset = "report offset";

}  // namespace

PagingScrollView::PagingScrollView(Size viewSize, Ref<Node> container) {
    setSize(viewSize);
    setContainer(container ? container : Ref<Node>(make<Layer>()));
    setTouchEnabled(true);
}

// The container must not be null; the constructor puts in an empty Layer for that case. Anchoring
// it at its lower left corner makes its position equal to the scroll offset, at any scale.
void PagingScrollView::setContainer(Ref<Node> container) {
    if (container_) container_->removeFromParent();
    container_ = std::move(container);
    container_->setPositionIgnoresAnchor(false);
    Layer::addChild(container_, {.at = {0, 0}, .anchor = {0, 0}});
}

void PagingScrollView::paintTree(DrawList& list, const Transform& world, Colour inherited) {
    std::optional<ScissorScope> scissor;
    // The scope lives until the function returns, so the clipping also covers the children painted
    // below.
    if (clipsToBounds) scissor.emplace(list, world.boundsOf({Vec2{}, size()}));
    Layer::paintTree(list, world, inherited);
}

// The offset at which the content's far edge meets the view's: a 300 view on 1000 of content gives
// -700, or -1700 at scale 2. It is positive when the content is smaller than the view.
Vec2 PagingScrollView::minContainerOffset() const {
    return size().at(1, 1) - contentSize().at(container_->scaleX(), container_->scaleY());
}

// Content that is smaller than the view rests against its left and its top.
Vec2 PagingScrollView::clampOffset(Vec2 offset) const {
    const Vec2 least = minContainerOffset();
    // The two axes nest min and max differently on purpose. With 200 of content in a 300 view,
    // least is 100: x ends on 0, the left, while y ends on 100, the top.
    return {std::min(std::max(offset.x, least.x), 0.0f), std::max(std::min(offset.y, 0.0f), least.y)};
}

// The immediate move clamps the offset unless bounceable is set. The animated one takes it as
// given, so its callers work out a target inside the bounds first.
void PagingScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kSettleSeconds);
    container_->setPosition(bounceable ? offset : clampOffset(offset));
    if (delegate) delegate->scrollViewMoved(*this);
}

void PagingScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    const auto report = [this] {
        if (delegate) delegate->scrollViewMoved(*this);
    };
    // Stopping the old glide also drops its closing calls, which would otherwise end the new
    // glide's report timer.
    container_->stopAction(kOffsetAction);
    container_->run(
        sequence(moveTo(seconds, offset), call([this] { stopTimer(kReportOffset); }), call(report)),
        kOffsetAction);
    // Reports the moving offset while the glide runs. The sequence stops this timer before its own
    // last report, so the final position is still sent; a finger on the view ends the reports
    // early.
    startTimer(kReportOffset, 0, [this, report] { dragging_ ? stopTimer(kReportOffset) : report(); });
}

void PagingScrollView::setZoomScale(float scale) {
    if (scale == zoomScale()) return;
    // The point that stays put while zooming: the middle of the fingers in a pinch, otherwise the
    // middle of the view.
    const Vec2 fixed = touchLength_ > 0 ? touchPoint_ : middle();
    const Vec2 under = container_->toParent().inverse()(fixed);
    container_->setScale(std::max(minScale, std::min(maxScale, scale)));
    // How far the content under the fixed point has slipped. From offset 0, zooming from 1 to 2
    // around 100 moves that content to 200, so the drift is 100 and the offset becomes -100.
    const Vec2 drift = container_->toParent()(under) - fixed;
    if (delegate) delegate->scrollViewZoomed(*this);
    setContentOffset(contentOffset() - drift);
}

bool PagingScrollView::onTouchBegan(const Touch& touch) {
    if (!isVisible() || dragLock || touches_.size() > 2 || scrolled_ || !viewRect().contains(touch.position))
        return false;
    touches_[touch.id] = touch.position;
    // The first finger starts a drag. Setting dragging_ also makes a running coast stop at its
    // next tick.
    if (touches_.size() == 1) {
        touchPoint_ = toLocal(touch.position);
        dragging_ = true;
        scrollDistance_ = {};
        touchLength_ = 0;
        pageTouchBegan();
        if (delegate) {
            moved = false;
            delegate->scrollViewTouchBegin(*this, container_->toLocal(touch.position));
        }
    } else if (touches_.size() == 2) {
        // A second finger turns the drag into a pinch. dragging_ stays false when one finger
        // lifts, so the remaining one does not scroll until a new touch begins.
        touchPoint_ = toLocal(lerp(touches_.begin()->second, touches_.rbegin()->second, 0.5f));
        touchLength_ = pinchLength();
        dragging_ = false;
    }
    // The delegate may have switched touch off, and then this touch's end will not come.
    if (!isTouchEnabled()) onTouchesForgotten();
    return true;
}

void PagingScrollView::onTouchMoved(const Touch& touch) {
    // Ignores touches that were refused or already forgotten, whose later moves may still arrive.
    if (!touches_.contains(touch.id)) return;
    touches_[touch.id] = touch.position;
    if (!isVisible() || !moveEnabled) return;
    if (touches_.size() == 1 && dragging_ && !dragLock) drag(touch.position);
    // pinchLength is measured in the container's own units, so the zoom corrects itself. Fingers
    // going from 100 to 150 apart give scale 1.5; at that scale they measure 100 again, and the
    // next event leaves the scale alone.
    if (touches_.size() == 2 && !dragging_ && touchLength_ > 0)
        setZoomScale(zoomScale() * pinchLength() / touchLength_);
}

void PagingScrollView::drag(Vec2 worldPoint) {
    const Vec2 point = toLocal(worldPoint), move = point - touchPoint_;
    const Vec2 along{direction == Direction::Vertical ? 0 : move.x,
                     direction == Direction::Horizontal ? 0 : move.y};
    if (along.length() >= 1) moved = true;

    const float across = std::trunc(std::abs(move.x)), up = std::trunc(std::abs(move.y));
    // Whole units are compared, so (3.7, 3.2) is a tie and does not scroll. With kSidewaysOnlyTag
    // a move must be more sideways than upright. Until a scroll has begun, the delegate is offered
    // such moves to drag a sprite instead.
    if (tag() == kSidewaysOnlyTag ? across <= up : across == up) {
        if (!scrolled_ && delegate) delegate->dragScrollViewSprite(container_->toLocal(worldPoint));
        return;
    }
    // touchPoint_ is not updated on this way out, so a slow finger adds up its distance until it
    // passes the threshold.
    if (!scrolled_ && along.length() * director().pixelsPerUnit() / director().dpi() < kScrollThresholdInches)
        return;

    const bool isFirst = !std::exchange(scrolled_, true);
    // Kept up to date even outside the view, so the content does not jump when the finger comes
    // back in.
    touchPoint_ = point;
    if (!viewRect().contains(worldPoint)) return;
    // The first step counts as zero; otherwise the content would leap by the whole threshold.
    scrollDistance_ = isFirst ? Vec2{} : along;
    setContentOffset(contentOffset() + scrollDistance_);
}

float PagingScrollView::pinchLength() const {
    return distance(container_->toLocal(touches_.begin()->second),
                    container_->toLocal(touches_.rbegin()->second));
}

void PagingScrollView::onTouchEnded(const Touch& touch) {
    if (touches_.contains(touch.id) && isVisible()) {
        if (delegate) delegate->scrollViewTouchEnd(*this, container_->toLocal(touch.position));
        // pageTouchEnd returns true when it has taken over with a page turn, and then no inertia
        // starts.
        if (touches_.size() == 1 && scrolled_ && !dragLock && !pageTouchEnd()) {
            if (stopOnRelease) {
                releasePosition_ = contentOffset();
                stopArmed_ = releasePosition_.y < 0 && releasePosition_.y > stopLimit;
            }
            startTimer(kInertia, 0, [this] { coast(); });
        }
        // scrolled_ is still set here after a scroll, which keeps a drag from ending in a click.
        // Touch is checked again because scrollViewTouchEnd may have switched it off.
        if (!scrolled_ && isTouchEnabled() && delegate)
            delegate->scrollViewClick(*this, container_->toLocal(touch.position));
        // The release has handed the scroll over to the inertia or the page turn.
        if (touches_.size() == 1) scrolled_ = false;
    }
    untrack(touch.id);
}

void PagingScrollView::untrack(int touchId) {
    touches_.erase(touchId);
    if (touches_.empty()) onTouchesForgotten();
}

// A scroll that no release will end, cancelled or cut off by the window going away, settles back inside.
void PagingScrollView::onTouchesForgotten() {
    touches_.clear();
    dragging_ = false;
    if (std::exchange(scrolled_, false)) relocate(true);
}

// One tick of inertia: moves by the last drag step, shrinks that step, and ends at a bound or when
// both axes are down to 1 unit.
void PagingScrollView::coast() {
    if (dragging_) return stopTimer(kInertia);
    const Vec2 offset = contentOffset() + scrollDistance_;
    scrollDistance_ = scrollDistance_ * kFriction;
    setContentOffset(offset);

    const float travelled = container_->y() - releasePosition_.y;
    const bool stopsEarly =
        stopOnRelease && stopArmed_ && std::abs(travelled) >= (travelled < 0 ? 0 : stopLimit);
    // With bounceable set, coasting may run a fifth of the view past the end: a 300 view on 1000
    // of content stops at 60 or -760, and relocate then brings it back to 0 or -700.
    const Vec2 slack = bounceable ? size().at(kOvershoot, kOvershoot) : Vec2{},
               least = minContainerOffset() - slack;
    const bool atBound = (direction != Direction::Vertical && (offset.x >= slack.x || offset.x <= least.x)) ||
                         (direction != Direction::Horizontal && (offset.y >= slack.y || offset.y <= least.y));
    const bool spent = std::abs(scrollDistance_.x) <= 1 && std::abs(scrollDistance_.y) <= 1;
    if (!stopsEarly && !atBound && !spent) return;

    // The delegate hears of the stop before the content is brought back inside, so it may still
    // see an offset beyond the bounds.
    if (delegate) delegate->scrollViewStopped(*this);
    stopTimer(kInertia);
    relocate(!stopsEarly);
}

// Corrects just the axes that direction lets the user scroll, and does nothing when the offset is
// already inside.
void PagingScrollView::relocate(bool animated) {
    const Vec2 offset = contentOffset(), inside = clampOffset(offset);
    const Vec2 target{direction == Direction::Vertical ? offset.x : inside.x,
                      direction == Direction::Horizontal ? offset.y : inside.y};
    if (target != offset) setContentOffset(target, animated);
}

void PagingScrollView::pageTouchBegan() {
    if (!pages()) return;
    pageTouchClock_ = currentClock().processorMicroseconds();
    pageTouchOffset_ = std::trunc(alongPages(contentOffset()));
}

bool PagingScrollView::pageTouchEnd() {
    constexpr float kTurningShare = 0.4f, kSlowestFlick = 0.01f, kFastestFlick = 0.04f;
    if (!pages() || pageSize() <= 0) return false;
    // Offsets fall as the content moves on, so a positive value means forward: from 0 to -130 is
    // 130.
    const float dragged = pageTouchOffset_ - alongPages(contentOffset());
    const int64_t ticks = currentClock().processorMicroseconds() - pageTouchClock_;
    const float speed = ticks > 0 ? dragged / ticks : 0;
    debugLog("-----{:f}", speed);
    // Either test turns the page. With pages of 320, a drag of 128 is enough. A shorter one needs
    // the right speed: 50 units in 2000 ticks is 0.025 and turns, while 50 in 1000 is 0.05, too
    // fast to count.
    const bool turns = std::trunc(std::abs(dragged)) >= kTurningShare * pageSize() ||
                       (std::abs(speed) >= kSlowestFlick && std::abs(speed) < kFastestFlick);
    // Without a turn this still glides back to the current page.
    turnTo(currentPage_ + (!turns ? 0 : dragged > 0 ? 1 : -1));
    pageClearTouch();
    return true;
}

void PagingScrollView::pageClearTouch() {
    pageTouchOffset_ = 0;
    pageTouchClock_ = 0;
}

void PagingScrollView::turnTo(int page) {
    if (pageSize() <= 0) return;
    // May be a fraction: 1000 of content in pages of 320 gives 2.125, so asking for page 3 lands
    // on page 2. Negative pages become 0.
    const float lastPage = alongPages(contentSize().at(1, 1)) / pageSize() - 1;
    currentPage_ = std::max(0, page > lastPage ? int(lastPage) : page);
    Vec2 offset = contentOffset();
    (direction == Direction::Horizontal ? offset.x : offset.y) = -currentPage_ * pageSize();
    setContentOffsetInDuration(offset, kPageTurnSeconds);
    // Sent as the glide starts, and also when the page has not changed.
    if (delegate) delegate->swipScrollView(currentPage_);
}

}  // namespace game
