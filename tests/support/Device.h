// A tablet or a phone without a display, in virtual time. A test plays on it as a child does, by touch, and
// asks what the child would see and hear and what the host was told. It draws only for a picture or a pixel.
//
// When it is destroyed it ends the engine, and fails the test if an asset was missing or anything has leaked.
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "app/StepKind.h"
#include "engine/input/Dispatcher.h"
#include "support/FakeHost.h"

namespace test {

using namespace ::testing;
// GoogleMock has matchers of these names.
using engine::Ref;
using engine::Value;

struct Display {
    const char* name;
    int width;
    int height;
    bool tablet;

    constexpr Display upright() const { return {name, height, width, tablet}; }
};
constexpr Display kTablet{"Tablet", 1024, 768, true};
constexpr Display kWideTablet{"WideTablet", 1280, 720, true};
constexpr Display kPhone{"Phone", 1280, 720, false};

// For TEST_P on a 4:3 tablet and a 16:9 phone: `using MyGame = OnBothDisplays; ON_BOTH_DISPLAYS(MyGame);`
using OnBothDisplays = TestWithParam<Display>;
#define ON_BOTH_DISPLAYS(Suite)                                \
    INSTANTIATE_TEST_SUITE_P(, Suite, Values(kTablet, kPhone), \
                             [](const auto& info) { return info.param.name; })

// A point of the window, given as itself or as the middle of a node. A null node ends the test.
struct Spot : Vec2 {
    Spot(Vec2 point) : Vec2(point) {}
    Spot(Number auto x, Number auto y) : Vec2(x, y) {}
    Spot(const Node* node);
    template <class T>
    Spot(const Ref<T>& node) : Spot(node.get()) {}
};

// In patterns, '*' stands for anything, and a pattern may match a path from any of its slashes on.
bool matches(std::string_view pattern, std::string_view name);

class Device {
public:
    explicit Device(Display display = kTablet, uint32_t seed = 1);
    Device(const Device&) = delete;
    ~Device();

    static std::string packFolder();
    const Display& display() const { return display_; }
    FakeHost& host() { return *host_; }
    SpeechRecorder& recorder() { return host_->service<SpeechRecorder>(); }

    // ---- Starting. The host's other entries are in entry/Entries.h. ----

    // Returns when the loading screen has given way to the step's own.
    void startStep(int level, int unit, StepKind kind);
    // By its name in the table of screens.
    void open(const std::string& screen);

    // ---- Time ----

    double now() const { return clock_->steadySeconds(); }
    void step();
    void wait(double seconds);
    // Ends the test if it does not come true in time.
    void waitUntil(const std::function<bool()>& condition, const std::string& what, double limit = 60);
    void setFrameRate(double framesPerSecond) { frameSeconds_ = 1 / framesPerSecond; }
    // Runs in place of the engine's frame, which it is given to call. For measuring.
    std::function<void(const std::function<void()>& frame)> aroundFrame;
    // Told of each touch event, in window pixels from the top left, just before it is sent. For recording.
    std::function<void(TouchPhase phase, const std::vector<Finger>& fingers)> onTouch;

    // ---- Touch. Each of these takes at least one frame. ----

    void press(Spot spot, int finger = 0);
    void moveTo(Spot spot, double seconds = 0, int finger = 0);
    void release(int finger = 0);
    void cancel(int finger = 0);
    void tap(Spot spot);
    void drag(Spot from, Spot to, double seconds = 0.3);
    // Several fingers in one event.
    void tapTogether(const std::vector<Spot>& spots);
    void back();

    // ---- Seeing. Nodes come in drawing order. ----

    // Visible, not transparent, not shrunk to nothing, and with its middle in the window.
    static bool canSee(const Node& node);
    // Reaching from the window's left side to its right, as ground or a belt should.
    static bool spansTheWidth(const Node& node);
    // All of it inside the window, as a board or a button should be.
    static bool liesInWindow(const Node& node);
    // Every T in the running scene, seen or not; and the first of them, or null.
    template <class T>
    std::vector<Ref<T>> all() const {
        std::vector<Ref<T>> found;
        walk([&](Node& node) {
            if (T* wanted = node.as<T>()) found.push_back(wanted);
        });
        return found;
    }
    template <class T>
    T* first() const {
        const auto found = all<T>();
        return found.empty() ? nullptr : found.front().get();
    }
    // The sprites that can be seen and whose frame or file name matches; and the frontmost of them, or null.
    std::vector<Ref<Sprite>> findAll(std::string_view pattern) const;
    Sprite* find(std::string_view pattern) const;
    Sprite* waitFor(const std::string& pattern, double limit = 60);
    Label* findLabel(std::string_view pattern) const;

    Image picture();
    Colour pixelAt(Spot spot);
    // Saves "$GAME_SHOTS/<test>-<name>.png" if that variable is set; otherwise does nothing.
    void shot(const std::string& name);

    // ---- Hearing, and the debug log ----

    const std::vector<std::string>& sounds() const { return sounds_; }
    int timesHeard(std::string_view pattern) const;
    // Waits for the next time it is played.
    void waitToHear(const std::string& pattern, double limit = 60);
    int timesLogged(std::string_view pattern) const;

    // ---- The end of a step ----

    bool showsReward() const;
    void waitForReward(double limit = 60);
    // Waits for the mascot, taps it, and returns when the next screen has come.
    void tapReward();
    // What updateCourseProgress was told: "level unit kind words sentences score".
    std::vector<std::string> reports() const { return host_->calls("updateCourseProgress"); }

    // ---- Damaged packs. After any of these a missing asset no longer fails the test. ----

    void allowMissingAssets() { missingAllowed_ = true; }
    void hideFiles(std::string pattern);
    void editFiles(std::string pattern, std::function<void(std::string& content)> edit);
    void editPropertyList(std::string pattern, std::function<void(Value&)> edit);
    std::set<std::string> missingAssets() const;
    std::set<std::string> filesRead() const;

private:
    using Edit = std::function<bool(Bytes&)>;

    void walk(const std::function<void(Node&)>& visit) const;
    void send(TouchPhase phase, const std::vector<int>& fingers);
    void interceptReads();

    Display display_;
    std::string folder_;
    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<FakeHost> host_;
    double frameSeconds_ = kFrameSeconds;
    std::map<int, Vec2> fingers_;
    std::vector<std::string> sounds_;
    bool missingAllowed_ = false;

    mutable std::mutex mutex_;  // the background loader reads files, and logs, too
    std::vector<std::string> log_;
    std::set<std::string> missing_;
    std::set<std::string> read_;
    std::vector<std::pair<std::string, Edit>> edits_;
};

}  // namespace test
