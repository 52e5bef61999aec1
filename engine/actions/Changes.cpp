// The actions that change one node.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Turns time into changes of a single node. Timed converts the time it is given into a share of
// its duration, and Travel, Change, Blink, Animate and Tween each turn that share into an effect
// in apply(); Instant stands apart and acts only on its last call. The factory functions further
// down pick a class and hand it its values. start() has to come before the first advance(), since
// it reads the state of the node that the way is measured from, and it may come again, so the
// values given at construction stay as they were.
class Timed : public Behaviour {
public:
    // A negative or NaN duration becomes 0, for which advance() goes straight to the end.
    explicit Timed(float seconds) : seconds_(seconds > 0 ? seconds : 0) {}

    double duration() const override { return seconds_; }
    bool advance(const Context& context, double time, bool last) override {
        // The last call passes exactly 1, so that apply() may test for the end with ==, and a
        // duration of 0 never reaches the division. An ease can bring shares outside 0 to 1: time
        // 2.2 of 2 seconds gives 1.1.
        apply(context.node, last || seconds_ == 0 ? 1 : float(time / seconds_));
        return true;
    }

protected:
    virtual void apply(Node& node, float share) = 0;

    float seconds_;
};

// The way from where a node stands: a straight line or a Bezier curve, with hops on top.
struct Route {
    // Absolute in a route given with Aim::To, until seenFrom() makes it an offset; with Aim::By it
    // is an offset from the outset.
    Vec2 end;
    // When these are set, at() follows the curve and takes no account of the hops.
    std::optional<std::pair<Vec2, Vec2>> controls;
    float jumpHeight = 0;
    int jumps = 0;

    Route seenFrom(Vec2 origin) const {
        Route route = *this;
        route.end -= origin;
        if (controls) route.controls = {controls->first - origin, controls->second - origin};
        return route;
    }
    // Makes sense only for a route of offsets. An end of (10, 0) with controls (2, 5) and (8, 5)
    // becomes an end of (-10, 0) with controls (-2, 5) and (-8, 5): they are measured from the old
    // end, and change places because the curve is now entered from its other side.
    Route backwards() const {
        Route route = seenFrom(end);
        route.end = -end;
        if (controls) std::swap(route.controls->first, route.controls->second);
        return route;
    }
    Vec2 at(float t) const {
        if (controls) {
            const float rest = 1 - t;
            // A cubic Bezier curve whose first point is the origin, so that point's term is zero
            // and is left out.
            return controls->first * (3 * rest * rest * t) + controls->second * (3 * rest * t * t) +
                   end * (t * t * t);
        }
        // How far the current hop has got, from 0 up to 1. With 2 jumps of height 40, t = 0.25
        // gives 0.5, the top of the first hop, where the parabola below adds the full 40; at t =
        // 0.5 and t = 1 it is 0, on the ground.
        const float hop = jumps ? t * jumps - std::floor(t * jumps) : 0;
        return end * t + Vec2{0, jumpHeight * 4 * hop * (1 - hop)};
    }
};

enum class Aim { To, By };

// Moves by what the route adds to a start that can shift, rather than to fixed places, which is
// what lets several travels share a node.
class Travel : public Clonable<Travel, Timed> {
public:
    Travel(float seconds, Aim aim, const Route& route) : Clonable(seconds), aim_(aim), given_(route) {}

    void start(Node& node) override {
        from_ = previous_ = node.position();
        // given_ stays untouched, so that a repeated "to" is measured afresh from wherever the
        // node then stands.
        route_ = aim_ == Aim::To ? given_.seenFrom(from_) : given_;
        end_ = aim_ == Aim::To ? given_.end : from_ + given_.end;
    }
    // Only an offset can be turned round. A "to" route does not say where the node came from, so
    // it falls back on a plain wait.
    Action reversed() const override {
        return aim_ == Aim::By ? action(seconds_, aim_, given_.backwards()) : Behaviour::reversed();
    }

private:
    void apply(Node& node, float share) override {
        // Whatever the node has moved since this travel last placed it came from elsewhere, so
        // start and end shift with it. If another action has added 5 to a move from 0 to 100, this
        // one now runs from 5 to 105.
        const Vec2 movedByOthers = node.position() - previous_;
        from_ += movedByOthers;
        end_ += movedByOthers;
        // previous_ must hold exactly what is set here, or the next call would take this travel's
        // own step for someone else's. The end is taken from end_, as adding the route to from_
        // could miss it by a rounding error.
        node.setPosition(previous_ = share == 1 ? end_ : from_ + route_.at(share));
    }

    Aim aim_;
    Route given_, route_;
    Vec2 from_, end_, previous_;
};

// Carries a property between the two values that `ends` gives at the start.
template <class T>
class Change : public Clonable<Change<T>, Timed> {
public:
    using Ends = std::function<std::pair<T, T>(Node&)>;
    using Setter = void (*)(Node&, T);

