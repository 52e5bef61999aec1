// How a speech score of 0-100 is shown and answered in the speaking games: energy bars, a face, a spoken
// prompt, and whether the child goes on. A negative score counts as a pass that shows nothing.
#pragma once

#include "Game/speakingGame/SpeakingFiles.h"

namespace game::SpeechGradeBands {

constexpr int kPassMark = 60;
constexpr int kTopBand = 90;

// How many of the eight pairs of bars light up.
int bars(int score);
bool passes(int score);
// Empty for a negative score: the face keeps its picture.
std::string face(int score);
inline const std::string kSilentFace = speaking::faceFrame(3);

// The spoken prompt, by number; 0 for none. `tries` counts the failed takes of the item, this one included,
// and `wordImage` is the second showing of the two-showing variant (the sentence game asks with it set).
int prompt(int score, int tries, bool wordImage);
// No voice was heard: the first time 15 or 16 at random (`draw` odd: 16), the second 10, or 11.
int silencePrompt(int tries, bool wordImage, int draw);

}  // namespace game::SpeechGradeBands
