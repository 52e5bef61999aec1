// The actions that are made of other actions.
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Builds actions out of others by handing each inner one its own share of the time. Each wrapper
// holds its parts as Members, which start them on their first advance and let them start again
// after their last. Time flows down as seconds since the part's own start, with a flag for the
// call that must finish it; false flows back up when a stop cuts the work short, and abandon()
// then reaches the parts still under way. An infinite duration marks what never ends, and passes
// up through the sums and maxima.
constexpr double kNever = std::numeric_limits<double>::infinity();

// One action inside another, started when it is first advanced.
class Member {
public:
    // The duration is asked for once and kept, so it must not change during the action's life.
    explicit Member(Action action) : action_(std::move(action)), duration_(action_.duration()) {}

    const Action& action() const { return action_; }
    double duration() const { return duration_; }
    // The tolerance lets a part end in the frame that falls a rounding error short of its end. An
    // infinite duration is not due at any finite time.
    bool isDue(double time) const { return time + kTimeTolerance >= duration_; }

    bool advance(const Behaviour::Context& context, double time, bool last) {
        // Clearing the flag on the last call makes the next advance start the action afresh, which
        // is how Repeat begins each pass.
        if (!std::exchange(underWay_, true)) action_->start(context.node);
        const bool whole = action_->advance(context, time, last);
        if (last) underWay_ = false;
        return whole;
    }
    void abandon(Node& node) {
        // Parts that have not started, or have already ended, have nothing to undo.
        if (std::exchange(underWay_, false)) action_->abandon(node);
    }

private:
    Action action_;
    double duration_;
    bool underWay_ = false;
};

class Group : public Behaviour {
public:
    explicit Group(std::vector<Action> actions) {
        members_.reserve(actions.size());
        for (Action& action : actions) members_.emplace_back(std::move(action));
    }

    // True for an empty group as well, which has nothing to wait for.
    bool isInstant() const override {
        return std::ranges::all_of(members_,
                                   [](const Member& member) { return member.action()->isInstant(); });
    }
    void abandon(Node& node) override {
        for (Member& member : members_) member.abandon(node);
    }

protected:
    std::vector<Member> members_;
};

class Sequence : public Clonable<Sequence, Group> {
public:
    using Clonable::Clonable;

    double duration() const override {
        double total = 0;
        for (const Member& step : members_) total += step.duration();
        return total;
    }
    void start(Node&) override {
        current_ = 0;
        currentStart_ = 0;
    }
    bool advance(const Context& context, double time, bool last) override {
        // One call may run through several steps. With steps of 1, 0 and 2 seconds, time 1.5 ends
        // the first, runs the second and gives the third 0.5. Adding up planned durations, not
        // frame times, keeps late frames from piling up into a delay.
        for (; current_ < members_.size(); currentStart_ += members_[current_++].duration()) {
            Member& step = members_[current_];
            // After a callback has stopped the action, the instant steps that follow directly
            // still run; the first one that takes time does not.
            if (context.stopped && !step.action()->isInstant()) return false;
            const bool ends = last || step.isDue(time - currentStart_);
            if (!step.advance(context, time - currentStart_, ends)) return false;
            if (!ends) break;
        }
        return true;
    }
    Action reversed() const override {
        std::vector<Action> steps;
        for (auto step = members_.rbegin(); step != members_.rend(); ++step)
            steps.push_back(step->action().reversed());
        return sequence(std::move(steps));
    }

private:
    size_t current_ = 0;
    double currentStart_ = 0;
};

class Spawn : public Clonable<Spawn, Group> {
public:
    using Clonable::Clonable;

    double duration() const override {
        double longest = 0;
        for (const Member& member : members_) longest = std::max(longest, member.duration());
        return longest;
    }
    // Must be as long as members_ before advance() reads it.
    void start(Node&) override { ended_.assign(members_.size(), false); }
    bool advance(const Context& context, double time, bool last) override {
        const double whole = duration();
        for (size_t i = 0; i < members_.size(); ++i) {
            Member& member = members_[i];
            // Advancing a member again after its end would start it anew.
            if (ended_[i]) continue;
            if (context.stopped && !member.action()->isInstant()) return false;
            // The longest members end only with the spawn, so that an ease around it can overshoot.
            ended_[i] = last || (member.duration() < whole && member.isDue(time));
            if (!member.advance(context, time, ended_[i])) return false;
        }
        return true;
    }
    Action reversed() const override {
        std::vector<Action> actions;
        for (const Member& member : members_) {
            // What ended early must begin late on the way back: a 1 second member of a 3 second
            // spawn first waits 2 seconds.
            actions.push_back(sequence(wait(duration() - member.duration()), member.action().reversed()));
        }
        return spawn(std::move(actions));
    }

private:
    std::vector<bool> ended_;
};

