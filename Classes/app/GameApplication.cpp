/*
 * Takes the host's requests to open content, turns each into a scene from the catalogue and runs
 * it, and reports results back through host(). The course position (level, unit, stepKind) is set
 * by startStep() and read again when progress is reported, so a report describes the step started
 * last. Park state is cleared at the start of a visit and partly again when the engine ends.
 */
#include "app/GameApplication.h"

#include "app/BuildSettings.h"
#include "app/Catalogue.h"
#include "app/ResourcesDecode.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

// Set by the constructor and cleared by the destructor; app() dereferences it unchecked, so it may
// be used only in between.
GameApplication* instance = nullptr;

// The games' main design, until the first screen sets its own.
constexpr Size kLaunchDesign{2048, 1536};

// How many sentences the speak-sentences step practises, by level and unit.
constexpr int kSentences[kLevelCount][kReviewUnit - 1] = {
    {1, 1, 2, 1, 1}, {1, 1, 1, 1, 2}, {1, 2, 1, 1, 1}, {2, 2, 2, 4, 1}, {1, 1, 2, 2, 2}, {2, 4, 2, 4, 2},
};

// Level 6, unit 4 reads row 5, column 3 and gives 4. A position outside the table, such as the
// review unit, gives 1.
int sentencesOf(int level, int unit) {
    const bool listed = level >= 1 && level <= kLevelCount && unit >= 1 && unit < kReviewUnit;
    return listed ? kSentences[level - 1][unit - 1] : 1;
}

}  // namespace

GameApplication::GameApplication() {
    debugLog("application made");
    instance = this;
}

GameApplication::~GameApplication() {
    debugLog("application destroyed");
    instance = nullptr;
}

GameApplication* GameApplication::getInstance() {
    return instance;
}

void GameApplication::launched() {
    debugLog("application launched");
    // The design size comes first because the window size logged below is measured in it.
    director().setDesignSize(kLaunchDesign);
    debugLog("屏幕分辨率={:f},{:f}", director().surfaceSize().height, director().surfaceSize().width);
    debugLog("设计分辨率={:f},{:f}", windowSize().height, windowSize().width);
    level = unit = 0;
    stepKind = StepKind::Daily;
    stepDispatched = true;
    // Only files read after this call are deciphered, so it belongs here, ahead of the first
    // scene.
    ResourcesDecode::sharedDecode().setXXTeaKey(buildSettings::resourceKey, buildSettings::resourceSign);
    files::addSearchPath(
        JNItools::callJavaStaticStringMathodgetstring(hostClass::kPathUtils, "getStoryTempPath"));
}

void GameApplication::ended() {
    parkVisit.reset();
    parkSelectShown = false;
}

void GameApplication::enteredBackground() {
    debugLog("application in the background");
    director().pause();
    audio::pauseMusic();
    audio::pauseAllEffects();
}

void GameApplication::enteredForeground() {
    debugLog("application in the foreground");
    director().resume();
    audio::resumeMusic();
    audio::resumeAllEffects();
}

void GameApplication::startStep(int newLevel, int newUnit, StepKind kind) {
    debugLog("startStep {} {}", newLevel, fmt::ptr(this));
    // The position is stored before the loading screen is made, so that screen can already read it
    // from app().
    level = newLevel;
    unit = newUnit;
    stepKind = kind;
    director().runScene(catalogue().loadingScreen(false, false));
}

void GameApplication::inQinZi(int issue, int mode) {
    const auto logModeTwice = [&] {
        for (int i = 0; i < 2; ++i) debugLog("--------------------------------------------{}", mode);
    };
    logModeTwice();
    host().AVOSCloud_ViewPageBegin("每日亲子练习");
    host().AVOSCloud_ViewEvent("gameall_click");
    logModeTwice();
    // Mode 1 opens the first duel and mode 2 the second. Another mode is still logged and reported
    // to the host, but the current scene stays.
    if (mode == 1) director().runScene(catalogue().wordDuel(issue));
    if (mode == 2) director().runScene(catalogue().secondWordDuel(issue, mode));
}

void GameApplication::startAudioTest(int issue, const std::string& title, int) {
    debugLog("startAudioTest {} {}", title, fmt::ptr(this));
    openSpokenDuel(issue, title);
}

void GameApplication::startAudioTestForKestu(int issue, const std::string& title, int) {
    debugLog("startAudioTest {} {}", title, fmt::ptr(this));
    debugLog("startAudioTest ++++++startAudioTestForKestu+++++++");
    openSpokenDuel(issue, title);
}

void GameApplication::openSpokenDuel(int issue, const std::string& title) {
    host().AVOSCloud_ViewPageBegin("口语对练");
    host().AVOSCloud_ViewEvent("speakall_click");
    director().runScene(catalogue().spokenDuel.on(host().isPadDevice())(issue, title, 0));
}

void GameApplication::beginParkVisit() {
    parkVisit.reset();
    templateResUnits.clear();
    parkFirstEntry = true;
}

void GameApplication::startparkGame() {
    // The old visit is forgotten before the wheel is made, so the wheel cannot pick up its state.
    beginParkVisit();
    const bool tablet = host().isPadDevice();
    debugLog("{}版游戏乐园", tablet ? "pad" : "phone");
    const Ref<Scene> wheel = catalogue().park.on(tablet)();
    host().AVOSCloud_ViewPageBegin("乐园");
    director().runScene(wheel);
}

void GameApplication::clickBtnBack() {
    JNItools::callJavaPaseKeyBack();
}

void GameApplication::finishedGameBack() {
    JNItools::callJavaPaseKeyBack();
}

void GameApplication::updateLearnProgressTable(int score) {
    // The review unit reports no words or sentences. In units 1-5 just one count can be above
    // zero, by step: at level 5, unit 4, SpeakWords gives 8 words and SpeakSentences gives 2
    // sentences.
    const bool hasWords = unit < kReviewUnit;
    const int words = hasWords && stepKind == StepKind::SpeakWords ? (level < 5 ? 6 : 8) : 0;
    const int sentences = hasWords && stepKind == StepKind::SpeakSentences ? sentencesOf(level, unit) : 0;
    host().updateCourseProgress(level, unit, int(stepKind), words, sentences, score);
}

void GameApplication::updatePastResult(int s1, int s2, int s3, int s4, int s5, int s6) {
    host().updateTestScore(s1, s2, s3, s4, s5, s6);
    debugLog("score1={}, score2={}, score3={}, score4={}, score5={}, score6={}", s1, s2, s3, s4, s5, s6);
}

}  // namespace game
