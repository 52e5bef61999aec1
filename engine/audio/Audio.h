// One track of music and any number of overlapping effects, from MP3 and WAV files. With no sound device
// everything carries on silently.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::audio {

// Never 0 or -1, so a game may use either for "none". A stale id is ignored.
using EffectId = int;

EffectId playEffect(const std::string& file, bool loop = false);
void stopEffect(EffectId id);
void pauseEffect(EffectId id);
void resumeEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();

void playMusic(const std::string& file, bool loop = false);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
void setMusicVolume(float volume);

// Stops the effects and the music.
void stopAll();

// For effects and music alike. A clip that is playing plays on when it is unloaded.
void preload(const std::string& file);
void unload(const std::string& file);

enum class Output { Device, Loopback, None };
// Stops and unloads everything, and opens the output when it is next needed.
void restart(Output output);
void restart();
// The next stretch of the loopback output, as mono samples at 44,100 a second.
std::vector<float> mixLoopback(double seconds);

// Hears of every effect and piece of music that is started.
void setPlayObserver(std::function<void(const std::string& file)> observer);
// The effects that will go on until they are stopped.
std::vector<std::string> loopingEffects();

}  // namespace engine::audio
