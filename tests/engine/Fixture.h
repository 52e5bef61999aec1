// The bare engine on a small surface, one pixel to a unit, in virtual time and with an empty resource folder.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/platform/Platform.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Colour colour, std::ostream* out);

constexpr Colour kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class EngineTest : public testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 100;

    EngineTest();
    // Ends the engine, and expects every node and texture to have gone.
    ~EngineTest() override;

    // Runs an empty scene, and forgets the trace.
    void newScene();
    Scene& scene() { return *director().runningScene(); }

    void step(int frames = 1, double seconds = kFrameSeconds);
    // At a point of the window; each takes a frame.
    void touch(TouchPhase phase, Vec2 point, int finger = 0);
    void tap(Vec2 point);

    // What has happened so far, as words with a space between them.
    void note(const std::string& word) { trace += (trace.empty() ? "" : " ") + word; }
    std::function<void()> noting(const std::string& word) {
        return [=, this] { note(word); };
    }
    Action say(const std::string& word) { return call(noting(word)); }

    void write(const std::string& name, const Bytes& content);
    void write(const std::string& name, std::string_view content);

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(1);
    std::string folder;
    std::string trace;
    std::vector<std::string> missing;
};

Image plainImage(int width, int height, Colour colour);
Ref<Sprite> plainSprite(int width, int height, Colour colour);

}  // namespace engine
