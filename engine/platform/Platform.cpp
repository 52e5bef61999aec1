#include "engine/platform/Platform.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// After a longer stall the game slows down instead of racing to catch up.
constexpr int kMostStepsInFrame = 6;

using Task = std::function<void()>;

class TaskQueue {
public:
    void push(Task task) {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    size_t size() {
        const std::lock_guard lock(mutex_);
        return tasks_.size();
    }
    void clear() {
        const std::lock_guard lock(mutex_);
        tasks_.clear();
    }
    // Empty if there is none.
    Task pop() {
        const std::lock_guard lock(mutex_);
        if (tasks_.empty()) return {};
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        return task;
    }

private:
    std::mutex mutex_;
    std::deque<Task> tasks_;
};

struct Life {
    // Game code runs inside this, so that an end asked for meanwhile waits until it has returned.
    void guarded(const auto& work) {
        ++depth;
        work();
        if (--depth == 0 && ending) shutDown();
    }

    void launch() {
        thread = std::this_thread::get_id();
        if (std::exchange(launched, true)) return;
        input.clear();  // a back key pressed once too often would close the next game
        if (!application && factory) application = factory();
        if (application) application->launched();
    }

    void shutDown() {
        ++depth;
        thread = std::thread::id();
        if (application && launched) application->ended();
        director().shutDown();
        audio::restart();
        launched = ending = false;
        --depth;
    }

    // A task that follows an end launches the engine again, on the surface that is there.
    void runPosted() {
        for (size_t waiting = posted.size(); waiting > 0; --waiting) {
            launch();
            guarded(posted.pop());
        }
    }

    TaskQueue posted;
    TaskQueue input;
    std::atomic<std::thread::id> thread;  // none before the launch and after the end

    std::function<std::unique_ptr<Application>()> factory;
    std::unique_ptr<Application> application;
    bool hasSurface = false;
    bool launched = false;
    bool ending = false;
    int depth = 0;
    double simulatedUntil = 0;
};

Life& life() {
    return processWide<Life>();
}

}  // namespace

void post(Task task) {
    const bool onEngineThread = life().thread.load() == std::this_thread::get_id();
    if (onEngineThread && !life().ending) {
        life().guarded(task);
    } else {
        life().posted.push(std::move(task));
    }
}

namespace platform {

void setApplicationFactory(std::function<std::unique_ptr<Application>()> factory) {
    life().factory = std::move(factory);
}

void surfaceMade(int width, int height) {
    renderer().contextLost();
    renderer().prepareShaders();
    surfaceResized(width, height);
    life().hasSurface = true;
    life().simulatedUntil = currentClock().steadySeconds();
    life().launch();
    life().runPosted();
}

void surfaceResized(int width, int height) {
    if (width > 0 && height > 0) director().setSurface({width, height});
}

void frame() {
    if (!life().hasSurface) return;
    const double now = currentClock().steadySeconds();
    double& until = life().simulatedUntil;
    until = std::clamp(until, now - kMostStepsInFrame * kFrameSeconds, now + kFrameSeconds);
    if (director().skipsNextFrameTime()) {
        director().skipNextFrameTime(false);
        until = now;
    }
    life().runPosted();
    // Rounded, so that a 60 Hz display with some jitter gets one step in every frame.
    for (; until + kFrameSeconds / 2 < now; until += kFrameSeconds) step(kFrameSeconds);
    if (life().launched) director().draw();
}

void step(double seconds) {
    life().runPosted();
    if (!life().launched) return;
    life().guarded([&] {
        for (size_t waiting = life().input.size(); waiting > 0; --waiting) life().input.pop()();
        director().advance(seconds);
    });
}

void touches(TouchPhase phase, std::vector<Finger> fingers) {
    life().input.push([phase, fingers = std::move(fingers)]() mutable {
        if (director().isCrossFading()) return;
        for (auto& [id, point] : fingers)
            point = Vec2{point.x, director().surfaceSize().height - point.y} / director().pixelsPerUnit();
        dispatcher().touches(phase, fingers);
    });
}

void backKey() {
    life().input.push([] {
        if (!director().isCrossFading()) dispatcher().backKey();
    });
}

void enterBackground() {
    post([] {
        dispatcher().cancelAllTouches();
        renderer().saveDrawnTextures();
        if (life().application) life().application->enteredBackground();
    });
}

void enterForeground() {
    post([] {
        if (life().application) life().application->enteredForeground();
    });
}

void end() {
    // A second end would wait in the queue and strike the next launch.
    const std::thread::id thread = life().thread;
    const bool over = thread == std::thread::id() || (thread == std::this_thread::get_id() && life().ending);
    if (over && life().posted.size() == 0) return;
    post([] { life().ending = true; });
}

}  // namespace platform
}  // namespace engine
