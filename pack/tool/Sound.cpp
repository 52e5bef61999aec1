/*
 * Makes each clip as mono float samples at one fixed rate and encodes it as WAV or MP3. makeSound
 * checks the item, takes samples from speech, a chime or a tune, then shifts the pitch, cuts to
 * length, fades the ends and converts to 16 bits, in that order. Speech comes from flite; chimes
 * and tunes are mixed note by note into a growing buffer. Both sources of noise start from a fixed
 * seed.
 */
#include "Sound.h"

#include <flite/flite.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "Bitmap.h"

extern "C" cst_voice* register_cmu_us_slt(const char* folder);
extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace pack {
namespace {

constexpr int kRate = 16000;
constexpr double kTurn = 2 * std::numbers::pi;
using Samples = std::vector<float>;

// Steps through the input by `factor` and interpolates between neighbours, so a factor of 2 halves
// the length and raises the sound an octave. The loop stops while a right-hand neighbour still
// exists: 100 samples at 1.25 give 80, and fewer than two give none. The factor must be above
// zero.
Samples playedFaster(const Samples& samples, double factor) {
    Samples result;
    for (double at = 0; at + 1 < samples.size(); at += factor) {
        const size_t i = at;
        result.push_back(std::lerp(samples[i], samples[i + 1], float(at - i)));
    }
    return result;
}

struct Voice {
    bool deep;
    double pitch;  // playing a voice faster makes its speaker smaller
};
const std::map<std::string, Voice> kVoices = {{"woman", {false, 1}},
                                              {"child", {false, 1.25}},
                                              {"man", {true, 1}},
                                              {"lion", {true, 1.3}},
                                              {"monster", {true, 0.8}}};

Samples speakOnce(const std::string& text, const Voice& voice, double stretch) {
    static const int started [[maybe_unused]] = flite_init();
    cst_voice* speaker = voice.deep ? register_cmu_us_rms(nullptr) : register_cmu_us_slt(nullptr);
    // Playing the result faster shortens it again, so the speech is first slowed by the same
    // factor. For "child" 1.1 becomes 1.375, and the later speed-up by 1.25 brings it back to 1.1.
    flite_feat_set_float(speaker->features, "duration_stretch", stretch * voice.pitch);
    std::srand(1);  // the breath noise comes from rand(), and a clip must not depend on the one before
    cst_wave* wave = flite_text_to_wave(text.c_str(), speaker);
    // The samples are copied, and the rate read, before the wave is freed.
    Samples samples(wave->samples, wave->samples + wave->num_samples);
    const double resampling = double(wave->sample_rate) / kRate;
    delete_wave(wave);

    // Starting at 1 avoids a division by zero when the wave is silent.
    float peak = 1;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= 0.8f / peak;
    const auto audible = [](float sample) { return std::abs(sample) > 0.01f; };
    // The end is trimmed first, then the start. If nothing is audible the clip becomes empty,
    // which speak checks for. The scaling must come before this, as the threshold is meant for
    // samples that peak at 0.8.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    // One pass changes both the speaker's size and the sample rate.
    return playedFaster(samples, voice.pitch * resampling);
}

Samples speak(const Item& sound) {
    constexpr double kUnhurried = 1.1, kFastest = 0.5;
    const Voice voice = sound["voice"] ? choose(sound["voice"], kVoices) : kVoices.at("woman");
    const Samples samples = speakOnce(sound["say"].text(), voice, kUnhurried);
    if (samples.empty()) sound.fail("'" + sound["say"].text() + "' cannot be spoken");
    // The part of the unhurried take that fits the time; without "seconds" the huge default makes
    // it at least 1 in practice. For 2 seconds of speech and 1.5 allowed it is 0.75, so the second
    // take uses a stretch of 0.95 * 0.75 * 1.1, about 0.78. The 0.95 leaves a margin, because
    // makeSound cuts off whatever runs over.
    const double share = sound["seconds"].numberOr(1e9) * kRate / samples.size();
    if (share >= 1) return samples;
    if (share * kUnhurried < kFastest)
        sound.fail("'" + sound["say"].text() + "' cannot be said in that time");
    return speakOnce(sound["say"].text(), voice, 0.95 * share * kUnhurried);
}

// A bell-like note that glides between two pitches (semitones above middle C), mixed with filtered noise.
struct Note {
    // A note without `to` holds its pitch. A `noise` of 0 is pure tone and 1 is pure hiss.
    double start, seconds, from, to = from, noise = 0, volume = 0.3;
};

void addNote(Samples& samples, const Note& note) {
    const size_t first = note.start * kRate, count = note.seconds * kRate;
    // The buffer only grows, so notes may overlap and come in any order.
    samples.resize(std::max(samples.size(), first + count));
    std::minstd_rand noise(1);
    double phase = 0, hiss = 0;
    for (size_t i = 0; i < count; ++i) {
        const double share = double(i) / count;
        // Twelve semitones double the frequency: 0 is 261.63 Hz and 12 is 523.26 Hz. Gliding in
        // semitones rather than hertz sounds even.
        const double hertz = 261.63 * std::exp2(std::lerp(note.from, note.to, share) / 12);
        // The phase is summed step by step, so it stays continuous while the pitch changes.
        phase += kTurn * hertz / kRate;
        // A low-pass filter: the hiss moves towards each random value, between -2 and 2, by a part
        // that grows with the pitch. The pitch of a noisy note thus sets how bright it is. The
        // part is capped at 1, reached near 2546 Hz.
        hiss += (noise() / double(noise.max()) * 4 - 2 - hiss) * std::min(1.0, kTurn * hertz / kRate);
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
        // Rises over 6 ms, which is 96 samples, to avoid a click, and falls to zero by the square:
        // half-way through, a quarter is left.
        const double envelope = std::min(1.0, i / (0.006 * kRate)) * (1 - share) * (1 - share);
        samples[first + i] += note.volume * envelope * std::lerp(tone, hiss, note.noise);
    }
}

// The numbers follow the order of Note's fields, and trailing ones may be left out: "ding" is one
// steady note of 0.6 seconds, two octaves above middle C.
const std::map<std::string, std::vector<Note>> kChimes = {
    {"click", {{0, 0.07, 19, 14}}},
    {"pop", {{0, 0.12, 0, 22}}},
    {"ding", {{0, 0.6, 24}}},
    {"up", {{0, 0.25, 12}, {0.1, 0.25, 16}, {0.2, 0.4, 19}}},
    {"down", {{0, 0.25, 4, 3}, {0.2, 0.4, -1, -3}}},
    {"boing", {{0, 0.15, -10, 8}, {0.12, 0.3, 8, -2}}},
    {"thud", {{0, 0.2, -10, -22, 0.3, 0.5}}},
    {"whoosh", {{0, 0.4, 0, 30, 1}}},
    {"rub", {{0, 0.2, 24, 30, 1, 0.2}, {0.2, 0.2, 30, 24, 1, 0.2}}},
    {"water",
     {{0, 0.15, 7, 19, 0.3}, {0.1, 0.15, 12, 24, 0.3}, {0.22, 0.15, 5, 17, 0.3}, {0.33, 0.17, 10, 22, 0.3}}},
    {"motor", {{0, 0.15, -17, -15, 0.3}, {0.1, 0.15, -17, -15, 0.3}, {0.2, 0.15, -17, -15, 0.3}}},
    {"munch", {{0, 0.12, 12, 0, 0.9}, {0.22, 0.12, 12, 0, 0.9}, {0.44, 0.12, 12, 0, 0.9}}},
    {"boom", {{0, 0.7, -5, -25, 0.8, 0.7}}},
    {"horn", {{0, 0.2, 4}, {0, 0.2, 8}, {0.22, 0.35, 4}, {0.22, 0.35, 8}}},
    {"shutter", {{0, 0.05, 36, 36, 1}, {0.1, 0.07, 30, 30, 1}}},
    {"sparkle", {{0, 0.2, 24}, {0.07, 0.2, 28}, {0.14, 0.2, 31}, {0.21, 0.35, 36}}},
    {"fanfare",
     {{0, 0.2, 7},
      {0.15, 0.2, 12},
      {0.3, 0.2, 16},
      {0.45, 0.3, 19},
      {0.7, 0.2, 16},
      {0.85, 0.7, 19},
      {0.85, 0.7, 12}}},
};

// With "seconds" the chime is repeated to fill that time.
Samples chime(const Item& sound) {
    Samples once;
    for (const Note& note : choose(sound["chime"], kChimes)) addNote(once, note);
    Samples samples = once;
    // Only whole copies are added, so the result may run over. A "ding" with 1 second grows to
    // 1.2, and makeSound cuts it.
    while (samples.size() < sound["seconds"].numberOr(0) * kRate)
        samples.insert(samples.end(), once.begin(), once.end());
    return samples;
}

struct Tune {
    double beat;
    std::vector<int> melody, bass;  // one bass note to four of the melody
};
const std::map<std::string, Tune> kTunes = {
    {"calm", {0.5, {4, 7, 12, 7, 9, 12, 16, 12, 5, 9, 12, 9, 7, 11, 14, 7}, {-12, -15, -19, -17}}},
    {"happy", {0.28, {12, 12, 16, 19, 21, 19, 16, 12, 17, 17, 14, 17, 19, 14, 11, 7}, {-12, -15, -10, -17}}},
    {"busy", {0.2, {7, 12, 7, 16, 7, 12, 16, 19, 9, 14, 9, 17, 11, 14, 19, 14}, {-12, -12, -10, -17}}},
    {"mystery", {0.45, {9, 12, 16, 12, 8, 11, 16, 11, 5, 9, 14, 9, 4, 8, 11, 8}, {-15, -20, -22, -20}}},
};

// Unlike a chime, a tune is not repeated to fill "seconds", only cut. "calm" lasts 16 * 0.5 = 8
// seconds. Each tune needs a bass note for every four melody notes begun, or the lookup runs past
// the end.
Samples tune(const Item& sound) {
    const auto& [beat, melody, bass] = choose(sound["tune"], kTunes);
    Samples samples;
    for (size_t i = 0; i < melody.size(); ++i) {
        addNote(samples, {.start = i * beat, .seconds = beat, .from = double(melody[i]), .volume = 0.1});
        if (i % 4 == 0)
            addNote(samples,
                    {.start = i * beat, .seconds = 4 * beat, .from = double(bass[i / 4]), .volume = 0.1});
    }
    return samples;
}

std::string encodeWav(const std::vector<short>& pcm) {
    std::string file = "RIFF";
    // Counts everything after this field: 36 more bytes of header, then two bytes a sample.
    appendLittleEndian(file, 36 + pcm.size() * 2);
    file += "WAVEfmt ";
    appendLittleEndian(file, 16);
    for (int field : {1, 1}) appendLittleEndian(file, field, 2);  // uncompressed, mono
    for (int field : {kRate, kRate * 2}) appendLittleEndian(file, field);
    for (int field : {2, 16}) appendLittleEndian(file, field, 2);  // bytes and bits a sample
    file += "data";
    appendLittleEndian(file, pcm.size() * 2);
    for (short sample : pcm) appendLittleEndian(file, sample, 2);
    return file;
}

std::string encodeMp3(const std::vector<short>& pcm) {
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_brate(lame, 48);
    lame_set_quality(lame, 7);
    lame_init_params(lame);
    // More room than LAME's advised worst case of 1.25 bytes a sample plus 7200.
    std::vector<unsigned char> file(pcm.size() * 5 / 4 + 16384);
    int size = lame_encode_buffer(lame, pcm.data(), nullptr, pcm.size(), file.data(), file.size());
    size += lame_encode_flush(lame, file.data() + size, file.size() - size);
    // Overwrites the frame that LAME reserves at the start. It must follow the flush, when the
    // totals are known, and come before the close.
    lame_get_lametag_frame(lame, file.data(), file.size());  // tells decoders the exact length
    lame_close(lame);
    return {file.begin(), file.begin() + size};
}

}  // namespace

std::string makeSound(const Item& sound) {
    sound.allowOnly({"say", "voice", "chime", "tune", "pitch", "seconds"});
    if (bool(sound["say"]) + bool(sound["chime"]) + bool(sound["tune"]) != 1) {
        sound.fail("a sound needs one of 'say', 'chime' and 'tune'");
    }
    // The default of 1 only satisfies the range check; whether to cut is decided below by the
    // presence of "seconds".
    const double seconds = sound["seconds"].numberOr(1), semitones = sound["pitch"].numberOr(0);
    if (seconds < 0.02 || seconds > 120 || std::abs(semitones) > 24)
        sound.fail("'seconds' or 'pitch' is out of range");

    Samples samples = sound["say"] ? speak(sound) : sound["chime"] ? chime(sound) : tune(sound);
    samples = playedFaster(samples, std::exp2(semitones / 12));
    // The minimum keeps resize from padding a shorter clip with silence. Cutting after the pitch
    // shift measures the length as it will be heard.
    if (sound["seconds"]) samples.resize(std::min<size_t>(samples.size(), seconds * kRate));

    constexpr float kFadeSamples = 80;
    std::vector<short> pcm;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Counts samples to the nearer end, so the first and last are zero and each end ramps over
        // 80 samples, or 5 ms.
        const float fade = std::min(1.0f, std::min(i, samples.size() - 1 - i) / kFadeSamples);
        // Overlapping notes can add up to more than 1, which would overflow a short without the
        // clamp.
        pcm.push_back(std::clamp(samples[i] * fade, -1.0f, 1.0f) * 32767);
    }
    return sound.key.ends_with(".wav") || sound.key.ends_with(".WAV") ? encodeWav(pcm) : encodeMp3(pcm);
}

}  // namespace pack
