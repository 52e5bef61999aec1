// The microphone, the play-back of what it heard, and the length of sound files.
#include <SDL.h>
#include <sndfile.h>

#include <vector>

#include "Desktop.h"

namespace {

// 0 stands for a closed device; SDL gives the same value when opening fails.
SDL_AudioDeviceID microphone = 0;
SDL_AudioDeviceID loudspeaker = 0;

void close(SDL_AudioDeviceID& device) {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
}

void open(SDL_AudioDeviceID& device, int rate) {
    // Closing first drops whatever the old device still had queued.
    close(device);
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{.freq = rate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
    // The variable's address decides the direction: `microphone` records, any other plays. With no
    // callback SDL queues the samples, which `Sound_heard` and `Sound_play` rely on.
    device = SDL_OpenAudioDevice(nullptr, &device == &microphone, &format, nullptr, 0);
    // SDL opens devices paused.
    if (device) SDL_PauseAudioDevice(device, 0);
}

}  // namespace

DESKTOP_ENTRY(jfloat, Sound_seconds)(JNIEnv* env, jclass, jstring path) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(toText(env, path).c_str(), SFM_READ, &info);
    if (!sound) return 0;
    sf_close(sound);
    // A frame holds one sample for each channel, so 88200 frames at 44100 last 2 s in stereo too.
    return float(info.frames) / info.samplerate;
}

DESKTOP_ENTRY(void, Sound_stop)(JNIEnv*, jclass) {
    close(microphone);
    close(loudspeaker);
}

DESKTOP_ENTRY(jboolean, Sound_listen)(JNIEnv*, jclass, jint rate) {
    open(microphone, rate);
    return microphone != 0;
}

DESKTOP_ENTRY(jshortArray, Sound_heard)(JNIEnv* env, jclass) {
    // Takes what has queued since the last call; sound that arrives after this line waits for the
    // next. Ask before `Sound_stop`, as closing discards the queue.
    std::vector<jshort> samples(SDL_GetQueuedAudioSize(microphone) / sizeof(jshort));
    SDL_DequeueAudio(microphone, samples.data(), samples.size() * sizeof(jshort));
    const jshortArray heard = env->NewShortArray(samples.size());
    if (heard) env->SetShortArrayRegion(heard, 0, samples.size(), samples.data());
    return heard;
}

DESKTOP_ENTRY(void, Sound_play)(JNIEnv* env, jclass, jshortArray take, jint rate) {
    std::vector<jshort> samples(env->GetArrayLength(take));
    env->GetShortArrayRegion(take, 0, samples.size(), samples.data());
    // Cuts off a take that is still playing, since the device is opened anew for this rate.
    open(loudspeaker, rate);
    SDL_QueueAudio(loudspeaker, samples.data(), samples.size() * sizeof(jshort));
}
