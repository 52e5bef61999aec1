// The native methods of the engine's own Java classes. docs/host-integration.md says when to call each.
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/platform/Jni.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

using namespace engine;

// The virtual machine finds a native method by its symbol, such as
// Java_com_morvik_engine_Renderer_frame, so the package, class and method names here must match
// the Java side; the parameter list follows the macro.
#define ENGINE_ENTRY(name) extern "C" JNIEXPORT void JNICALL Java_com_morvik_engine_##name

ENGINE_ENTRY(Renderer_surfaceMade)(JNIEnv*, jclass, jint width, jint height) {
    std::puts("renderer start");
    platform::surfaceMade(width, height);
    std::puts("renderer ready");
    std::fflush(stdout);
}

ENGINE_ENTRY(Renderer_surfaceResized)(JNIEnv*, jclass, jint width, jint height) {
    platform::surfaceResized(width, height);
}

// Does nothing until surfaceMade() has been called.
ENGINE_ENTRY(Renderer_frame)(JNIEnv*, jclass) {
    platform::frame();
}

ENGINE_ENTRY(Renderer_touches)
(JNIEnv* env, jclass, jint phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // The phase arrives as a number in the order of TouchPhase, from 0 for Began to 3 for
    // Cancelled; others would make an invalid enum value.
    if (!ids || !xs || !ys || phase < 0 || phase > int(TouchPhase::Cancelled)) return;
    // The shortest array decides, so the region reads below stay within bounds: lengths 2, 2 and 1
    // give one finger.
    std::vector<Finger> fingers(
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)}));
    for (size_t i = 0; i < fingers.size(); ++i) {
        env->GetIntArrayRegion(ids, i, 1, &fingers[i].id);
        env->GetFloatArrayRegion(xs, i, 1, &fingers[i].position.x);
        env->GetFloatArrayRegion(ys, i, 1, &fingers[i].position.y);
    }
    platform::touches(TouchPhase(phase), std::move(fingers));
}

// Only queued here; the layers hear of it in the next step.
ENGINE_ENTRY(Renderer_backKey)(JNIEnv*, jclass) {
    platform::backKey();
}

ENGINE_ENTRY(Renderer_enterBackground)(JNIEnv*, jclass) {
    platform::enterBackground();
}

ENGINE_ENTRY(Renderer_enterForeground)(JNIEnv*, jclass) {
    platform::enterForeground();
}

ENGINE_ENTRY(Renderer_setDpi)(JNIEnv*, jclass, jfloat dpi) {
    // Zero, negative numbers and NaN fail this test and leave the setting unchanged.
    if (dpi > 0) director().setDpi(dpi);
}

ENGINE_ENTRY(Renderer_setDebugLog)(JNIEnv*, jclass, jboolean on) {
    setLogSink(on ? [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); } : LineSink());
}

// A null folder arrives as an empty string.
ENGINE_ENTRY(PathUtils_setResourceRoot)(JNIEnv* env, jclass, jstring folder) {
    files::setResourceRoot(jni::toText(env, folder));
}

ENGINE_ENTRY(PathUtils_setWritablePath)(JNIEnv* env, jclass, jstring folder) {
    files::setWritablePath(jni::toText(env, folder));
}
