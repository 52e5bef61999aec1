// How the host's answers find the screen that waits for them: a member `Current<MyLayer> current_{this}`
// makes the newest living MyLayer the one that Current<MyLayer>::get() returns.
#pragma once

namespace game {

template <class T>
class Current {
public:
    explicit Current(T* owner) : owner_(owner) { instance_ = owner; }
    Current(const Current&) = delete;
    ~Current() { leave(); }

    // For a screen that stops answering before it is destroyed, as when it leaves the stage.
    void leave() {
        if (instance_ == owner_) instance_ = nullptr;
    }

    // Null when there is none.
    static T* get() { return instance_; }

private:
    static inline T* instance_ = nullptr;
    T* owner_;
};

}  // namespace game
