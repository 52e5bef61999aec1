/*
 * Keeps one EGL display, config, context and pbuffer for the whole process and makes them current
 * on the calling thread. The first call of useOffscreenSurface opens the display and makes the
 * context; later calls only swap the surface, so GL objects survive a change of size.
 * replaceOffscreenContext relies on that first call, since it reuses the display, the config and
 * the surface.
 */
#include "support/Offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

EGLDisplay display = EGL_NO_DISPLAY;
EGLConfig config = nullptr;
EGLContext context = EGL_NO_CONTEXT;
EGLSurface surface = EGL_NO_SURFACE;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("no OpenGL ES 2 context can be made without a display");
}

void openDisplay() {
    // Tests run side by side; a pool of rasterising threads in each would only get in the way.
    setenv("LP_NUM_THREADS", "0", 0);
    constexpr EGLint kWanted[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_STENCIL_SIZE,
                                  8,
                                  EGL_NONE};
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint found = 0;
    // eglChooseConfig also succeeds when no config matches, so the count it found has to be
    // checked too.
    require(eglInitialize(display, nullptr, nullptr) &&
            eglChooseConfig(display, kWanted, &config, 1, &found) && found);
}

EGLContext newContext() {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // No context to share with is given, so a replacement starts without the textures and programs
    // of the one before.
    return eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
}

}  // namespace

void useOffscreenSurface(int width, int height) {
    if (display == EGL_NO_DISPLAY) {
        openDisplay();
        context = newContext();
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    // The old surface is destroyed only after the new one has become current.
    const EGLSurface old = std::exchange(surface, eglCreatePbufferSurface(display, config, size));
    require(eglMakeCurrent(display, surface, surface, context));
    if (old != EGL_NO_SURFACE) eglDestroySurface(display, old);
}

void replaceOffscreenContext() {
    const EGLContext old = std::exchange(context, newContext());
    require(eglMakeCurrent(display, surface, surface, context));
    eglDestroyContext(display, old);
}

}  // namespace test
