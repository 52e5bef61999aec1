/*
 * Plays effects and one piece of music through OpenAL. A play call goes to the process-wide Mixer,
 * which tells the observer, finds or decodes the clip's Buffer and builds a Voice that starts its
 * own source; destroying the Voice stops it. The output is opened by the first load that the cache
 * cannot answer. Without an output the same objects are made with name 0, and a Voice is timed by
 * the clock instead.
 */
#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/audio/Clip.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine::audio {
namespace {

constexpr int kLoopbackRate = 44100;
constexpr size_t kMostEffects = 32;

// OpenAL names are 0 throughout when there is no output.
struct Buffer {
    ALuint name = 0;
    double seconds = 0;

    // Runs when the last holder lets go, be it the cache or a Voice, which is why a clip can be
    // unloaded while it plays.
    ~Buffer() {
        if (name) alDeleteBuffers(1, &name);
    }
};

class Voice {
public:
    // `silentEnd_` reads `buffer_`, not the parameter, which has been moved from by then. This
    // relies on `buffer_` being declared before `silentEnd_`. The buffer must not be null.
    Voice(EffectId voiceId, std::string clipFile, bool loop, std::shared_ptr<Buffer> buffer, float volume)
        : id(voiceId),
          file(std::move(clipFile)),
          loops(loop),
          buffer_(std::move(buffer)),
          silentEnd_(currentClock().steadySeconds() + buffer_->seconds) {
        if (buffer_->name) alGenSources(1, &source_);
        // `source_` stays 0 if there is no output or OpenAL has no source to give; the Voice then
        // runs silently to `silentEnd_`.
        if (!source_) return;
        alSourcei(source_, AL_BUFFER, buffer_->name);
        alSourcei(source_, AL_LOOPING, loop);
        setVolume(volume);
        alSourcePlay(source_);
    }
    Voice(const Voice&) = delete;
    // The source goes before the members do, since OpenAL refuses to delete a buffer that a source
    // still uses.
    ~Voice() {
        if (source_) alDeleteSources(1, &source_);
    }

    // A paused source is not AL_STOPPED, so it has not ended. A silent loop never ends by itself.
    bool hasEnded() const {
        return source_ ? state() == AL_STOPPED : !loops && currentClock().steadySeconds() >= silentEnd_;
    }
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) {
        paused_ = paused;
        // The state is checked because alSourcePlay restarts a source that is playing or has
        // stopped; only a paused one picks up where it was.
        if (source_ && state() == (paused ? AL_PLAYING : AL_PAUSED))
            (paused ? alSourcePause : alSourcePlay)(source_);
    }
    void setVolume(float volume) {
        if (source_) alSourcef(source_, AL_GAIN, volume);
    }

    const EffectId id;
    const std::string file;
    const bool loops;

private:
    ALint state() const {
        ALint value = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &value);
        return value;
    }

    std::shared_ptr<Buffer> buffer_;
    double silentEnd_;
    ALuint source_ = 0;
    bool paused_ = false;
};

struct Mixer {
    void open() {
        // Marked as opened before the attempt, so a missing device is tried and logged once, not
        // at each load, until close() clears the mark.
        if (std::exchange(opened, true) || output == Output::None) return;
        // Pairs of attribute and value, ended by 0. A loopback device has no format of its own, so
        // the context has to be told one.
        const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         kLoopbackRate,
                                         0};
        const bool loopback = output == Output::Loopback;
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, loopback ? loopbackFormat : nullptr);
        if (context) {
            alcMakeContextCurrent(context);
        } else {
            debugLog("there is no sound device");
        }
    }

    // The order matters: voices release their buffers first, and both need the context to be
    // current while they delete their OpenAL names. A context must not be current when it is
    // destroyed, and a device closes only once its contexts are gone. `lastId` is kept, so an id
    // from before a restart does not match a later effect.
    void close() {
        effects.clear();
        music.reset();
        buffers.clear();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(std::exchange(context, nullptr));
        }
        if (device) alcCloseDevice(std::exchange(device, nullptr));
        opened = false;
        musicVolume = 1;
    }

    std::shared_ptr<Buffer> load(const std::string& file) {
        // Keyed by full path, so two names that lead to the same file share one buffer.
        const std::string path = files::fullPath(file);
        if (auto found = buffers.find(path); found != buffers.end()) return found->second;
        // Comes before decoding, because the context decides the depth: without one only the
        // clip's length is needed.
        open();
        const auto content = files::read(file);
        if (!content) return nullptr;
        const auto clip = decodeClip(*content, context ? Decode::Samples : Decode::HeaderOnly);
        if (!clip) {
            reportMissing(file);
            return nullptr;
        }
        auto buffer = std::make_shared<Buffer>();
        buffer->seconds = clip->seconds;
        if (context) {
            alGenBuffers(1, &buffer->name);
            // decodeClip() lets through one or two channels, so whatever is not mono is stereo.
            // The size is in bytes.
            alBufferData(buffer->name, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         clip->samples.data(), clip->samples.size() * sizeof(int16_t), clip->rate);
        }
        // Only successes are cached; a clip that failed is read again next time.
        return buffers[path] = buffer;
    }

    // Null if the clip cannot be had.
    std::shared_ptr<Buffer> announce(const std::string& file) {
        // Told before the load, so the observer also hears of clips that turn out to be missing.
        if (observer) observer(file);
        return load(file);
    }

    // Drops ended voices, then, if 32 are still left, the oldest that does not loop, or the oldest
    // loop if all do. The list is in order of starting, so the first match is the oldest. With
    // this call before each new effect, there are never more than 32.
    void makeRoomForEffect() {
        effects.remove_if([](const Voice& voice) { return voice.hasEnded(); });
        if (effects.size() < kMostEffects) return;
        const auto oldestOneShot = std::ranges::find(effects, false, &Voice::loops);
        effects.erase(oldestOneShot == effects.end() ? effects.begin() : oldestOneShot);
    }

    void setPaused(EffectId id, bool paused) {
        if (auto found = std::ranges::find(effects, id, &Voice::id); found != effects.end())
            found->setPaused(paused);
    }

    Output output = Output::Device;
    bool opened = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unordered_map<std::string, std::shared_ptr<Buffer>> buffers;
    // A list, because a Voice can be neither copied nor moved.
    std::list<Voice> effects;
    std::optional<Voice> music;
    EffectId lastId = 0;
    float musicVolume = 1;
    std::function<void(const std::string&)> observer;
};

