// An action is a value: build one from the functions in Actions.h, copy it freely, and run it on any node.
#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {

class Node;
class Action;

// What an action does. Time is counted from its start; an ease may ask for times outside its duration.
class Behaviour {
public:
    struct Context {
        Node& node;
        const bool& stopped;  // a callback may stop the action that is calling it
    };

    virtual ~Behaviour() = default;
    virtual std::unique_ptr<Behaviour> clone() const = 0;

    virtual double duration() const = 0;
    // Takes effect in one go, with nothing to wait for.
    virtual bool isInstant() const { return false; }
    // Called again for each repetition.
    virtual void start(Node&) {}
    // `last` is set once, for the call that must land on the exact end. False means that a stop cut it short.
    virtual bool advance(const Context& context, double time, bool last) = 0;
    // Stopped between its start and its end.
    virtual void abandon(Node&) {}
    virtual Action reversed() const;
};

class Action {
public:
    explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}
    Action(const Action& other) : behaviour_(other.behaviour_->clone()) {}
    Action(Action&&) = default;
    Action& operator=(Action other) {
        behaviour_ = std::move(other.behaviour_);
        return *this;
    }

    double duration() const { return behaviour_->duration(); }
    // The way back from a "by" action, or from a combination of them.
    Action reversed() const { return behaviour_->reversed(); }

    Behaviour* operator->() const { return behaviour_.get(); }

private:
    std::unique_ptr<Behaviour> behaviour_;
};

// Gives a behaviour its clone(), and a way to be made as an action.
template <class Derived, class Base = Behaviour>
class Clonable : public Base {
public:
    using Base::Base;

    template <class... Args>
    static Action action(Args&&... args) {
        return Action(std::make_unique<Derived>(std::forward<Args>(args)...));
    }
    std::unique_ptr<Behaviour> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
