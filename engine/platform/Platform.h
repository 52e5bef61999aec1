// The engine's life, as the host's renderer drives it. The thread that makes the surface and asks for frames
// is the engine's thread; post(), touches() and backKey() may be called from any other.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Dispatcher.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // At the first surface, and at the first surface or start after each end.
    virtual void launched() = 0;
    virtual void ended() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteredForeground() = 0;
};

// Runs a task on the engine's thread: at once when called there, otherwise in order before the next frame,
// also while the director is paused. While the engine does not run (before the first surface, and from an
// end to the next surface or start) a task is dropped, since there is nothing for it to reach, unless a start
// waits before it.
void post(std::function<void()> task);
// Posts the start of a piece of content: as post(), but it launches the engine after an end, and waits for
// the surface.
void postStart(std::function<void()> task);

namespace platform {

// The application is made at the first surface, and kept.
void setApplicationFactory(std::function<std::unique_ptr<Application>()> factory);

// For the first GL context and for every one that replaces it.
void surfaceMade(int width, int height);
void surfaceResized(int width, int height);
// Runs as many sixtieths of a second as have passed, then draws.
void frame();
// One frame of this length, without drawing.
void step(double seconds);

// Positions are in pixels from the surface's top left. Both take effect in the next frame.
void touches(TouchPhase phase, std::vector<Finger> fingers);
void backKey();

void enterBackground();
void enterForeground();
// Destroys the scene and empties every cache; from inside a frame, at that frame's end.
void end();

}  // namespace platform
}  // namespace engine
