// What the speaking games share: the teacher's numbered prompts, the recorder's calls, the mascot's frame
// animations and the texts that the scorer is given in place of the written ones.
#pragma once

#include "Game/speakingGame/SpeakingFiles.h"

namespace game::speaking {

std::string promptClip(int number);
// Number 0 is no prompt.
void playPrompt(int number);
// Plays it now, or after a delay, as a step of a sequence.
Action prompting(int number);
// Opens the microphone with its sound.
void playMicrophone();

// The host's measure of a clip of the unit, in seconds; 0 if it cannot tell. `kind` is passed on.
float clipSeconds(const std::string& clip, int kind);

// The text that the scorer expects for a word or a sentence: hyphens it cannot read are spoken as blanks.
std::string scorerText(const std::string& text);

// Frames prefix + n + ".png" for n = first .. first + extra, `delay` apart, `repeats` times (-1: for ever).
Action frameLoop(const std::string& prefix, int first, int extra, float delay, int repeats);
// The mascot's animation: after `lead`, the loop; with `restore`, then `tail` and its first frame again.
void anynInit_Action(Sprite& mascot, const std::string& prefix, int first, int extra, float delay,
                     bool restore, float tail, int repeats, float lead,
                     const std::string& firstFrame = kMascotFirstFrame);

// The sentence game's lines from the teachers to the screens, folded up, and its beam, hidden, on the wide
// design.
std::vector<Ref<Sprite>> addSentenceLines(Node& layer);

// Voice waves animate for ever, or rest on their still frame.
void startWaves(Sprite& waves, const std::string& prefix = kWaves, int first = 4);
void stopWaves(Sprite& waves, const std::string& still = kWavesStill);

}  // namespace game::speaking
