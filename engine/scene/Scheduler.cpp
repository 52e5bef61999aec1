// The scheduler, and the half of Node that deals with actions and timers.
#include "engine/scene/Scheduler.h"

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

namespace engine {

struct RunningAction {
    Action action;
    int tag;
    uint64_t addedInStep;
    // Has to stay below `action`, which its initialiser reads.
    double duration = action.duration();
    double elapsed = 0;
    bool started = false;
    bool paused = false;
    bool stopped = false;
};

struct Timer {
    std::string key;
    double interval;
    bool repeats;
    std::shared_ptr<TimerCallback> callback;  // shared, because it may replace itself while it runs
    uint64_t addedInStep;
    double phase = 0;  // carries what is left over, so that the rate is right on average
    double sinceLastCall = 0;
    bool stopped = false;
};

// The node itself stores its index, negative when it is not listed, so joining twice does nothing
// and leaving needs no search.
void Scheduler::Roster::add(Node& node) {
    if (node.*slot_ >= 0) return;
    node.*slot_ = int(nodes_.size());
    nodes_.push_back(&node);
}

// Leaves a hole instead of shifting the rest, so that a walk in progress neither skips a node nor
// visits one twice.
void Scheduler::Roster::remove(Node& node) {
    if (node.*slot_ >= 0) nodes_[std::exchange(node.*slot_, -1)] = nullptr;
}

template <class Visit>
void Scheduler::Roster::forEach(Visit visit) {
    // Goes by index, as a node that joins may make the vector reallocate. The Ref keeps the node
    // alive while it is visited, even if the visit removes it from everything else.
    for (size_t i = 0, count = nodes_.size(); i < count; ++i) {
        if (const Ref<Node> node = nodes_[i]) visit(*node);
    }
}

// Moves nodes to new slots, so it must not run during a walk: {A, null, C} becomes {A, C}, and C's
// slot goes from 2 to 1.
void Scheduler::Roster::closeGaps() {
    if (!std::erase(nodes_, nullptr)) return;
    for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->*slot_ = int(i);
}

void Scheduler::advance(double seconds) {
    for (Roster* roster : {&acting_, &updating_, &timing_}) roster->closeGaps();
    // Raised before the walks. What was started between steps 7 and 8 is stamped 7 and runs in
    // step 8; what is started during step 8 is stamped 8 and is passed over until step 9.
    ++step_;
    // A scene change may be asked in the middle of this, so each node is asked afresh.
    const auto live = [](const Node& node) { return !director().isOnItsWayOut(node); };
    acting_.forEach([&](Node& node) {
        if (live(node)) node.advanceActions(seconds, step_);
    });
    updating_.forEach([&](Node& node) {
        if (node.entered_ && !node.timersPaused_ && live(node)) node.update(float(seconds));
    });
    timing_.forEach([&](Node& node) {
        if (live(node)) node.advanceTimers(seconds, step_);
    });
}

void Scheduler::stopAllActions() {
    acting_.forEach([](Node& node) { node.stopActions(); });
}

void Scheduler::stopAllTimers() {
    for (Roster* roster : {&updating_, &timing_}) roster->forEach([](Node& node) { node.stopTimers(); });
}

// The list is swapped out before it is cleared, so a node removed by a destructor lands in a fresh
// list, which the next round empties.
void Scheduler::releaseRemoved() {
    while (!removed_.empty()) std::exchange(removed_, {}).clear();  // a destructor may remove more
}

// The rosters hold plain pointers, so a node must be off all three before it is destroyed.
void Scheduler::forget(Node& node) {
    for (Roster* roster : {&acting_, &updating_, &timing_}) roster->remove(node);
}

void Node::run(Action action, int tag) {
    actions_.push_back(
        std::make_shared<RunningAction>(RunningAction{std::move(action), tag, scheduler().step_}));
    scheduler().acting_.add(*this);
}

void Node::runAfter(float seconds, std::function<void()> callback, int tag) {
    run(sequence(wait(seconds), call(std::move(callback))), tag);
}

bool Node::hasAction(int tag) const {
    return std::ranges::count(actions_, tag, &RunningAction::tag) > 0;
}

// Ends only the earliest added action with this tag; others with the same tag run on.
void Node::stopAction(int tag) {
    const Ref<Node> self = this;  // the action may be the last thing that holds it
    if (auto found = std::ranges::find(actions_, tag, &RunningAction::tag); found != actions_.end())
        endAction(*found, false);
}

void Node::stopActions() {
    const Ref<Node> self = this;
    while (!actions_.empty()) endAction(actions_.back(), false);
}

// Marks only the actions present now. One that is run later is not paused, unlike timers, which
// share one flag for the node.
void Node::pauseActions() {
    for (const auto& running : actions_) running->paused = true;
}

void Node::resumeActions() {
    for (const auto& running : actions_) running->paused = false;
}

// Takes the pointer by value, because the erase below may drop the list's own. The flag is set
// first, so a second call does nothing, as when an action stops itself in its last advance or is
// stopped again from `abandon`.
void Node::endAction(std::shared_ptr<RunningAction> running, bool finished) {
    if (std::exchange(running->stopped, true)) return;
    if (running->started && !finished) running->action->abandon(*this);
    std::erase(actions_, running);
    if (actions_.empty()) scheduler().acting_.remove(*this);
}

void Node::advanceActions(double seconds, uint64_t step) {
    // Works on a copy, since an action may add to or stop what is in `actions_`. All nodes share
    // this one buffer, so an action must not step the scheduler from within.
    auto& inHand = scheduler().actionsInHand_ = actions_;
    for (const auto& running : inHand) {
        // Tested afresh for each action, because the one before may have taken the node off the
        // tree or stopped this one.
        if (!entered_ || running->stopped || running->paused || running->addedInStep == step) continue;
        if (!std::exchange(running->started, true)) running->action->start(*this);
        running->elapsed += seconds;
        // An action of duration 0 starts, advances and ends within a single step.
        const bool last = running->elapsed + kTimeTolerance >= running->duration;
        running->action->advance({*this, running->stopped}, running->elapsed, last);
        if (last) endAction(running, true);
    }
    inHand.clear();
}

void Node::startTimer(const std::string& key, float interval, TimerCallback callback) {
    setTimer(key, interval, true, std::move(callback));
}

void Node::startTimerOnce(const std::string& key, float delay, TimerCallback callback) {
    setTimer(key, delay, false, std::move(callback));
}

// A repeating timer set again as repeating keeps its phase: 1.5 s into an interval of 2, a new
// interval of 1 is due at the next step. In other cases the count starts from 0.
void Node::setTimer(const std::string& key, float seconds, bool repeats, TimerCallback callback) {
    Timer timer{key, seconds, repeats, std::make_shared<TimerCallback>(std::move(callback)),
                scheduler().step_};
    scheduler().timing_.add(*this);
    const auto old = std::ranges::find(timers_, key, &Timer::key);
    if (old == timers_.end()) {
        timers_.push_back(std::make_shared<Timer>(std::move(timer)));
    } else if (repeats && (*old)->repeats) {
        (*old)->interval = seconds;
        (*old)->callback.swap(timer.callback);
    } else {
        // Replaces the contents in place, with the present step's stamp, so that a walk that still
        // holds this timer passes over it.
        std::swap(**old, timer);
    }
}

bool Node::hasTimer(const std::string& key) const {
    return std::ranges::count(timers_, key, &Timer::key) > 0;
}

void Node::stopTimer(const std::string& key) {
    const auto found = std::ranges::find(timers_, key, &Timer::key);
    if (found == timers_.end()) return;
    // Keeps the callback, and whatever it holds, until the node has been dealt with. The flag
    // tells a walk that has the timer in hand to skip it.
    const auto timer = *found;
    timer->stopped = true;
    timers_.erase(found);
    if (timers_.empty()) scheduler().timing_.remove(*this);
}

// Ends the per-frame updates as well. A callback may hold the last reference to the node, hence
// `self`.
void Node::stopTimers() {
    const Ref<Node> self = this;
    setUpdating(false);
    while (!timers_.empty()) stopTimer(timers_.back()->key);
}

void Node::setUpdating(bool updating) {
    updating ? scheduler().updating_.add(*this) : scheduler().updating_.remove(*this);
}

void Node::advanceTimers(double seconds, uint64_t step) {
    auto& inHand = scheduler().timersInHand_ = timers_;
    for (const auto& timer : inHand) {
        if (!entered_ || timersPaused_ || timer->stopped || timer->addedInStep == step) continue;
        timer->phase += seconds;
        timer->sinceLastCall += seconds;
        if (timer->phase + kTimeTolerance < timer->interval) continue;
        const double leftOver = timer->phase - timer->interval;
        // With interval 1 and steps of 0.4, the call comes at 1.2 and carries 0.2 over, so the
        // next comes after 0.8. A single step of 3.5 gives one call, not three, and drops the
        // rest.
        timer->phase = leftOver < timer->interval ? leftOver : 0;
        // Stopped before its call, so that the callback can start a timer with the same key again.
        if (!timer->repeats) stopTimer(timer->key);
        const auto callback = timer->callback;
        (*callback)(float(std::exchange(timer->sinceLastCall, 0)));
    }
    inHand.clear();
}

}  // namespace engine
