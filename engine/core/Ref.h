// Reference counting for objects that live on the engine's thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class Ref;

class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    bool isHeldOnce() const { return holders_ == 1; }

protected:
    // Set-up that needs virtual calls or can fail. `make` runs it right after the constructor.
    virtual bool init() { return true; }

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    void hold() { ++holders_; }
    void drop() {
        if (--holders_ == 0) destroy();
    }
    void destroy();

    int holders_ = 1;  // `make` holds it while it is being constructed
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) static_cast<Counted*>(object_)->hold();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) static_cast<Counted*>(object_)->drop();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Constructs and sets up an object; null if its set-up fails.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    Counted& counted = *object;
    --counted.holders_;
    return counted.init() ? object : nullptr;
}

// The one instance of T. It is never destroyed, so nothing is torn down under a host that is exiting.
template <class T>
T& processWide() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
