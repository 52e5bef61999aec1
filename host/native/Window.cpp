// A window with an OpenGL ES 2 context, and its events.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "Desktop.h"

namespace {

// Leaves room for a title bar.
constexpr float kMostOfDesktop = 0.94f;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

// In pixels of the GL surface, which may differ from the window's own units on a dense display.
SDL_Point drawableSize() {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// One factor for both sides keeps the proportions. 1080 x 1920 on a desktop of 1920 x 1040 is
// limited by its height: 0.94 * 1040 / 1920 is about 0.51, a window of 549 x 977. If the desktop's
// size can't be read, the window is not scaled.
float scaleToFit(int width, int height) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (width <= desktop.w && height <= desktop.h)) return 1;
    return kMostOfDesktop * std::min(float(desktop.w) / width, float(desktop.h) / height);
}

// Calls a static method of the Java window that takes nothing, or two numbers.
struct Listener {
    // Valid only on this thread and during the present native call, so a listener is made for each
    // event and never kept.
    JNIEnv* env;
    jclass owner;

    void operator()(const char* method) const {
        env->CallStaticVoidMethod(owner, env->GetStaticMethodID(owner, method, "()V"));
    }
    void operator()(const char* method, int x, int y) const {
        env->CallStaticVoidMethod(owner, env->GetStaticMethodID(owner, method, "(II)V"), x, y);
    }
};

void deliver(const SDL_Event& event, const Listener& tell) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are ignored, but motion is passed on whether or not a button is down.
            if (event.button.button == SDL_BUTTON_LEFT)
                tell(event.button.state == SDL_PRESSED ? "mouseDown" : "mouseUp", event.button.x,
                     event.button.y);
            break;
        case SDL_MOUSEMOTION:
            tell("mouseMoved", event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
            // A held key repeats; only the first press counts.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) tell("escapePressed");
            break;
        case SDL_WINDOWEVENT:
            // Comes for changes made by the user and by the program alike.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                tell("resized", event.window.data1, event.window.data2);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) tell("minimised");
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) tell("restored");
            break;
        case SDL_QUIT:
            tell("closeRequested");
    }
}

}  // namespace

// Leaves SDL's video running when it succeeds. `Window_open` does not start it, so this has to be
// called first.
DESKTOP_ENTRY(jboolean, Window_hasDisplay)(JNIEnv*, jclass) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    // Signals belong to the Java machine.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // SDL can start with a driver that shows nothing on a screen, which doesn't count as a
    // display.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// Returns null on success, otherwise SDL's error text.
DESKTOP_ENTRY(jstring, Window_open)(JNIEnv* env, jclass, jstring title, jint width, jint height) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // These attributes take effect only if they are set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    const float scale = scaleToFit(width, height);
    window = SDL_CreateWindow(toText(env, title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              int(width * scale), int(height * scale), SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    // The context stays null when the window fails, so one test covers both steps.
    if (!context) return env->NewStringUTF(SDL_GetError());
    // Ties each swap to the display's refresh.
    SDL_GL_SetSwapInterval(1);
    return nullptr;
}

DESKTOP_ENTRY(jint, Window_width)(JNIEnv*, jclass) {
    return drawableSize().x;
}

DESKTOP_ENTRY(jint, Window_height)(JNIEnv*, jclass) {
    return drawableSize().y;
}

DESKTOP_ENTRY(void, Window_deliverEvents)(JNIEnv* env, jclass owner) {
    // Stops once a Java method has thrown, as most JNI calls are forbidden while an exception is
    // pending. The remaining events stay queued for the next call.
    for (SDL_Event event; !env->ExceptionCheck() && SDL_PollEvent(&event);) deliver(event, {env, owner});
}

DESKTOP_ENTRY(void, Window_swap)(JNIEnv*, jclass) {
    SDL_GL_SwapWindow(window);
}

DESKTOP_ENTRY(void, Window_close)(JNIEnv*, jclass) {
    // The context goes before the window it was made for. `SDL_Quit` then ends all of SDL, audio
    // included.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
