// A clipped window onto a larger node that the child drags, with bounce, inertia, pinch zoom and paging. It
// tells its delegate of taps, and of drags that do not scroll, so that a game can pull an item out of a
// strip.
#pragma once

#include "Prelude.h"

namespace game {

class PagingScrollView;

// Points are in the container's space.
class PagingScrollViewDelegate {
public:
    virtual ~PagingScrollViewDelegate() = default;

    virtual void scrollViewMoved(PagingScrollView&) {}
    virtual void scrollViewZoomed(PagingScrollView&) {}
    virtual void scrollViewTouchBegin(PagingScrollView&, Vec2) {}
    virtual void scrollViewTouchEnd(PagingScrollView&, Vec2) {}
    virtual void scrollViewClick(PagingScrollView&, Vec2) {}
    virtual void dragScrollViewSprite(Vec2) {}
    virtual void swipScrollView(int /*page*/) {}
    virtual void scrollViewStopped(PagingScrollView&) {}
};

class PagingScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };
    // With this tag only moves that are more sideways than upright scroll.
    static constexpr int kSidewaysOnlyTag = 1;

    // Children that are added to the view go into its container.
    explicit PagingScrollView(Size viewSize = {200, 200}, Ref<Node> container = nullptr);
    static Ref<PagingScrollView> create(Size viewSize = {200, 200}, Ref<Node> container = nullptr) {
        return make<PagingScrollView>(viewSize, std::move(container));
    }

    Node* container() const { return container_; }
    void setContainer(Ref<Node> container);
    Size viewSize() const { return size(); }
    Rect viewRect() const { return worldBounds(); }
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size contentSize) { container_->setSize(contentSize); }

    Vec2 contentOffset() const { return container_->position(); }
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const;

    float zoomScale() const { return container_->scale(); }
    void setZoomScale(float scale);

    PagingScrollViewDelegate* delegate = nullptr;
    Direction direction = Direction::Both;
    bool bounceable = true;
    bool clipsToBounds = true;
    bool paging = false;
    float minScale = 1;
    float maxScale = 1;
    // Refuses new touches, and freezes the one under way.
    bool dragLock = false;
    bool moveEnabled = true;
    // The finger has moved by a whole unit since it came down.
    bool moved = false;
    // Cuts the inertia short after a release between `stopLimit` and 0.
    bool stopOnRelease = false;
    float stopLimit = 0;
    float spareDistance = 0;

protected:
    bool init() override { return true; }
    void addChild(Ref<Node> child, const Placement& placement) override { container_->add(child, placement); }
    void paintTree(DrawList& list, const Transform& world, Colour inherited) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { untrack(touch.id); }
    void onTouchesForgotten() override;

private:
    void untrack(int touchId);
    void drag(Vec2 worldPoint);
    float pinchLength() const;
    void coast();
    void relocate(bool animated);
    Vec2 clampOffset(Vec2 offset) const;

    bool pages() const { return paging && direction != Direction::Both; }
    float alongPages(Vec2 vector) const { return direction == Direction::Horizontal ? vector.x : vector.y; }
    float pageSize() const { return alongPages(size().at(1, 1)); }
    void pageTouchBegan();
    bool pageTouchEnd();
    void pageClearTouch();
    void turnTo(int page);

    Ref<Node> container_;
    std::map<int, Vec2> touches_;  // where each is in the window
    bool dragging_ = false;
    bool scrolled_ = false;
    Vec2 touchPoint_;
    float touchLength_ = 0;
    Vec2 scrollDistance_;
    bool stopArmed_ = false;
    Vec2 releasePosition_;
    int64_t pageTouchClock_ = 0;
    float pageTouchOffset_ = 0;
    int currentPage_ = 0;
};

}  // namespace game
