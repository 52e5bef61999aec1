// The host's calls into the library, free of JNI. Each may come from any thread: it runs on the engine's, in
// order.
#pragma once

#include <optional>
#include <string>

namespace game::entry {

using Title = const std::optional<std::string>&;

// When the library is loaded.
void load();
void fillCatalogue();

void startStep(int level, int unit, int kind);
void startAudioTest(int issue, Title title);
void startAudioTestForKestu(int issue, Title title);
void startMakeStory(int issue, Title title);
void startGameTest(int issue, int mode);
void startParkGame();

void nativeRecordAudioStart(int type);
void nativeRecordAudioFinished(int type);
void nativePlayAudioFinished(int type, int value);
void recordFinishedSuccessedCallBack();
void recordFinishedFailedCallBack();
void storyMakeFinishedCallBack();
void storyShareFinishedCallBack();
void storyShareUpLoadResourceSuccessCallBack();
void storyShareUpLoadResourceFailedCallBack();
void openCamaraCallBack(int ok);
void parkGameDownFail(int gameId);

void addSearchPath(const std::string& path);
void pauseTheGame();
void resumeTheGame();
void finishedTheGameEngine();

}  // namespace game::entry