    // The reverse is a function, called only on demand, because pairs such as fadeIn and fadeOut
    // name each other and would build one another without end if each held a finished action.
    Change(float seconds, Setter set, Ends ends, std::function<Action()> reverse = {})
        : Clonable<Change, Timed>(seconds), set_(set), ends_(std::move(ends)), reverse_(std::move(reverse)) {}

    // The ends are asked for here and not at construction, so that a change in the middle of a
    // sequence sets out from what the earlier steps left behind.
    void start(Node& node) override { std::tie(from_, to_) = ends_(node); }
    Action reversed() const override { return reverse_ ? reverse_() : Behaviour::reversed(); }

private:
    void apply(Node& node, float share) override {
        using std::lerp;
        // Finds std::lerp for float and, by argument type, the overloads for Vec2 and Colour.
        // Shares outside 0 to 1 carry a float past its ends.
        set_(node, lerp(from_, to_, share));
    }

    Setter set_;
    Ends ends_;
    std::function<Action()> reverse_;
    T from_{}, to_{};
};

// For changes whose start does not depend on the node's present state.
template <class T>
auto between(T from, T to) {
    return [=](Node&) { return std::pair(from, to); };
}

void setScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

void setRotation(Node& node, float degrees) {
    node.setRotation(degrees);
}

void setOpacity(Node& node, float opacity) {
    // Rounds to the nearest whole, so half of a fade, 127.5, gives 128.
    node.setOpacity(std::lround(opacity));
}

void setPercent(Node& node, float percent) {
    // Any other kind of node is left alone.
    if (auto* progress = node.as<Progress>()) progress->setPercent(percent);
}

class Blink : public Clonable<Blink, Timed> {
public:
    Blink(float seconds, int times) : Clonable(seconds), times_(times) {}

    void start(Node& node) override { wasVisible_ = node.isVisible(); }
    // Without this, a stop during the dark half of a blink would leave the node hidden.
    void abandon(Node& node) override { node.setVisible(wasVisible_); }
    Action reversed() const override { return Action(clone()); }

private:
    void apply(Node& node, float share) override {
        // Each blink is dark first and then lit. With 3 blinks, a share of 0.1 gives 0.3, hidden,
        // and 0.25 gives 0.75, shown.
        node.setVisible(share == 1 ? wasVisible_ : std::fmod(share * times_, 1.0f) > 0.5f);
    }

    int times_;
    bool wasVisible_ = true;
};

class Animate : public Clonable<Animate, Timed> {
public:
    // Needs an animation with at least one frame, which animate() checks. The base is initialised
    // before the member, so the duration is read before the pointer is moved away.
    explicit Animate(Ref<Animation> animation)
        : Clonable(animation->delay * animation->frames.size()), animation_(std::move(animation)) {}

    void start(Node& node) override {
        sprite_ = node.as<Sprite>();
        // No index equals -1, so the first frame is due on the first call, in every repetition
        // too.
        shown_ = -1;
    }
    Action reversed() const override {
        return animate(Frames(animation_->frames.rbegin(), animation_->frames.rend()), animation_->delay);
    }

private:
    // A frame set from outside stays until the next one is due. One that another animation set does not, so
    // the later of two animations wins.
    void apply(Node&, float share) override {
        const int count = animation_->frames.size();
        // With 4 frames, a share of 0.5 gives index 2, and a share of 1 gives 4, which is held to
        // the last index, 3. The small addition brings in a frame on time when rounding leaves the
        // product just short, as 2.99999 for 3.
        const int index = std::min(count - 1, int(std::clamp(share, 0.0f, 1.0f) * count + 1e-4f));
        const bool due = std::exchange(shown_, index) != index;
        const Ref<Frame>& frame = animation_->frames[index];
        if (sprite_ && (due || (sprite_->showsAnimatedFrame() && sprite_->frame() != frame)))
            sprite_->setAnimatedFrame(frame);
    }

    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

class Tween : public Clonable<Tween, Timed> {
public:
    Tween(float seconds, std::function<void(float)> callback)
        : Clonable(seconds), callback_(std::move(callback)) {}

    // Without a callback this is a wait, which is its own reverse.
    Action reversed() const override { return callback_ ? Behaviour::reversed() : wait(seconds_); }

private:
    void apply(Node&, float share) override {
        if (callback_) callback_(share);
    }

    std::function<void(float)> callback_;
};

class Instant : public Clonable<Instant> {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    double duration() const override { return 0; }
    bool isInstant() const override { return true; }
    bool advance(const Context& context, double, bool last) override {
        // Calls before the last do nothing, so the effect happens once in each run.
        if (last && effect_) effect_(context.node);
        return true;
    }
    Action reversed() const override { return Action(clone()); }

private:
    std::function<void(Node&)> effect_;
};

Action onSprite(void (Sprite::*set)(bool), bool value) {
    return call([=](Node& node) {
        if (auto* sprite = node.as<Sprite>()) (sprite->*set)(value);
    });
}

}  // namespace

// The fallback waits as long as the action would have taken, so that the other steps of a reversed
// sequence keep their times.
Action Behaviour::reversed() const {
    debugLog("this action has no reverse");
    return wait(duration());
}