Mixer& mixer() {
    return processWide<Mixer>();
}

}  // namespace

EffectId playEffect(const std::string& file, bool loop) {
    // The id is used up even if the clip cannot be had; the caller then holds one that matches no
    // voice, and calls with it do nothing.
    const EffectId id = ++mixer().lastId;
    if (auto buffer = mixer().announce(file)) {
        mixer().makeRoomForEffect();
        mixer().effects.emplace_back(id, file, loop, std::move(buffer), 1.0f);
    }
    return id;
}

void stopEffect(EffectId id) {
    mixer().effects.remove_if([&](const Voice& voice) { return voice.id == id; });
}

void pauseEffect(EffectId id) {
    mixer().setPaused(id, true);
}

void resumeEffect(EffectId id) {
    mixer().setPaused(id, false);
}

void stopAllEffects() {
    mixer().effects.clear();
}

void pauseAllEffects() {
    for (Voice& voice : mixer().effects) voice.setPaused(true);
}

void resumeAllEffects() {
    for (Voice& voice : mixer().effects) voice.setPaused(false);
}

void playMusic(const std::string& file, bool loop) {
    // Stops the old piece before loading, so a file that fails leaves silence.
    stopMusic();
    if (auto buffer = mixer().announce(file))
        mixer().music.emplace(0, file, loop, std::move(buffer), mixer().musicVolume);
}

void stopMusic() {
    mixer().music.reset();
}

void pauseMusic() {
    if (mixer().music) mixer().music->setPaused(true);
}

void resumeMusic() {
    if (mixer().music) mixer().music->setPaused(false);
}

bool isMusicPlaying() {
    const auto& music = mixer().music;
    return music && !music->isPaused() && !music->hasEnded();
}

void setMusicVolume(float volume) {
    // Kept in the mixer as well, so that music started later gets it too.
    mixer().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mixer().music) mixer().music->setVolume(mixer().musicVolume);
}

void stopAll() {
    stopAllEffects();
    stopMusic();
}

void preload(const std::string& file) {
    mixer().load(file);
}

void unload(const std::string& file) {
    mixer().buffers.erase(files::fullPath(file));
}

void restart(Output output) {
    mixer().close();
    mixer().output = output;
}

void restart() {
    mixer().close();
}

std::vector<float> mixLoopback(double seconds) {
    // Half a second gives 22,050 samples. They start as zeros, so the result is silence if the
    // output is not loopback or no load has opened it yet.
    std::vector<float> samples(size_t(seconds * kLoopbackRate));
    if (mixer().context && mixer().output == Output::Loopback)
        alcRenderSamplesSOFT(mixer().device, samples.data(), samples.size());
    return samples;
}

void setPlayObserver(std::function<void(const std::string&)> observer) {
    mixer().observer = std::move(observer);
}

std::vector<std::string> loopingEffects() {
    std::vector<std::string> names;
    for (const Voice& voice : mixer().effects) {
        if (voice.loops) names.push_back(voice.file);
    }
    return names;
}

}  // namespace engine::audio
