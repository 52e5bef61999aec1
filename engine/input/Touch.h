#pragma once

#include <limits>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Points are in the window's space.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

constexpr int kFirstTouchPriority = std::numeric_limits<int>::min();
constexpr int kMenuTouchPriority = -128;

struct TouchOptions {
    int priority = 0;          // the lower number goes first; among equals, the later to register
    bool swallows = false;     // a touch that it claims goes no further
    bool oneFinger = false;    // it is offered no touch while it has one
    bool wholeEvents = false;  // it gets onTouches() in place of the four single-touch calls
};

}  // namespace engine
