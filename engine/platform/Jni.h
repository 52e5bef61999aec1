// The real Java virtual machine.
#pragma once

#include <jni.h>

#include <string>

namespace engine::jni {

// From the library's load hook: sends java::call to this machine.
void connect(JavaVM* machine);

// Real UTF-8, not Java's modified kind. A null string is empty.
std::string toText(JNIEnv* env, jstring string);
jstring toJava(JNIEnv* env, const std::string& text);

}  // namespace engine::jni
