// What the desktop host's native methods share.
#pragma once

#include <jni.h>

#include <string>

#define DESKTOP_ENTRY(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_morvik_desktop_##name

inline std::string toText(JNIEnv* env, jstring string) {
    // Sized in bytes, while the region below is counted in UTF-16 units: "é" is two bytes but one
    // unit.
    std::string text(env->GetStringUTFLength(string), '\0');
    env->GetStringUTFRegion(string, 0, env->GetStringLength(string), text.data());
    return text;
}
