// A thing in the scene tree. docs/engine.md has the rules that games lean on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class DrawList;
class Texture;
struct RunningAction;
struct Timer;

constexpr int kNoTag = -1;

// An optional point that can be written {x, y}.
struct OptionalPoint : std::optional<Vec2> {
    OptionalPoint() = default;
    OptionalPoint(Vec2 point) : optional(point) {}
    OptionalPoint(Number auto x, Number auto y) : optional(Vec2{x, y}) {}
};

// How Node::add sets a child up. What is not given stays as it is.
struct Placement {
    OptionalPoint at;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<float> scale;
    OptionalPoint anchor;
    std::optional<float> rotation;
    std::optional<int> opacity;
    bool hidden = false;
};

// A timer's callback, with or without the seconds since its last call.
struct TimerCallback : std::function<void(float)> {
    TimerCallback(std::invocable<float> auto callback) : function(std::move(callback)) {}
    TimerCallback(std::invocable auto callback) : function([callback](float) mutable { callback(); }) {}
};

// What a removal does to the actions and timers of the subtree.
enum class CleanUp { Stop, Keep };

class Node : public Counted {
public:
    Node();
    ~Node() override;
    static int livingCount();

    // Null if it is not a T.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }

    // ---- The tree ----

    // Returns the child. One that has a parent already is moved here, its actions still running.
    template <class T>
    Ref<T> add(Ref<T> child, const Placement& placement = {}) {
        addChild(child, placement);
        return child;
    }
    // A removed node stays valid to the end of the frame. Removing what is absent does nothing.
    void removeFromParent(CleanUp cleanUp = CleanUp::Stop);
    void removeChild(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    // In drawing order. A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> children() const { return children_; }
    // The first direct child with the tag; null if there is none or it is not a T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    // Goes in front of its siblings of the same z.
    void setZ(int z);
    // Part of the running scene.
    bool isEntered() const { return entered_; }

    // ---- Place and shape ----

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    // Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    // Degrees about the vertical axis. It changes the picture only, not the bounding box.
    void setTurnOver(float degrees) { facing_ = std::cos(toRadians(degrees)); }

    // The point of the node, in fractions of its size, that stands at its position.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    // If set, the position is that of the lower left, and the anchor is only what it scales and turns about.
    void setPositionIgnoresAnchor(bool ignores) { positionIgnoresAnchor_ = ignores; }

    // Unscaled.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }
    // Its own middle, in the space of its children.
    Vec2 middle() const { return size_.centre(); }

    // Around the scaled and turned rectangle, in the parent's space and in the window's.
    Rect bounds() const { return toParent().boundsOf({Vec2{}, size_}); }
    Rect worldBounds() const { return toWorld().boundsOf({Vec2{}, size_}); }
    Transform toParent() const { return transform(scale_); }
    Transform toWorld() const;
    Vec2 toWorld(Vec2 local) const { return toWorld()(local); }
    Vec2 toLocal(Vec2 world) const { return toWorld().inverse()(world); }

    // ---- Looks ----

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // It and all its ancestors are visible.
    bool isShown() const;

    int opacity() const { return colour_.alpha; }
    void setOpacity(int opacity) { colour_.alpha = std::clamp(opacity, 0, 255); }
    Colour tint() const { return colour_.withAlpha(255); }
    void setTint(Colour tint) { colour_ = tint.withAlpha(colour_.alpha); }
    // Passes its opacity, or its tint, on to everything below it.
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    void setCascadesTint(bool cascades) { cascadesTint_ = cascades; }
    // Tint and opacity as drawn, with what its ancestors pass on.
    Colour shownColour() const;

    // ---- Actions ----

    void run(Action action, int tag = kNoTag);
    // Short for run(sequence(wait(seconds), call(callback))).
    void runAfter(float seconds, std::function<void()> callback, int tag = kNoTag);
    int actionCount() const { return int(actions_.size()); }
    bool isIdle() const { return actions_.empty(); }
    bool hasAction(int tag) const;
    // Stops the first with the tag.
    void stopAction(int tag);
    void stopActions();
    // Holds the actions that it has now.
    void pauseActions();
    void resumeActions();

    // ---- Timers ----

    // An interval of 0 is every frame. Starting a key that is running only changes its interval and callback.
    void startTimer(const std::string& key, float interval, TimerCallback callback);
    // Starting a key that is running sets it anew.
    void startTimerOnce(const std::string& key, float delay, TimerCallback callback);
    bool hasTimer(const std::string& key) const;
    void stopTimer(const std::string& key);
    // Stops update() too.
    void stopTimers();
    void setTimersPaused(bool paused) { timersPaused_ = paused; }
    // Has update() called every frame, before the timers.
    void setUpdating(bool updating);

    // Calls back in a later frame, unless the node has gone by then. The texture is null if unreadable.
    void loadInBackground(const std::string& file, std::function<void(Ref<Texture>)> done);

    // Adds the node and all below it to a list. `outer` maps the parent's space to the list's.
    void record(DrawList& list, const Transform& outer = {}, Colour inherited = kWhite);

protected:
    // These run before the children's, except onExit, which runs after. None needs its base called.
    virtual void onEnter() {}
    // After the scene's transition, or straight after onEnter if there is none.
    virtual void onEnterFinished() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}

    virtual void addChild(Ref<Node> child, const Placement& placement);
    // Draws the node itself, in a colour that is not premultiplied.
    virtual void paint(DrawList&, const Transform&, Colour) {}
    // Draws the node among its children.
    virtual void paintTree(DrawList& list, const Transform& world, Colour inherited);

private:
    friend class Director;
    friend class Scheduler;
    friend class Layer;

    // For the engine's own classes, so that no game has to call its base's onEnter or onExit.
    virtual void attach() {}
    virtual void detach() {}

    void enter();
    void finishEntering();
    void leave();
    void cleanUp();

    Node* findChild(int tag) const;
    void insertInOrder(Ref<Node> child);
    Colour passedOn() const;
    Transform transform(Vec2 scale) const;

    void advanceActions(double seconds, uint64_t step);
    void advanceTimers(double seconds, uint64_t step);
    void endAction(std::shared_ptr<RunningAction> running, bool finished);
    void setTimer(const std::string& key, float seconds, bool repeats, TimerCallback callback);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    float sine_ = 0;
    float cosine_ = 1;
    float facing_ = 1;
    Colour colour_;
    bool visible_ = true;
    bool positionIgnoresAnchor_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesTint_ = false;
    int z_ = 0;
    std::vector<Ref<Node>> children_;

    Node* parent_ = nullptr;
    int tag_ = kNoTag;
    bool entered_ = false;
    bool enterFinished_ = false;
    bool timersPaused_ = false;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<void> lifeline_;
    // Its places in the scheduler's rosters.
    int actionSlot_ = -1;
    int updateSlot_ = -1;
    int timerSlot_ = -1;
};

}  // namespace engine
