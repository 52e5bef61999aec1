/*
 * Encodes a bitmap in memory as a PNG or as a zlib-packed PVR texture, chosen by how the name
 * ends. Both ways first turn the premultiplied pixels into straight RGBA bytes with straightRgba,
 * and both return the whole file as a string.
 */
#include "Bitmap.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>

namespace pack {
namespace {

constexpr int kCompression = 3;

// Divides the colour by alpha with rounding: 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
// The cap at 255 catches a channel larger than its alpha. Fully transparent pixels have no colour
// to recover and stay four zero bytes.
std::string straightRgba(const Bitmap& bitmap) {
    std::string bytes(bitmap.pixels.size() * 4, '\0');
    char* out = bytes.data();
    for (uint32_t pixel : bitmap.pixels) {
        if (const uint32_t alpha = pixel >> 24) {
            for (int channel = 0; channel < 3; ++channel) {
                const uint32_t value = pixel >> (16 - 8 * channel) & 255;
                out[channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
            }
            out[3] = alpha;
        }
        out += 4;
    }
    return bytes;
}

std::string encodePng(const Bitmap& bitmap) {
    std::string file;
    std::string rgba = straightRgba(bitmap);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t size) {
        // libpng delivers the file in pieces; the io pointer is the string given to
        // png_set_write_fn.
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &file, append, nullptr);
    png_set_compression_level(png, kCompression);
    // Flat colours compress well unfiltered, and decode several times faster.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y) {
        png_write_row(png, reinterpret_cast<png_bytep>(&rgba[size_t(y) * bitmap.width * 4]));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::string encodeCompressedPvr(const Bitmap& bitmap) {
    constexpr uint32_t kHeaderSize = 52, kRgba8888WithAlpha = 0x8012, kTag = 0x21525650;
    const std::string rgba = straightRgba(bitmap);
    std::string texture;
    // Thirteen fields of four bytes make up the 52 of the header size, with height before width.
    // The masks put red in the lowest byte, matching the byte order of straightRgba.
    for (uint32_t field :
         {kHeaderSize, uint32_t(bitmap.height), uint32_t(bitmap.width), 0u, kRgba8888WithAlpha,
          uint32_t(rgba.size()), 32u, 0xffu, 0xff00u, 0xff0000u, 0xff000000u, kTag, 1u}) {
        appendLittleEndian(texture, field);
    }
    texture += rgba;

    // Starts as the largest size zlib could need; compress2 lowers it to the real one, and substr
    // cuts the rest off.
    uLongf size = compressBound(texture.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(texture.data()),
              texture.size(), kCompression);
    // The length is given because the literal holds zero bytes. The unpacked size that follows is
    // big-endian, unlike the header fields above.
    std::string file("CCZ!\0\0\0\2\0\0\0\0", 12);
    for (int shift : {24, 16, 8, 0}) file += char(texture.size() >> shift);
    return file + packed.substr(0, size);
}

}  // namespace

std::string encodePicture(const Bitmap& bitmap, const std::string& name) {
    return name.ends_with(".pvr.ccz") ? encodeCompressedPvr(bitmap) : encodePng(bitmap);
}

// 0x0102 in four bytes becomes 02 01 00 00. `size` may be at most 4, the bytes in the value.
void appendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
}

}  // namespace pack
