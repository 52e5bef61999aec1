// The library's exported functions: each converts its Java arguments and hands them on.
#include "app/BuildSettings.h"
#include "bridge/JNItools.h"
#include "engine/platform/Jni.h"
#include "entry/Entries.h"

using namespace game;
using engine::jni::toJava;
using engine::jni::toText;

// The name is pasted after the package prefix to give the symbol that JNI looks up, in which
// underscores stand for the dots of a Java name: ui_vip_CourseGameAcitvity_startStep is startStep
// of the class CourseGameAcitvity in the subpackage ui.vip. The spelling must therefore match the
// Java side letter for letter, odd or not. extern "C" keeps C++ from mangling it.
#define COURSE_ENTRY(result, name) \
    extern "C" JNIEXPORT result JNICALL Java_com_quellora_english_zuvozuva_##name
// The same scheme under the other package prefix, so the first part of the name, such as jni or
// engine, is a subpackage.
#define PLATFORM_ENTRY(result, name) extern "C" JNIEXPORT result JNICALL Java_com_morvik_##name

namespace {

// A null title becomes an empty optional and does not reach toText. An empty Java string still
// gives a title, of no characters, so the two cases stay apart.
std::optional<std::string> titleOf(JNIEnv* env, jstring title) {
    return title ? std::optional(toText(env, title)) : std::nullopt;
}

}  // namespace

// The Java machine calls this as it loads the library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    // The machine is handed over before the entries are loaded, so that whatever load does can
    // already count on the connection.
    engine::jni::connect(machine);
    entry::load();
    // The machine refuses to load a library that answers with a JNI version it does not support.
    return JNI_VERSION_1_4;
}

// JNI passes the environment and the Java object ahead of the method's own arguments. They stay in
// the list even where they are unused and unnamed, or level would receive the wrong argument.
COURSE_ENTRY(void, ui_vip_CourseGameAcitvity_startStep)(JNIEnv*, jobject, jint level, jint unit, jint kind) {
    entry::startStep(level, unit, kind);
}

COURSE_ENTRY(void, audiotest_AudioTestGameActivity_startAudioTest)
(JNIEnv* env, jobject, jint issue, jstring title) {
    entry::startAudioTest(issue, titleOf(env, title));
}

COURSE_ENTRY(void, audiotest_AudioTestGameActivity_startAudioTestForKestu)
(JNIEnv* env, jobject, jint issue, jstring title) {
    entry::startAudioTestForKestu(issue, titleOf(env, title));
}

COURSE_ENTRY(void, reading_ReadingGameActivity_startMakeStory)
(JNIEnv* env, jobject, jint issue, jstring title) {
    entry::startMakeStory(issue, titleOf(env, title));
}

COURSE_ENTRY(void, game_GameTestGameActivity_startGameTest)(JNIEnv*, jobject, jint issue, jint mode) {
    entry::startGameTest(issue, mode);
}

COURSE_ENTRY(void, packgame_ParkGameActivity_startParkGame)(JNIEnv*, jobject) {
    entry::startParkGame();
}

// ok comes as a jint, so the Java declaration must take an int and not a boolean. The number is
// passed on as it came.
COURSE_ENTRY(void, ui_vip_CourseGameAcitvity_openCamaraCallBack)(JNIEnv*, jobject, jint ok) {
    entry::openCamaraCallBack(ok);
}

COURSE_ENTRY(void, reading_ReadingRecordManager_recordFinishedSuccessedCallBack)(JNIEnv*, jobject) {
    entry::recordFinishedSuccessedCallBack();
}

COURSE_ENTRY(void, reading_ReadingRecordManager_recordFinishedFailedCallBack)(JNIEnv*, jobject) {
    entry::recordFinishedFailedCallBack();
}

COURSE_ENTRY(void, reading_ReadingRecordManager_storyMakeFinishedCallBack)(JNIEnv*, jobject) {
    entry::storyMakeFinishedCallBack();
}

COURSE_ENTRY(void, reading_ReadingRecordManager_storyShareFinishedCallBack)(JNIEnv*, jobject) {
    entry::storyShareFinishedCallBack();
}

COURSE_ENTRY(void, reading_ReadingRecordManager_storyShareUpLoadResourceSuccessCallBack)(JNIEnv*, jobject) {
    entry::storyShareUpLoadResourceSuccessCallBack();
}

COURSE_ENTRY(void, reading_ReadingRecordManager_storyShareUpLoadResourceFailedCallBack)(JNIEnv*, jobject) {
    entry::storyShareUpLoadResourceFailedCallBack();
}

COURSE_ENTRY(void, packgame_ParkGameActivity_parkGameDownFail)(JNIEnv*, jobject, jint gameId) {
    entry::parkGameDownFail(gameId);
}

PLATFORM_ENTRY(void, jni_RecordManagerNative_nativeRecordAudioStart)(JNIEnv*, jobject, jint type) {
    entry::nativeRecordAudioStart(type);
}

PLATFORM_ENTRY(void, jni_RecordManagerNative_nativeRecordAudioFinished)(JNIEnv*, jobject, jint type) {
    entry::nativeRecordAudioFinished(type);
}

PLATFORM_ENTRY(void, jni_RecordManagerNative_nativePlayAudioFinished)
(JNIEnv*, jobject, jint type, jint value) {
    entry::nativePlayAudioFinished(type, value);
}

COURSE_ENTRY(void, ui_base_BaseGameActivity_addSearchPath)(JNIEnv* env, jobject, jstring path) {
    entry::addSearchPath(toText(env, path));
}

COURSE_ENTRY(void, reading_ReadingRecordManager_convertWAV2MP3)
(JNIEnv* env, jobject, jstring wav, jstring mp3) {
    JNItools::convertWAV2MP3(toText(env, wav), toText(env, mp3));
}

// Text goes both ways here: the two arguments are converted from Java strings, and the answer is
// turned back into one for the caller.
PLATFORM_ENTRY(jstring, engine_PathUtils_getZipFilePath)(JNIEnv* env, jobject, jstring spec, jstring folder) {
    return toJava(env, JNItools::getZipFilePath(toText(env, spec), toText(env, folder)));
}

COURSE_ENTRY(jstring, preference_SystemSettingHelper_getNativeKey)(JNIEnv* env, jobject) {
    return toJava(env, std::string(buildSettings::settingsKey));
}

PLATFORM_ENTRY(void, jni_RecordManagerNative_pauseTheGame)(JNIEnv*, jobject) {
    entry::pauseTheGame();
}

PLATFORM_ENTRY(void, jni_RecordManagerNative_resumeTheGame)(JNIEnv*, jobject) {
    entry::resumeTheGame();
}

COURSE_ENTRY(void, App_finishedTheGameEngine)(JNIEnv*, jobject) {
    entry::finishedTheGameEngine();
}
