#include "engine/platform/Platform.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// After a longer stall the game slows down instead of racing to catch up.
constexpr int kMostStepsInFrame = 6;

using Task = std::function<void()>;

struct Posted {
    Task task;
    bool starts = false;  // launches the engine when it has ended
};

template <class Item>
class TaskQueue {
public:
    void push(Item item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    size_t size() {
        const std::lock_guard lock(mutex_);
        return items_.size();
    }
    void clear() {
        const std::lock_guard lock(mutex_);
        items_.clear();
    }
    // Empty if there is none.
    Item pop() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return {};
        Item item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

private:
    std::mutex mutex_;
    std::deque<Item> items_;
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
        running = true;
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
        launched = ending = running = false;
        --depth;
    }

    // A start that follows an end launches the engine again, on the surface that is there; what comes between
    // the end and the start finds no game to answer, and is dropped.
    void runPosted() {
        for (size_t waiting = posted.size(); waiting > 0; --waiting) {
            Posted next = posted.pop();
            if (next.starts) {
                launch();
                --startsWaiting;
            }
            if (launched) guarded(next.task);
        }
    }

    // Read across threads: the number first, so that a start that has launched the engine meanwhile is seen.
    bool isAsleep() const { return startsWaiting == 0 && !running; }

    TaskQueue<Posted> posted;
    TaskQueue<Task> input;
    std::atomic<std::thread::id> thread;  // none before the launch and after the end
    std::atomic<bool> running = false;    // from the launch to the end
    std::atomic<int> startsWaiting = 0;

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

void enqueue(Posted posted) {
    const bool onEngineThread = life().thread.load() == std::this_thread::get_id();
    if (onEngineThread && !life().ending) return life().guarded(posted.task);
    if (posted.starts) {
        ++life().startsWaiting;
    } else if (life().isAsleep()) {
        return;  // before the first start or surface, or after an end
    }
    life().posted.push(std::move(posted));
}

}  // namespace

void post(Task task) {
    enqueue({std::move(task)});
}

void postStart(Task task) {
    enqueue({std::move(task), true});
}

namespace platform {

void setApplicationFactory(std::function<std::unique_ptr<Application>()> factory) {
    life().factory = std::move(factory);
}

void surfaceMade(int width, int height) {
    renderer().contextLost();
    renderer().prepareShaders();
    prepareFonts();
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
    const bool onEngineThread = life().thread.load() == std::this_thread::get_id();
    if (onEngineThread && life().ending) return;  // it comes at this frame's end already
    // Once the engine has ended, a second end is dropped with everything else that comes before the next
    // start.
    post([] { life().ending = true; });
}

}  // namespace platform
}  // namespace engine
