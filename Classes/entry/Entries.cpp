/*
 * Turns the host's calls into tasks for the engine. A start goes through postStart to the
 * application, while recording answers, pause and resume go through post, so the call need not
 * wait for the work. load has to come first: it fills the catalogue whose recorders the answers
 * are matched against, and hands over the factory for the application.
 */
#include "entry/Entries.h"

#include "app/Catalogue.h"
#include "app/GameApplication.h"
#include "bridge/VXInterface.h"

namespace game::entry {
namespace {

// Returns a copy for the start entries to keep in their task, because Title is only a reference
// and may be gone when the task runs. A missing title becomes empty text.
std::string orEmpty(Title title) {
    if (!title) debugLog("-----null title\n");
    return title.value_or("");
}

// The catalogue is read when the task runs, and every recorder of the type is told, in filing
// order. Duel reaches three: the scored practice's tablet and phone screens, then the spoken duel.
// An unknown type reaches none.
void tellRecorders(int type, std::function<void(const Catalogue::Recorder&)> tell) {
    post([=] {
        for (const Catalogue::Recorder& recorder : catalogue().recorders) {
            if (int(recorder.type) == type) tell(recorder);
        }
    });
}

}  // namespace

void load() {
    // Filing appends the recorders, so without this reset a second load would have each answer
    // told twice.
    catalogue() = {};
    fillCatalogue();
    platform::setApplicationFactory([] { return std::make_unique<GameApplication>(); });
}

void startStep(int level, int unit, int kind) {
    postStart([=] { app().startStep(level, unit, StepKind(kind)); });
}

void startAudioTest(int issue, Title title) {
    postStart([=, text = orEmpty(title)] { app().startAudioTest(issue, text, 0); });
}

void startAudioTestForKestu(int issue, Title title) {
    debugLog("-----null title\n for kestu ya");
    postStart([=, text = orEmpty(title)] { app().startAudioTestForKestu(issue, text, 0); });
}

void startMakeStory(int issue, Title title) {
    // Shares the application's entry with startAudioTest; only the last argument, 2 instead of 0,
    // tells them apart.
    postStart([=, text = orEmpty(title)] { app().startAudioTest(issue, text, 2); });
}

void startGameTest(int issue, int mode) {
    postStart([=] { app().inQinZi(issue, mode); });
}

void startParkGame() {
    postStart([] { app().startparkGame(); });
}

void nativeRecordAudioStart(int type) {
    tellRecorders(type, [](const auto& recorder) { recorder.started(); });
}

void nativeRecordAudioFinished(int type) {
    tellRecorders(type, [](const auto& recorder) { recorder.finished(); });
}

void nativePlayAudioFinished(int type, int value) {
    tellRecorders(type, [=](const auto& recorder) { recorder.playedBack(value); });
}

void recordFinishedSuccessedCallBack() {
    post([] { host().recordFinishedSuccessedCallBack(); });
}

void recordFinishedFailedCallBack() {
    post([] { host().recordFinishedFailedCallBack(); });
}

void storyMakeFinishedCallBack() {
    post([] { host().storyMakeFinishedCallBack(); });
}

void storyShareFinishedCallBack() {
    post([] { host().storyShareFinishedCallBack(); });
}

void storyShareUpLoadResourceSuccessCallBack() {
    post([] { host().storyShareUpLoadResourceSuccessCallBack(); });
}

void storyShareUpLoadResourceFailedCallBack() {
    post([] { host().storyShareUpLoadResourceFailedCallBack(); });
}

void openCamaraCallBack(int ok) {
    // Any value but 0 counts as a picture taken.
    post([=] { ok ? host().finishedPickerToToyDelegate() : host().canclePickerToToyDelegate(); });
}

void parkGameDownFail(int gameId) {
    post([=] { host().parkGameDownFail(gameId); });
}

// Not posted: the file layer has its own lock, and the path must be there when the host's call returns.
void addSearchPath(const std::string& path) {
    files::addSearchPath(path);
}

void pauseTheGame() {
    post([] { director().pause(); });
}

void resumeTheGame() {
    post([] { director().resume(); });
}

void finishedTheGameEngine() {
    debugLog("the host ends the engine");
    post([] { director().purge(); });
    platform::end();
    debugLog("the engine has been told to end");
}

}  // namespace game::entry
