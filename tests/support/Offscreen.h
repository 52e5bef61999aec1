// OpenGL ES 2 without a display.
#pragma once

namespace test {

// Makes a surface of this size current on the calling thread. The context is kept from call to call.
void useOffscreenSurface(int width, int height);
// As when an app comes back from the background: everything that the old context held is gone.
void replaceOffscreenContext();

}  // namespace test
