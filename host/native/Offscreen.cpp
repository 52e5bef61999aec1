// An OpenGL ES 2 context that needs no display, and pictures of it.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <png.h>

#include <vector>

#include "Desktop.h"

// May be called again, for another size say: the context that is current on this thread is then
// replaced. False means that no usable context was made.
DESKTOP_ENTRY(jboolean, Offscreen_open)(JNIEnv*, jclass, jint width, jint height) {
    // clang-format off
    constexpr EGLint kWanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE, 8,
                                  EGL_STENCIL_SIZE, 8,
                                  EGL_NONE};
    // clang-format on
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};

    const EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint found = 0;
    // `eglChooseConfig` can succeed with no match, so `found` is tested as well.
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, kWanted, &config, 1, &found) ||
        !found)
        return false;
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
        // EGL puts off destroying what is still current, so the old pair really goes when
        // `eglMakeCurrent` below replaces it.
        eglDestroySurface(display, eglGetCurrentSurface(EGL_DRAW));
        eglDestroyContext(display, eglGetCurrentContext());
    }
    const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
    return surface && context && eglMakeCurrent(display, surface, surface, context);
}

// Reads the current context's framebuffer, so it must run on the thread that opened it, after
// drawing and before anything clears it.
DESKTOP_ENTRY(jboolean, Offscreen_writePng)(JNIEnv* env, jclass, jstring file, jint width, jint height) {
    constexpr int kChannels = 4;
    // At four bytes to a pixel, rows meet GL's default alignment of 4 and have no padding.
    std::vector<uint8_t> pixels(size_t(width) * height * kChannels);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // A display ignores what blending leaves in the alpha channel.
    for (size_t alpha = kChannels - 1; alpha < pixels.size(); alpha += kChannels) pixels[alpha] = 255;

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width),
                    .height = png_uint_32(height),
                    .format = PNG_FORMAT_RGBA};
    // GL gives the bottom row first. A negative stride tells libpng so and turns the picture
    // upright: width 100 gives -400.
    const int bottomRowFirst = -width * kChannels;
    return png_image_write_to_file(&image, toText(env, file).c_str(), 0, pixels.data(), bottomRowFirst,
                                   nullptr) != 0;
}
