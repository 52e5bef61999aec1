// Small files of the binary formats that the engine reads.
#pragma once

#include <map>

#include "engine/graphics/Image.h"

namespace engine::sample {

Bytes png(const Image& image);
// As other writers make them: in a colour type, with one filter for every row, perhaps interlaced, and the
// image data spread over many chunks.
struct PngForm {
    enum Colours { Rgba, Rgb, Palette } colours = Rgba;
    enum Filter { None, Sub, Up, Average, Paeth } filter = None;
    bool interlaced = false;
};
Bytes png(const Image& image, PngForm form);
Bytes jpeg(const Image& image);
// Version 2 or 3, with 32 bits a pixel.
Bytes pvr(const Image& image, int version);
Bytes ccz(const Bytes& content);
Bytes zipOf(const std::map<std::string, std::string>& entries);

enum class Sound { Wav, Mp3 };
// Half of full scale, unless asked otherwise.
Bytes tone(Sound format, double seconds, float level = 0.5f);

}  // namespace engine::sample
