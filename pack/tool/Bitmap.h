// Pixels, and the picture files they are written as.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(size_t(w) * h) {}
    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool operator==(const Bitmap&) const = default;
};

constexpr int kLargestTexture = 4096;

// A ".pvr.ccz" texture if the name says so, otherwise a PNG.
std::string encodePicture(const Bitmap& bitmap, const std::string& name);

void appendLittleEndian(std::string& bytes, uint32_t value, int size = 4);

}  // namespace pack
