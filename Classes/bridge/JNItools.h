// Every call into the Java host. Each looks its static method up afresh; a method that is missing or throws
// gives false, 0 or an empty text.
#pragma once

#include "Prelude.h"

namespace game {

namespace hostClass {
constexpr const char* kCourse = "com/quellora/english/zuvozuva/ui/vip/CourseGameAcitvity";
constexpr const char* kWordDuel = "com/quellora/english/zuvozuva/game/GameTestGameActivity";
constexpr const char* kSpokenDuel = "com/quellora/english/zuvozuva/audiotest/AudioTestGameActivity";
constexpr const char* kPark = "com/quellora/english/zuvozuva/packgame/ParkGameActivity";
constexpr const char* kReading = "com/quellora/english/zuvozuva/reading/ReadingGameActivity";
constexpr const char* kStoryRecorder = "com/quellora/english/zuvozuva/reading/ReadingRecordManager";
constexpr const char* kAppUtils = "com/quellora/english/zuvozuva/util/AppUtils";
constexpr const char* kPathUtils = "com/quellora/english/zuvozuva/util/PathUtils";
constexpr const char* kAnalytics = "com/quellora/english/zuvozuva/umeng/UmengStatistics";
constexpr const char* kRecorder = "com/morvik/jni/RecordManager";
}  // namespace hostClass

namespace JNItools {

using Text = const std::string&;

// Any class and method. These say nothing if it is missing.
void callJavaStaticVoidMathod(Text className, Text method);
bool callJavaStaticVoidMathodgetbool(Text className, Text method);
std::string callJavaStaticStringMathodgetstring(Text className, Text method);

// Reports.
void callJavaStaticIntegerMethod_updateCourseProgress(Text className, Text method, int a, int b, int c, int d,
                                                      int e, int f);
void callJavaStaticIntegerMethod_updateTestScore(Text className, Text method, int a, int b, int c, int d,
                                                 int e, int f);
int callJavaStaticIntegerMethod_getStar(Text className, Text method, int level, int unit);

// Any method of the speech recorder.
void callJavaStaticVoidMethod_Record(Text method);
void callJavaStaticStringInteger2Method_Record(Text method, Text text, int first, int second);
void callJavaStaticIntegerMethod_Record(Text method, int value);
int callJavaStaticIntegerMathod_Record(Text method);
float callJavaStaticFloatMathod_Record(Text method, Text text, int value);

// Navigation, sharing and analytics.
void callJavaPaseKeyBack();
void callJavaStaticVoidMethod_openLessonBrowser();
void callJavaStatic_AudioTestGameActivity_OpenShareAudioTest(int first, int second);
void callJavaStatic_GameTestGameActivity_OpenShareGameTest(int first, int second);
void callJavaMathod_ReadingGameActivity_setReadingFinished();
void callJavaStaticVoidMethod_AVOSCloud_ViewPageStart(Text page);
void callJavaStaticVoidMethod_AVOSCloud_ViewPageEnd(Text page);
void callJavaStaticVoidMethod_AVOSCloud_ViewEvent(Text event);

// The story recorder.
bool callJavaMathod_ReadingRecordManager_isOpenMicrophone();
void callJavaMathod_ReadingRecordManager_beginRecord(int page, int book);
void callJavaMathod_ReadingRecordManager_stopRecord();
float callJavaMathod_ReadingRecordManager_getRecordAudioSometimes(int page, int book);
void callJavaMathod_ReadingRecordManager_storyRecordDeleteRecordFiles();
void callJavaMathod_ReadingRecordManager_storyRecordManageDealloc();
void callJavaMathod_ReadingRecordManager_createCurrentRecordFilePage(int book);
bool callJavaMathod_ReadingRecordManager_isLoginStyle();
void callJavaMathod_ReadingRecordManager_callLogin();
void callJavaMathod_ReadingRecordManager_storyShareUpLoadResource(int book, Text pages);
float callJavaMathod_ReadingRecordManager_getRecordAudioDuration(Text path);
void callJavaMathod_ReadingRecordManager_sendMSG_checkRecord();

// The park's downloads.
bool callJavaMathod_ParkGameActivity_sendMSG_checkParkRes(int game);
void callJavaMathod_ParkGameActivity_sendMSG_downloadParkRes(int game);
int callJavaMathod_ParkGameActivity_sendMSG_checkNetStatus();
int callJavaMathod_ParkGameActivity_sendMSG_getParkDownloadPercent(int game);
bool callJavaMathod_ParkGameActivity_sendMSG_isExitMathRes(int level, int unit);
void callJavaMathod_ParkGameActivity_sendMSG_addSearchPath(int game);

// Services to the host, run on its own thread (HostUtilities.cpp).
void convertWAV2MP3(Text wavPath, Text mp3Path);
std::optional<Bytes> getFileDataFromZip(Text zipPath, Text entryName);
// For "archive#/entry", a file in `folder` with the entry's content; any other spec comes back unchanged.
std::string getZipFilePath(Text spec, Text folder);

}  // namespace JNItools
}  // namespace game
