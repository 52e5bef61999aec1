// What the speaking games share: their folder, the teacher's numbered prompts, the recorder's calls, the
// mascot's frame animations and the texts that the scorer is given in place of the written ones.
#pragma once

#include "common/PersonalApi.h"
#include "common/SceneAssets.h"

namespace game::speaking {

// Below the template games' folder.
std::string path(std::string_view name);
std::string promptClip(int number);
void playPrompt(int number);
void playEffect(std::string_view name);  // below the folder
// Plays it now, or after a delay, as a step of a sequence.
Action prompting(int number);

constexpr const char* kMicrophoneSound = "res/doubleItem/audio/speak_pubMacFengLiang.wav";
constexpr const char* kMascotFirstFrame = "speak100_anynSmile1.png";
constexpr const char* kWordSheet = "record/image/h37imagesFrame.plist";
constexpr const char* kMascotSheet = "record/image/h37Speak100Tivoks.plist";
constexpr const char* kSentenceSheet = "record/sentenceImg/speakSenceFrame.plist";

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

// Voice waves animate for ever, or rest on their still frame.
void startWaves(Sprite& waves, const std::string& prefix = "h37bigVoice", int first = 4);
void stopWaves(Sprite& waves, const std::string& still = "h37bigVoice7.png");

}  // namespace game::speaking