Action moveTo(float seconds, Vec2 position) {
    return Travel::action(seconds, Aim::To, Route{position});
}

Action moveBy(float seconds, Vec2 offset) {
    return Travel::action(seconds, Aim::By, Route{offset});
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return Travel::action(seconds, Aim::To, Route{position, {}, height, jumps});
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return Travel::action(seconds, Aim::By, Route{offset, {}, height, jumps});
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The controls are absolute like the end; start() makes offsets of all three.
    return Travel::action(seconds, Aim::To, Route{end, std::pair(control1, control2)});
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return Change<Vec2>::action(seconds, setScale, [=](Node& node) {
        return std::pair(Vec2{node.scaleX(), node.scaleY()}, Vec2{x, y});
    });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float x, float y) {
    const auto ends = [=](Node& node) {
        return std::pair(Vec2{node.scaleX(), node.scaleY()}, Vec2{node.scaleX() * x, node.scaleY() * y});
    };
    // The reverse multiplies by the inverse, so a factor of 2 is undone by 0.5. A factor of 0 has
    // no inverse and gets 0 in place of a division by zero.
    return Change<Vec2>::action(seconds, setScale, ends,
                                [=] { return scaleBy(seconds, x ? 1 / x : 0, y ? 1 / y : 0); });
}

Action rotateTo(float seconds, float degrees) {
    return Change<float>::action(seconds, setRotation, [=](Node& node) {
        // The start is moved by a whole turn, not the end, so that the node ends on the angle asked for.
        const float from = std::fmod(node.rotation(), 360.0f), difference = degrees - from;
        // From 350 to 10 the difference is -340, so the start becomes -10 and the node turns 20
        // forwards. From 10 to 350 it is 340, so the start becomes 370 and the node turns 20 back.
        return std::pair(from + (difference > 180 ? 360 : difference < -180 ? -360 : 0), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    // The angle is not reduced to one turn, so 720 goes round twice.
    const auto ends = [=](Node& node) { return std::pair(node.rotation(), node.rotation() + degrees); };
    return Change<float>::action(seconds, setRotation, ends, [=] { return rotateBy(seconds, -degrees); });
}

Action turnOver(float seconds, float fromDegrees, float byDegrees) {
    return Change<float>::action(
        seconds, [](Node& node, float degrees) { node.setTurnOver(degrees); },
        between(fromDegrees, fromDegrees + byDegrees));
}

Action fadeIn(float seconds) {
    return Change<float>::action(seconds, setOpacity, between(0.0f, 255.0f),
                                 [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return Change<float>::action(seconds, setOpacity, between(255.0f, 0.0f), [=] { return fadeIn(seconds); });
}

Action fadeTo(float seconds, int opacity) {
    // The pair is of floats, so that the steps in between are not cut to whole numbers before
    // setOpacity rounds them.
    return Change<float>::action(
        seconds, setOpacity, [=](Node& node) { return std::pair<float, float>(node.opacity(), opacity); });
}

Action tintTo(float seconds, Colour tint) {
    return Change<Colour>::action(
        seconds, [](Node& node, Colour colour) { node.setTint(colour); },
        [=](Node& node) { return std::pair(node.tint(), tint); });
}

Action blink(float seconds, int times) {
    return Blink::action(seconds, times);
}

Action progressTo(float seconds, float percent) {
    return Change<float>::action(seconds, setPercent, [=](Node& node) {
        const float from = node.as<Progress>() ? node.as<Progress>()->percent() : 0;
        // A full gauge that is sent to 100 again starts from 0, and so fills visibly instead of
        // standing still.
        return std::pair(from == 100 && percent == 100 ? 0 : from, percent);
    });
}

Action progressFromTo(float seconds, float from, float to) {
    return Change<float>::action(seconds, setPercent, between(from, to),
                                 [=] { return progressFromTo(seconds, to, from); });
}

Action animate(Frames frames, float secondsPerFrame) {
    return animate(make<Animation>(std::move(frames), secondsPerFrame));
}

Action animate(Ref<Animation> animation) {
    // A null or empty animation becomes a wait of no length, as Animate could pick no frame from
    // it.
    return animation && !animation->frames.empty() ? Animate::action(std::move(animation)) : wait(0);
}

Action wait(float seconds) {
    return tween(seconds, {});
}

Action tween(float seconds, std::function<void(float)> apply) {
    return Tween::action(seconds, std::move(apply));
}

Action call(std::function<void()> callback) {
    // The lambda takes a Node, so this reaches the other overload and not itself.
    return call([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action call(std::function<void(Node&)> callback) {
    return Instant::action(std::move(callback));
}

Action place(Vec2 position) {
    // A travel running on the same node takes this jump for an outside move and goes on from the
    // new place.
    return call([=](Node& node) { node.setPosition(position); });
}

Action show() {
    return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Action flipX(bool flipped) {
    return onSprite(&Sprite::setFlippedX, flipped);
}

Action flipY(bool flipped) {
    return onSprite(&Sprite::setFlippedY, flipped);
}

Action removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
