/*
 * Gives the Java host's static methods C++ names, pairing class names from hostClass with method
 * names kept as strings. Calls go down to java::call through one of two templates: callSilently
 * writes nothing itself, while callLogging notes the call beforehand and an empty result
 * afterwards. Both turn an empty result into a default value, so callers cannot tell a failed call
 * from a real false, 0 or empty text. Nothing is remembered between calls, and no function checks
 * that another ran first, so the order of calls is up to the callers.
 */
#include "bridge/JNItools.h"

#include "engine/platform/Java.h"

namespace game::JNItools {
namespace {

using namespace hostClass;
using java::Void;

// Result cannot be deduced from the arguments, so callers that want an answer name it, as in
// callSilently<bool>; the others get Void. Args are deduced, and a Text argument arrives as
// std::string.
template <class Result = Void, class... Args>
Result callSilently(Text className, Text method, const Args&... args) {
    // An empty result becomes Result{}: false for bool, an empty string for std::string.
    return java::call<Result>(className, method, args...).value_or(Result{});
}

// If the method is missing, that is logged under `label`, which some calls leave empty.
template <class Result = Void, class... Args>
Result callLogging(Text label, Text className, Text method, const Args&... args) {
    // Written before the call, so the log still names the method when the call does not come back.
    // It also identifies the method for callers that pass an empty label.
    debugLog("calling the host's {}", method);
    const auto result = java::call<Result>(className, method, args...);
    // Tests for an empty result, not for a zero one: a host method that really answers 0 or false
    // is not logged here.
    if (!result) debugLog("jni:{}此方法不存在", label);
    return result.value_or(Result{});
}

// Uses the method name as its own label, so a failed stopRecord logs "jni:sendMSG_stopRecord"
// followed by the message.
template <class Result = Void, class... Args>
Result callNamed(Text className, Text method, const Args&... args) {
    return callLogging<Result>(method, className, method, args...);
}

}  // namespace

// Void is the default Result, so a failure leaves no trace for the caller. callJavaPaseKeyBack
// relies on this quiet form.
void callJavaStaticVoidMathod(Text className, Text method) {
    callSilently(className, method);
}

// A failed call reads as false, so phrase the host's question so that false is the answer to fall
// back on.
bool callJavaStaticVoidMathodgetbool(Text className, Text method) {
    return callSilently<bool>(className, method);
}

std::string callJavaStaticStringMathodgetstring(Text className, Text method) {
    return callSilently<std::string>(className, method);
}

// The six ints are forwarded in the order given and nothing here checks their meaning. VXInterface
// passes level, unit, kind, words, sentences and score, and the host's method has to take them in
// that order.
void callJavaStaticIntegerMethod_updateCourseProgress(Text className, Text method, int a, int b, int c, int d,
                                                      int e, int f) {
    callLogging("", className, method, a, b, c, d, e, f);
}

// Does the same as updateCourseProgress above; just the method name and the meaning of the numbers
// differ, and both come from the caller.
void callJavaStaticIntegerMethod_updateTestScore(Text className, Text method, int a, int b, int c, int d,
                                                 int e, int f) {
    callLogging("", className, method, a, b, c, d, e, f);
}

// A result of 0 means either no stars or a failed call; the debug log tells them apart.
int callJavaStaticIntegerMethod_getStar(Text className, Text method, int level, int unit) {
    return callLogging<int>("", className, method, level, unit);
}

// The Record functions fix the class to kRecorder and leave the method to the caller. They differ
// in the arguments they take and the type they return, so choose the one that matches the host
// method's signature.
void callJavaStaticVoidMethod_Record(Text method) {
    callLogging("", kRecorder, method);
}

void callJavaStaticStringInteger2Method_Record(Text method, Text text, int first, int second) {
    callLogging("", kRecorder, method, text, first, second);
}

void callJavaStaticIntegerMethod_Record(Text method, int value) {
    callLogging("", kRecorder, method, value);
}

// 0 stands for a failed call as well as for a real 0.
int callJavaStaticIntegerMathod_Record(Text method) {
    return callLogging<int>("", kRecorder, method);
}

float callJavaStaticFloatMathod_Record(Text method, Text text, int value) {
    return callLogging<float>("", kRecorder, method, text, value);
}

// Sends callClickBack to four activities in turn, without asking which one is showing. A failed
// call yields a default and the loop goes on, so one activity without the method does not keep the
// others from hearing it. kReading is not in the list.
void callJavaPaseKeyBack() {
    for (const char* activity : {kWordDuel, kCourse, kSpokenDuel, kPark})
        callJavaStaticVoidMathod(activity, "callClickBack");
}

void callJavaStaticVoidMethod_openLessonBrowser() {
    callNamed(kSpokenDuel, "sendMSG_openLessonBrowser");
}

// Goes through callSilently, unlike openLessonBrowser above, so a failure is not logged here.
void callJavaStatic_AudioTestGameActivity_OpenShareAudioTest(int first, int second) {
    callSilently(kSpokenDuel, "sendMSG_openShareAudioTest", first, second);
}

void callJavaStatic_GameTestGameActivity_OpenShareGameTest(int first, int second) {
    callSilently(kWordDuel, "sendMSG_openShareGame", first, second);
}

void callJavaMathod_ReadingGameActivity_setReadingFinished() {
    debugLog("设置完成读故事");
    callNamed(kReading, "setReadingFinished");
}

// The label lacks the "sendMSG_" prefix of the real method, so search the log for the shorter name
// when looking for a failure of these three analytics calls.
void callJavaStaticVoidMethod_AVOSCloud_ViewPageStart(Text page) {
    callLogging("MSG_AVOSCLOUD_VIEWPAGESTART", kAnalytics, "sendMSG_AVOSCLOUD_VIEWPAGESTART", page);
}

void callJavaStaticVoidMethod_AVOSCloud_ViewPageEnd(Text page) {
    callLogging("MSG_AVOSCLOUD_VIEWPAGEEND", kAnalytics, "sendMSG_AVOSCLOUD_VIEWPAGEEND", page);
}

void callJavaStaticVoidMethod_AVOSCloud_ViewEvent(Text event) {
    callLogging("MSG_AVOSCLOUD_VIEWEVENT", kAnalytics, "sendMSG_AVOSCLOUD_VIEWEVENT", event);
}

// False means that the host said no or that the call failed, so a caller that waits for the
// microphone treats both alike.
bool callJavaMathod_ReadingRecordManager_isOpenMicrophone() {
    return callNamed<bool>(kStoryRecorder, "sendMSG_isOpenMicrophone");
}

void callJavaMathod_ReadingRecordManager_beginRecord(int page, int book) {
    callNamed(kStoryRecorder, "sendMSG_beginRecord", page, book);
}

void callJavaMathod_ReadingRecordManager_stopRecord() {
    callNamed(kStoryRecorder, "sendMSG_stopRecord");
}

// Page comes before book here, as in beginRecord; both are ints, so the compiler does not catch a
// swap.
float callJavaMathod_ReadingRecordManager_getRecordAudioSometimes(int page, int book) {
    return callNamed<float>(kStoryRecorder, "sendMSG_getRecordAudioSometimes", page, book);
}

void callJavaMathod_ReadingRecordManager_storyRecordDeleteRecordFiles() {
    callNamed(kStoryRecorder, "sendMSG_storyRecordDeleteRecordFiles");
}

void callJavaMathod_ReadingRecordManager_storyRecordManageDealloc() {
    callNamed(kStoryRecorder, "sendMSG_storyRecordManageDealloc");
}

void callJavaMathod_ReadingRecordManager_createCurrentRecordFilePage(int book) {
    callLogging("createCurrentRecordFilePage", kStoryRecorder, "sendMSG_createCurrentRecordFilePage", book);
}

// A failed call gives false, the same answer as the host's own false.
bool callJavaMathod_ReadingRecordManager_isLoginStyle() {
    debugLog("判断是否登陆");
    return callNamed<bool>(kStoryRecorder, "sendMSG_isLoginStyle");
}

void callJavaMathod_ReadingRecordManager_callLogin() {
    debugLog("调用登陆");
    callNamed(kStoryRecorder, "sendMSG_callLogin");
}

void callJavaMathod_ReadingRecordManager_storyShareUpLoadResource(int book, Text pages) {
    callNamed(kStoryRecorder, "sendMSG_storyShareUpLoadResource", book, pages);
}

float callJavaMathod_ReadingRecordManager_getRecordAudioDuration(Text path) {
    return callNamed<float>(kStoryRecorder, "sendMSG_getRecordAudioDuration", path);
}

void callJavaMathod_ReadingRecordManager_sendMSG_checkRecord() {
    debugLog("检测录音功能");
    callNamed(kStoryRecorder, "sendMSG_checkRecord");
}

// False also covers a failed call, so resources may be reported absent when the question did not
// get through.
bool callJavaMathod_ParkGameActivity_sendMSG_checkParkRes(int game) {
    return callNamed<bool>(kPark, "sendMSG_checkParkRes", game);
}

void callJavaMathod_ParkGameActivity_sendMSG_downloadParkRes(int game) {
    callNamed(kPark, "sendMSG_downloadParkRes", game);
}

int callJavaMathod_ParkGameActivity_sendMSG_checkNetStatus() {
    return callLogging<int>("", kPark, "sendMSG_checkNetStatus");
}

// 0 is both a download at its start and a failed call, so a loop that polls this needs its own way
// to give up.
int callJavaMathod_ParkGameActivity_sendMSG_getParkDownloadPercent(int game) {
    return callLogging<int>("", kPark, "sendMSG_getParkDownloadPercent", game);
}

bool callJavaMathod_ParkGameActivity_sendMSG_isExitMathRes(int level, int unit) {
    return callNamed<bool>(kPark, "sendMSG_isExitMathRes", level, unit);
}

// The method is looked up by this exact spelling, so it can be changed just together with the
// host's.
void callJavaMathod_ParkGameActivity_sendMSG_addSearchPath(int game) {
    callNamed(kPark, "sendMSG_addMySearChpath", game);
}

}  // namespace game::JNItools
