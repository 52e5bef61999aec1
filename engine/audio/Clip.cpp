/*
 * Decodes a sound file held in memory to 16-bit samples. libsndfile pulls the bytes through
 * callbacks that work on a Cursor, and decodeClip() either stops at the header's figures or reads
 * block after block until the data runs out.
 */
#include "engine/audio/Clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine::audio {
namespace {

struct Cursor {
    std::span<const uint8_t> file;
    sf_count_t position = 0;

    static Cursor& of(void* self) { return *static_cast<Cursor*>(self); }
    sf_count_t size() const { return file.size(); }
};

SF_VIRTUAL_IO memoryReader = {
    .get_filelen = [](void* self) { return Cursor::of(self).size(); },
    .seek =
        [](sf_count_t offset, int whence, void* self) {
            Cursor& cursor = Cursor::of(self);
            const sf_count_t base = whence == SEEK_SET   ? 0
                                    : whence == SEEK_CUR ? cursor.position
                                                         : cursor.size();
            // Limits the offset so that the position stays within 0 and the size. In a file of 100
            // bytes, -60 from position 40 becomes -40 and lands on 0.
            return cursor.position = base + std::clamp(offset, -base, cursor.size() - base);
        },
    .read =
        [](void* into, sf_count_t count, void* self) {
            Cursor& cursor = Cursor::of(self);
            count = std::clamp<sf_count_t>(count, 0, cursor.size() - cursor.position);
            // At the end of the file there is no element to take the address of, so an empty read
            // skips the copy.
            if (count > 0) std::memcpy(into, &cursor.file[cursor.position], count);
            cursor.position += count;
            return count;
        },
    .tell = [](void* self) { return Cursor::of(self).position; },
};

}  // namespace

std::optional<Clip> decodeClip(std::span<const uint8_t> file, Decode depth) {
    constexpr int kFastestRate = 192'000;
    constexpr size_t kBlock = 32768;
    Cursor cursor{file};
    SF_INFO info{};
    // Declared after `cursor`, so the sound is closed while the cursor it reads through still
    // exists.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
        sf_open_virtual(&memoryReader, SFM_READ, &info, &cursor), sf_close);
    if (!sound || info.channels < 1 || info.channels > 2 || info.samplerate < 1 ||
        info.samplerate > kFastestRate)
        return {};

    Clip clip{info.channels, info.samplerate, double(info.frames) / info.samplerate};
    if (depth == Decode::HeaderOnly) return clip;
    sf_command(sound.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);  // a loud MP3 overshoots, and would wrap
    // The length in the header is not trusted with an allocation.
    for (size_t read = kBlock; read == kBlock;) {
        const size_t done = clip.samples.size();
        if (done * sizeof(int16_t) > files::kLargestFile) return {};
        clip.samples.resize(done + kBlock);
        read = std::max<sf_count_t>(0, sf_read_short(sound.get(), &clip.samples[done], kBlock));
        clip.samples.resize(done + read);
    }
    if (clip.samples.empty()) return {};
    // Replaces the header's figure with what was really read: 88,200 stereo samples at 44,100 make
    // 1 second.
    clip.seconds = double(clip.samples.size()) / clip.channels / clip.rate;
    return clip;
}

}  // namespace engine::audio
