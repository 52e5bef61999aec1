// Decodes sound files.
#pragma once

#include "engine/files/Files.h"

namespace engine::audio {

struct Clip {
    int channels = 0;
    int rate = 0;
    double seconds = 0;
    std::vector<int16_t> samples;  // interleaved; empty if only the header was asked for
};

enum class Decode { HeaderOnly, Samples };
std::optional<Clip> decodeClip(std::span<const uint8_t> file, Decode depth);

}  // namespace engine::audio
