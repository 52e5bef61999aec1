/*
 * Names the coming step, waits three seconds and then leaves for it. `init` copies the level, unit
 * and step from the app, `onEnter` chooses the titles and starts the wait, and then either
 * `backMainLayer` returns to the host or `dispatch` opens the step. Some steps have one scene for
 * all units; the unit, listening and sentence games are looked up in the catalogue, the last two
 * by a number from a selection table.
 */
#include "course/VXLoadingLayer.h"

#include "app/Catalogue.h"
#include "app/GameApplication.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"
#include "course/CourseFiles.h"

namespace game {

using namespace course;

namespace {

// A key without a game opens nothing.
template <class Key>
void openGame(const std::map<Key, Catalogue::Opener>& games, const Key& key) {
    // Looked up with `find`, so a missing key leaves the loading screen standing.
    if (auto game = games.find(key); game != games.end()) director().runScene(game->second());
}

}  // namespace

bool VXLoadingLayer::init() {
    // The design size has to be set before `build` places anything by it.
    PersonalApi::initDesignSize();
    if (!Layer::init()) return false;
    // `dispatch` works from these copies, so a change in the app during the wait doesn't alter
    // where this screen leads.
    level_ = app().level;
    unit_ = app().unit;
    kind_ = app().stepKind;
    build([](Vec2 point) { return oldGetFitPosition(point, Pin::BottomRight); });
    return true;
}

void VXLoadingLayer::onEnter() {
    static const std::map<StepKind, Titles> kTitles = {
        {StepKind::Daily, {"每日", "every day"}},
        {StepKind::WordCards, {"单词记忆", "Memory", prompt("memory.mp3")}},
        {StepKind::UnitGame, {"玩游戏", "Game", prompt("game.mp3")}},
        {StepKind::Song, {"听歌曲", "Song", prompt("song.mp3")}},
        {StepKind::Listening, {"听力练习", "Listening", prompt("listenning.mp3")}},
        {StepKind::Spelling, {"拼写练习", "Spelling", prompt("spell.mp3")}},
        {StepKind::SentenceGame, {"句型练习", "Reading", prompt("scentence.mp3")}},
        {StepKind::SpeakWords, {"说单词", "Speaking 1", prompt("speakword.mp3")}},
        {StepKind::SpeakSentences, {"说句子", "Speaking 2", prompt("speakscentence.mp3")}},
        {StepKind::Test, {"做测试", "Test", prompt("test.mp3")}},
    };
    // The `contains` test also guards the `at` below, which would throw for a step that has no
    // titles.
    const bool titled = !backToHost_ && unit_ != kReviewUnit && kTitles.contains(kind_);
    present(titled ? &kTitles.at(kind_) : nullptr);
    // Comes after `present`, which stops all audio and would cut this prompt off.
    if (!backToHost_ && unit_ == kReviewUnit) audio::playEffect(prompt(kReviewPrompt));
    runAfter(3, [this] { backToHost_ ? backMainLayer() : dispatch(); });
}

void VXLoadingLayer::backMainLayer() const {
    // `finishedCourse_` matters only here, so it has no effect unless `backToHost_` is set.
    finishedCourse_ ? GameApplication::finishedGameBack() : GameApplication::clickBtnBack();
}

void VXLoadingLayer::dispatch() {
    // The review unit is within the range; it is the highest unit number accepted.
    if (level_ < 1 || level_ > kLevelCount || unit_ < 1 || unit_ > kReviewUnit) {
        return debugLog("there is no level {} unit {}", level_, unit_);
    }
    // The review unit opens its test whatever the step is, and returns before `stepDispatched` is
    // set.
    if (unit_ == kReviewUnit) return director().runScene(catalogue().unitTest());

    app().stepDispatched = true;
    switch (kind_) {
        case StepKind::WordCards:
            return director().runScene(catalogue().wordCards());
        case StepKind::UnitGame:
            return selectSceneGameStyle();
        case StepKind::Song:  // the host plays it, and starts the next step itself
            return JNItools::callJavaStaticVoidMathod(hostClass::kCourse, "startVipVedioActivity");
        case StepKind::Listening:
            return selectModelGameStyle();
        case StepKind::Spelling:
            return director().runScene(catalogue().spelling());
        case StepKind::SentenceGame:
            return selectSentenceGameStyle();
        case StepKind::SpeakWords:
        case StepKind::SpeakSentences:
            host().sbc_isOpenMac();
            // Words and sentences share one scene; the last argument tells them apart.
            return director().runScene(catalogue().speaking(0, 0, "0", 0, kind_ == StepKind::SpeakSentences));
        case StepKind::Test:
            host().sbc_isOpenMac();
            return director().runScene(catalogue().unitTest());
        default:
            return;
    }
}

void VXLoadingLayer::selectSceneGameStyle() const {
    // The key is the pair of level and unit, so each unit can have its own game.
    openGame(catalogue().unitGames, {level_, unit_});
}

void VXLoadingLayer::selectModelGameStyle() const {
    openGame(catalogue().listeningGames, gameNumberIn(kListeningGames));
}

void VXLoadingLayer::selectSentenceGameStyle() const {
    openGame(catalogue().sentenceGames, gameNumberIn(kSentenceGames));
}

// For level 2, unit 3 this reads the entry "level2" and in it "unit3". The result is the key into
// the catalogue's games, so a number without a game there opens nothing.
int VXLoadingLayer::gameNumberIn(const std::string& table) const {
    return Value::load(selectionTable(table))[fmt::format("level{}", level_)][fmt::format("unit{}", unit_)]
        .toInt();
}

}  // namespace game
