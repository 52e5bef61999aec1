// What Image::decode uses to read each format.
#pragma once

#include "engine/graphics/Image.h"

namespace engine::decoders {

using File = std::span<const uint8_t>;

// No format packs more than `pixelsPerByte`, so a header that claims more is damaged.
bool isPlausible(uint64_t width, uint64_t height, File file, uint64_t pixelsPerByte);
// RGBA from [pixel, end) to `into`, which may be the same place or lie before it.
void premultiply(const uint8_t* pixel, const uint8_t* end, uint8_t* into);

std::optional<Image> png(File file);

}  // namespace engine::decoders
