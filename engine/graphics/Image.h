// Pixels in memory, and the picture formats they are read from.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/files/Files.h"

namespace engine {

constexpr int kLargestImageSide = 8192;

// Premultiplied RGBA, top row first.
struct Image {
    int width = 0;
    int height = 0;
    Bytes rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4) {}

    // PNG, JPEG or PVR (plain or in a CCZ wrapper), told by content.
    static std::optional<Image> decode(std::span<const uint8_t> file);
    // Reports the file as missing if that fails.
    static std::optional<Image> load(const std::string& file);
    // How many pictures the calling thread has decoded: the engine's own should decode none in a frame.
    static int decodedOnThisThread();
    // Without its alpha channel, as the screen would show it.
    bool savePng(const std::string& path) const;

    // Counted from the top left.
    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour colour);
    void flipRows();
};

}  // namespace engine
