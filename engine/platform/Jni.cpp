/*
 * Carries java::call over to a Java virtual machine through JNI. connect() installs a
 * MachineBridge, whose callStatic() opens a Visit, finds class and method, converts the arguments,
 * calls, and converts the result back. Exceptions are checked after each step that may throw,
 * since JNI permits hardly any call while one is pending. Strings cross as UTF-16 through toText()
 * and toJava().
 */
#include "engine/platform/Jni.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/Text.h"
#include "engine/platform/Java.h"

namespace engine::jni {
namespace {

constexpr const char* kRendererClass = "com/morvik/engine/Renderer";
constexpr char32_t kHighSurrogate = 0xd800, kLowSurrogate = 0xdc00, kFirstBeyondPlane = 0x10000;

// Clears and logs a pending exception; true if there was one.
bool caught(JNIEnv* env, const std::string& during) {
    const jthrowable exception = env->ExceptionOccurred();
    if (!exception) return false;
    // Must come before the calls below, which are not allowed while an exception is pending.
    env->ExceptionClear();
    const jmethodID describe =
        env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto description = static_cast<jstring>(env->CallObjectMethod(exception, describe));
    // toString() may itself throw; the description is then null and is logged as empty text.
    if (env->ExceptionCheck()) env->ExceptionClear();
    debugLog("Java exception in {}: {}", during, toText(env, description));
    return true;
}

// A thread's way into Java for one call: attached if need be, its local references freed afterwards.
class Visit {
public:
    explicit Visit(JavaVM* machine) : machine_(machine) {
        constexpr int kLocalReferences = 32;
        void* env = nullptr;
        // Only a thread attached here is detached again; one that Java already knew stays
        // attached.
        if (machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED)
            attached_ = machine->AttachCurrentThread(&env, nullptr) == JNI_OK;
        env_ = static_cast<JNIEnv*>(env);
        // A failed push leaves an exception pending and no frame to pop, so env_ becomes null,
        // which callers see through env().
        if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK)
            std::exchange(env_, nullptr)->ExceptionClear();
    }
    // A copy would pop the frame and detach the thread a second time.
    Visit(const Visit&) = delete;
    ~Visit() {
        // The frame has to go while the thread is still attached.
        if (env_) env_->PopLocalFrame(nullptr);
        if (attached_) machine_->DetachCurrentThread();
    }

    JNIEnv* env() const { return env_; }

private:
    JavaVM* machine_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

class MachineBridge : public java::Bridge {
public:
    // Only the thread that loads the library is sure to see the host's classes, so their loader is kept.
    explicit MachineBridge(JavaVM* machine) : machine_(machine) {
        const Visit visit(machine);
        JNIEnv* env = visit.env();
        const jclass renderer = env->FindClass(kRendererClass);
        if (caught(env, kRendererClass)) return;
        const jmethodID getLoader =
            env->GetMethodID(env->GetObjectClass(renderer), "getClassLoader", "()Ljava/lang/ClassLoader;");
        const jobject loader = env->CallObjectMethod(renderer, getLoader);
        // Without a loader, findClass() falls back on FindClass.
        if (caught(env, "getClassLoader") || !loader) return;
        // The local reference ends with this visit's frame, while the bridge needs the loader in
        // later calls and on other threads.
        loader_ = env->NewGlobalRef(loader);
        loadClass_ = env->GetMethodID(env->GetObjectClass(loader), "loadClass",
                                      "(Ljava/lang/String;)Ljava/lang/Class;");
    }

    std::optional<java::Argument> callStatic(const java::Call& call) override {
        const Visit visit(machine_);
        JNIEnv* env = visit.env();
        if (!env) return {};
        const jclass owner = findClass(env, call.className);
        if (caught(env, call.className)) return {};
        const jmethodID method = env->GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
        if (caught(env, call.method)) return {};

        std::vector<jvalue> values(call.arguments.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const java::Argument& argument = call.arguments[i];
            if (auto* flag = std::get_if<bool>(&argument)) values[i].z = *flag;
            if (auto* integer = std::get_if<int>(&argument)) values[i].i = *integer;
            if (auto* real = std::get_if<float>(&argument)) values[i].f = *real;
            // The Java string is a local reference and lives until the visit ends, which is after
            // the call.
            if (auto* text = std::get_if<std::string>(&argument)) values[i].l = toJava(env, *text);
        }

        java::Argument result;
        jobject returned = nullptr;
        // The last character of the signature tells the result type: "(I)Z" ends in Z, while a
        // string result ends in ';' and takes the default branch.
        switch (call.signature.back()) {
            case 'V':
                env->CallStaticVoidMethodA(owner, method, values.data());
                break;
            case 'Z':
                result = env->CallStaticBooleanMethodA(owner, method, values.data()) != JNI_FALSE;
                break;
            case 'I':
                result = env->CallStaticIntMethodA(owner, method, values.data());
                break;
            case 'F':
                result = env->CallStaticFloatMethodA(owner, method, values.data());
                break;
            default:
                returned = env->CallStaticObjectMethodA(owner, method, values.data());
        }
        // Checked before the result is used, because a call that threw has no meaningful value.
        if (caught(env, call.method)) return java::Void{};
        // A null string leaves the result Void, which java::call turns into "".
        if (returned) result = toText(env, static_cast<jstring>(returned));
        return result;
    }

private:
    jclass findClass(JNIEnv* env, std::string name) const {
        if (!loader_) return env->FindClass(name.c_str());
        // loadClass wants dots where FindClass wants slashes: com/morvik/engine/Renderer becomes
        // com.morvik.engine.Renderer.
        std::ranges::replace(name, '/', '.');
        return static_cast<jclass>(env->CallObjectMethod(loader_, loadClass_, toJava(env, name)));
    }

    JavaVM* machine_;
    jobject loader_ = nullptr;
    jmethodID loadClass_ = nullptr;
};

}  // namespace

void connect(JavaVM* machine) {
    java::setBridge(std::make_shared<MachineBridge>(machine));
}

std::string toText(JNIEnv* env, jstring string) {
    if (!string) return "";
    std::vector<jchar> units(env->GetStringLength(string));
    if (!units.empty()) env->GetStringRegion(string, 0, units.size(), units.data());
    std::u32string characters;
    for (char32_t unit : units) {
        // A low surrogate joins only a high one directly before it; a surrogate without its
        // partner is passed on as it is.
        const bool completesPair = (unit & 0xfc00) == kLowSurrogate && !characters.empty() &&
                                   (characters.back() & ~0x3ffu) == kHighSurrogate;
        if (completesPair) {
            // For 0xd83d 0xde00 this gives 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
            characters.back() =
                kFirstBeyondPlane + ((characters.back() - kHighSurrogate) << 10) + (unit - kLowSurrogate);
        } else {
            characters += unit;
        }
    }
    return encodeUtf8(characters);
}

jstring toJava(JNIEnv* env, const std::string& text) {
    std::u16string units;
    for (char32_t character : decodeUtf8(text)) {
        // The way back: 0x1f600 - 0x10000 = 0xf600, shifted by ten bits 0x3d, so the first unit is
        // 0xd83d. The low ten bits, 0x200, give 0xde00.
        if (character >= kFirstBeyondPlane)
            units += char16_t(kHighSurrogate + ((character - kFirstBeyondPlane) >> 10));
        units += char16_t(character >= kFirstBeyondPlane ? kLowSurrogate + (character & 0x3ff) : character);
    }
    // NewString takes a length and UTF-16, so zero characters and pairs pass unchanged, where
    // NewStringUTF would expect Java's modified UTF-8.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), units.size());
}

}  // namespace engine::jni