class Repeat : public Clonable<Repeat> {
public:
    // The count is a double so that it can hold kNever; a negative one becomes 0.
    Repeat(double times, Action body) : times_(std::max(times, 0.0)), body_(std::move(body)) {}

    double duration() const override {
        // Both special cases avoid infinity times 0, which is NaN.
        return times_ == kNever ? kNever : times_ == 0 ? 0 : times_ * body_.duration();
    }
    void start(Node&) override { done_ = passStart_ = 0; }
    bool advance(const Context& context, double time, bool last) override {
        // An endless repeat of a body with next to no length would go through a huge number of
        // passes in one frame, or never leave the loop below, so it gets one whole pass a frame.
        const bool onceAFrame = times_ == kNever && body_.duration() < 10 * kTimeTolerance;
        if (onceAFrame) return body_.advance(context, 0, true);
        // Time left over goes to the next pass: with a body of 0.5 seconds, time 1.2 ends two
        // passes and gives the third 0.2. A finite count is also what ends this loop when `last`
        // is set.
        for (; done_ < times_; ++done_, passStart_ += body_.duration()) {
            // Unlike in a sequence, no further pass begins after a stop, even if the body is
            // instant.
            if (context.stopped) return false;
            const bool ends = last || body_.isDue(time - passStart_);
            if (!body_.advance(context, time - passStart_, ends)) return false;
            if (!ends) break;
        }
        return true;
    }
    void abandon(Node& node) override { body_.abandon(node); }
    // Passes the count on as a double, since repeat() takes an int and could not carry kNever.
    Action reversed() const override { return action(times_, body_.action().reversed()); }

private:
    double times_;
    Member body_;
    double done_ = 0;
    double passStart_ = 0;
};

class Eased : public Clonable<Eased> {
public:
    Eased(Ease curve, Action inner) : curve_(std::move(curve)), inner_(std::move(inner)) {}

    double duration() const override { return inner_.duration(); }
    bool advance(const Context& context, double time, bool last) override {
        const double whole = duration();
        // The last call skips the curve and so lands on the true end. A length of 0 or infinity is
        // left uneased, as the sums would give NaN. With a curve of t * t, time 1 of 2 seconds
        // becomes 0.5.
        if (!last && whole > 0 && whole != kNever) time = whole * curve_(std::clamp(time / whole, 0.0, 1.0));
        return inner_.advance(context, time, last);
    }
    void abandon(Node& node) override { inner_.abandon(node); }
    Action reversed() const override {
        // Mirrors the curve so that the way back passes the same points. For t * t, a quarter of
        // the way back gives 1 - 0.5625 = 0.4375, just where the way out stood at three quarters.
        return eased([curve = curve_](float t) { return 1 - curve(1 - t); }, inner_.action().reversed());
    }

private:
    Ease curve_;
    Member inner_;
};

class OnNode : public Clonable<OnNode> {
public:
    OnNode(Ref<Node> target, Action inner) : target_(std::move(target)), inner_(std::move(inner)) {}

    double duration() const override { return inner_.duration(); }
    bool isInstant() const override { return inner_.action()->isInstant(); }
    bool advance(const Context& context, double time, bool last) override {
        // Swaps the node but hands on the same stop flag by reference, so a stop made inside a
        // callback is seen at once.
        return inner_.advance({*target_, context.stopped}, time, last);
    }
    // The undoing belongs to the target, not to the node that runs the action.
    void abandon(Node&) override { inner_.abandon(*target_); }
    Action reversed() const override { return onNode(target_, inner_.action().reversed()); }

private:
    Ref<Node> target_;
    Member inner_;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return Sequence::action(std::move(steps));
}

Action spawn(std::vector<Action> members) {
    return Spawn::action(std::move(members));
}

Action repeat(int times, Action body) {
    return Repeat::action(times, std::move(body));
}

Action forever(Action body) {
    return Repeat::action(kNever, std::move(body));
}

Action eased(Ease curve, Action action) {
    return Eased::action(std::move(curve), std::move(action));
}

Action onNode(Ref<Node> target, Action action) {
    // Without a target the time still passes, so the steps after it keep their places.
    return target ? OnNode::action(std::move(target), std::move(action)) : wait(action.duration());
}

}  // namespace engine
