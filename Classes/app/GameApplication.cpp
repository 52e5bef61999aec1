#include "app/GameApplication.h"

#include "app/BuildSettings.h"
#include "app/Catalogue.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"
#include "common/ResourcesDecode.h"

namespace game {
namespace {

GameApplication* instance = nullptr;

// How many sentences the speak-sentences step practises, by level and unit.
constexpr int kSentences[kLevelCount][kReviewUnit - 1] = {
    {1, 1, 2, 1, 1}, {1, 1, 1, 1, 2}, {1, 2, 1, 1, 1}, {2, 2, 2, 4, 1}, {1, 1, 2, 2, 2}, {2, 4, 2, 4, 2},
};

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
    PersonalApi::initDesignSize();
    debugLog("屏幕分辨率={:f},{:f}", director().surfaceSize().height, director().surfaceSize().width);
    debugLog("设计分辨率={:f},{:f}", windowSize().height, windowSize().width);
    level = unit = 0;
    stepKind = StepKind::Daily;
    stepDispatched = true;
    ResourcesDecode::sharedDecode().setXXTeaKey(buildSettings::resourceKey, buildSettings::resourceSign);
    files::addSearchPath(
        JNItools::callJavaStaticStringMathodgetstring(hostClass::kPathUtils, "getStoryTempPath"));
}

void GameApplication::ended() {
    parkNodeCache.clear();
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
    PersonalApi::moShi = mode;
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
    for (GameNumbers* numbers : {&fanNumbers1, &fanNumbers2, &tuNumbers1, &tuNumbers2}) numbers->clear();
    templateResUnits.clear();
    parkNodeCache.clear();
    parkFirstEntry = true;
}

void GameApplication::startparkGame() {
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
    const bool hasWords = unit < kReviewUnit;
    const int words = hasWords && stepKind == StepKind::SpeakWords ? (level < 5 ? 6 : 8) : 0;
    const int sentences = hasWords && stepKind == StepKind::SpeakSentences ? sentencesOf(level, unit) : 0;
    host().updateCourseProgress(level, unit, int(stepKind), words, sentences, score);
}

void GameApplication::updatePastResult(int s1, int s2, int s3, int s4, int s5, int s6) {
    host().updateTestScore(s1, s2, s3, s4, s5, s6);
    debugLog("score1={}, score2={}, score3={}, score4={}, score5={}, score6={}", s1, s2, s3, s4, s5, s6);
}

void GameApplication::copyMyNumInFanArray(GameNumbers& target, const WheelItems& items) {
    for (const ParkWheelItem* item : items) target.push_back(item->gameNumber());
}

void GameApplication::toSortFanArray(const GameNumbers& saved, WheelItems& current, const WheelItems& pool) {
    WheelItems sorted;
    for (int number : saved) {
        if (auto item = std::ranges::find(pool, number, &ParkWheelItem::gameNumber); item != pool.end())
            sorted.push_back(*item);
    }
    current = sorted;
}

void GameApplication::setAppParkArray(const WheelItems* fan1, const WheelItems* fan2, const WheelItems* tu1,
                                      const WheelItems* tu2) {
    for (auto [items, numbers] :
         {std::pair{fan1, &fanNumbers1}, {fan2, &fanNumbers2}, {tu1, &tuNumbers1}, {tu2, &tuNumbers2}}) {
        if (!items) continue;
        numbers->clear();
        copyMyNumInFanArray(*numbers, *items);
    }
    if (tu1) takeFrontCard(*tu1);
}

void GameApplication::setParkGameArray(WheelItems* fan1, WheelItems* fan2, WheelItems* tu1, WheelItems* tu2) {
    const auto restore = [](WheelItems& first, const GameNumbers& firstOrder, WheelItems& second,
                            const GameNumbers& secondOrder) {
        WheelItems pool = first;
        pool.insert(pool.end(), second.begin(), second.end());
        toSortFanArray(firstOrder, first, pool);
        toSortFanArray(secondOrder, second, pool);
    };
    if (fan1 && fan2) restore(*fan1, fanNumbers1, *fan2, fanNumbers2);
    if (tu1 && tu2) {
        restore(*tu1, tuNumbers1, *tu2, tuNumbers2);
        takeFrontCard(*tu1);
    }
}

void GameApplication::takeFrontCard(const WheelItems& cards) {
    constexpr size_t kFront = 2;
    if (cards.size() > kFront) parkGameNumber = cards[kFront]->gameNumber();
}

}  // namespace game
