/*
 * Decodes picture files into premultiplied RGBA and gives access to single pixels. The first bytes
 * choose the decoder, and what is neither PNG nor JPEG is tried as PVR, after unpacking if it is
 * wrapped. The decoders hold the size that a header claims against the length of the file before
 * they make room for the pixels, and return nothing on failure. Premultiplying is shared with the
 * PNG reader and can work in place.
 */
#include "engine/graphics/Image.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// The JPEG header needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/core/Log.h"
#include "engine/files/Zip.h"
#include "engine/graphics/Decoders.h"

namespace engine {
namespace decoders {

// The sides are checked first, which keeps the products far from overflowing. The last argument is
// the most pixels that a byte of the format can stand for: at 512, a file of 1000 bytes may claim
// 512000 pixels, so 1000 by 1000 is refused.
bool isPlausible(uint64_t width, uint64_t height, File file, uint64_t pixelsPerByte) {
    return width > 0 && height > 0 && width <= kLargestImageSide && height <= kLargestImageSide &&
           width * height * 4 <= files::kLargestFile && width * height <= file.size() * pixelsPerByte;
}

// As Colour::premultiplied does it: (c * a + 127) / 255 is (x + (x >> 8)) >> 8 with x = c * a + 128. The
// three colours are worked out side by side, in lanes of 16 bits.
void premultiplyOne(const uint8_t* pixel, uint8_t* into) {
    constexpr uint64_t kLanes = 0x0000'00ff'00ff'00ff, kHalves = 0x0000'0080'0080'0080;
    uint8_t colour[4];
    std::memcpy(colour, pixel, 4);
    const uint64_t alpha = colour[3];
    uint64_t lanes = uint64_t(colour[0]) | uint64_t(colour[1]) << 16 | uint64_t(colour[2]) << 32;
    // A lane reaches at most 255 * 255 + 128 = 65153, so nothing carries into its neighbour.
    // Colour 200 at alpha 128 gives 25728 here and 100 after the next line.
    lanes = lanes * alpha + kHalves;
    // The inner mask takes off the bits that the shift brings down from the lane above.
    lanes = (lanes + (lanes >> 8 & kLanes)) >> 8 & kLanes;
    colour[0] = lanes;
    colour[1] = lanes >> 16;
    colour[2] = lanes >> 32;
    std::memcpy(into, colour, 4);
}

// Most pixels come in runs that are opaque or clear, so they go two at a time, each pair read whole before
// it is written.
void premultiply(const uint8_t* pixel, const uint8_t* end, uint8_t* into) {
    // The mask below finds the alphas in the top byte of each half, which holds only in this byte
    // order.
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kAlphas = 0xff00'0000'ff00'0000;
    // The output may be the input itself or begin before it, since no write reaches a pixel that
    // is still to be read.
    for (; end - pixel >= 8; pixel += 8, into += 8) {
        uint64_t pair;
        std::memcpy(&pair, pixel, 8);
        // A clear pair becomes all zeros, whatever colours it carried, just as multiplying by an
        // alpha of 0 would make it.
        if ((pair & kAlphas) == 0) pair = 0;
        if ((pair & kAlphas) == 0 || (pair & kAlphas) == kAlphas) {
            std::memcpy(into, &pair, 8);
        } else {
            premultiplyOne(pixel, into);
            premultiplyOne(pixel + 4, into + 4);
        }
    }
    // An odd count leaves one pixel over.
    if (pixel != end) premultiplyOne(pixel, into);
}

}  // namespace decoders

namespace {

using namespace decoders;

bool hasAt(File file, size_t offset, std::string_view mark) {
    return file.size() >= offset + mark.size() && std::memcmp(&file[offset], mark.data(), mark.size()) == 0;
}

void premultiply(Image& image) {
    decoders::premultiply(image.rgba.data(), image.rgba.data() + image.rgba.size(), image.rgba.data());
}

// The JPEG library leaves by longjmp, so nothing with a destructor is made in here.
bool readJpeg(jpeg_decompress_struct& jpeg, std::jmp_buf& escape, File file, Image& image) {
    // Returns 0 when first called. An error in any library call below comes back to this line with
    // 1, so it has to stand before them all.
    if (setjmp(escape)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, file.data(), file.size());
    jpeg_read_header(&jpeg, TRUE);
    // Leaving early is fine at any point, because the caller destroys the decompressor either way.
    if (!isPlausible(jpeg.image_width, jpeg.image_height, file, 512)) return false;
    // Has to be set between reading the header and starting. The library fills alpha with 255, so
    // a JPEG needs no premultiplying.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    image.width = jpeg.output_width;
    image.height = jpeg.output_height;
    image.rgba.resize(size_t(image.width) * image.height * 4);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &image.rgba[size_t(jpeg.output_scanline) * image.width * 4];
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

std::optional<Image> decodeJpeg(File file) {
    std::jmp_buf escape;
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors), .client_data = &escape};
    // Replaces the handler that jpeg_std_error has just put in, which would end the process.
    errors.error_exit = [](j_common_ptr info) {
        std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
    };
    errors.emit_message = [](j_common_ptr info, int level) {
        if (level < 0) info->err->error_exit(info);  // a warning means corrupt or missing data
    };
    // Made out here, in a function that the jump does not leave, so that its memory is released as
    // usual.
    Image image;
    const bool whole = readJpeg(jpeg, escape, file, image);
    jpeg_destroy_decompress(&jpeg);
    if (!whole) return {};
    return image;
}

// The caller makes sure that the bytes are there. The bytes 34 12, in hex, give 0x1234.
uint64_t littleEndian(File file, size_t offset, int size = 4) {
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint64_t(file[offset + i]) << 8 * i;
    return value;
}

struct PvrFormat {
    uint32_t version2Code;
    std::string_view version3Code;
    int bytes;
    uint32_t masks[4];  // red, green, blue, alpha; an absent channel reads as full
};
using namespace std::string_view_literals;
// The version 3 codes are the channel letters followed by their depths in octal, so \10 is 8 bits.
// Those with a zero byte inside need the sv suffix, or they would end at that byte.
constexpr PvrFormat kPvrFormats[] = {
    {0x10, "rgba\4\4\4\4", 2, {0xf000, 0x0f00, 0x00f0, 0x000f}},
    {0x11, "rgba\5\5\5\1", 2, {0xf800, 0x07c0, 0x003e, 0x0001}},
    {0x12, "rgba\10\10\10\10", 4, {0xff, 0xff00, 0xff0000, 0xff000000}},
    {0x13, "rgb\0\5\6\5\0"sv, 2, {0xf800, 0x07e0, 0x001f, 0}},
    {0x15, "rgb\0\10\10\10\0"sv, 3, {0xff, 0xff00, 0xff0000, 0}},
    {0x1a, "bgra\10\10\10\10", 4, {0xff0000, 0xff00, 0xff, 0xff000000}},
};

std::optional<Image> decodePvr(File file) {
    constexpr size_t kHeader = 52;
    const bool version3 = hasAt(file, 0, "PVR\3");
    // The length is checked first, so the fixed fields read below all lie inside the file.
    if (file.size() < kHeader || (!version3 && !hasAt(file, 44, "PVR!"))) return {};
    const uint64_t height = littleEndian(file, version3 ? 24 : 4),
                   width = littleEndian(file, version3 ? 28 : 8);
    // In version 3 extra data of the length given at 48 lies between header and pixels.
    const uint64_t start = kHeader + (version3 ? littleEndian(file, 48) : 0);
    const auto format = std::ranges::find_if(kPvrFormats, [&](const PvrFormat& candidate) {
        return version3 ? hasAt(file, 8, candidate.version3Code) : file[16] == candidate.version2Code;
    });
    // The plausible size keeps the sum on the next line from overflowing. One pixel per byte is a
    // loose bound, as the smallest format here takes two bytes a pixel. Data after the first
    // picture is ignored.
    if (format == std::end(kPvrFormats) || !isPlausible(width, height, file, 1) ||
        start + width * height * format->bytes > file.size()) {
        return {};
    }
    Image image(width, height);
    // Already in the byte order of the image.
    if (format->version2Code == 0x12) {
        std::memcpy(image.rgba.data(), &file[start], image.rgba.size());
    } else {
        for (size_t i = 0; i < width * height; ++i) {
            const uint64_t pixel = littleEndian(file, start + i * format->bytes, format->bytes);
            for (int channel = 0; channel < 4; ++channel) {
                const uint64_t mask = format->masks[channel];
                // Scales a channel to 0 to 255 without shifting it down: 16 of 31 in the red of 5
                // bits is 0x8000 * 255 / 0xf800 = 131. The 64 bits are needed for the masks in the
                // top byte.
                image.rgba[i * 4 + channel] = mask ? (pixel & mask) * 255 / mask : 255;
            }
        }
    }
    // Multiplying twice would darken half-clear pixels. Version 2 files are taken as not yet
    // multiplied.
    const bool alreadyPremultiplied = version3 && (file[4] & 2);
    if (!alreadyPremultiplied) premultiply(image);
    return image;
}

thread_local int decoded = 0;

}  // namespace

std::optional<Image> Image::decode(File file) {
    constexpr size_t kCczHeader = 16;
    // Counts attempts, including those that fail.
    ++decoded;
    if (hasAt(file, 0, "\x89PNG")) return decoders::png(file);
    if (hasAt(file, 0, "\xff\xd8")) return decodeJpeg(file);
    // A file with the CCZ mark but no full header also goes this way, and is refused there as too
    // short.
    if (!hasAt(file, 0, "CCZ!") || file.size() < kCczHeader) return decodePvr(file);
    const auto unpacked = zip::inflate(file.subspan(kCczHeader));
    return unpacked ? decodePvr(*unpacked) : std::nullopt;
}

std::optional<Image> Image::load(const std::string& file) {
    const auto content = files::read(file);
    if (!content) return {};
    auto image = decode(*content);
    if (!image) reportMissing(file);
    return image;
}

int Image::decodedOnThisThread() {
    return decoded;
}

bool Image::savePng(const std::string& path) const {
    Bytes rgb;
    // Dropping alpha from premultiplied colours leaves the picture as it looks on black.
    for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), &rgba[i], &rgba[i + 3]);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = uint32_t(width),
                  .height = uint32_t(height),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 means rows packed without gaps.
    return png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
}

Colour Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
    const uint8_t* bytes = &rgba[(size_t(y) * width + x) * 4];
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

// Outside the picture nothing is written. The colour is stored as it stands, so it has to be
// premultiplied already.
void Image::setPixel(int x, int y, Colour colour) {
    if (x >= 0 && y >= 0 && x < width && y < height)
        std::memcpy(&rgba[(size_t(y) * width + x) * 4], &colour, 4);
}

void Image::flipRows() {
    const auto row = [&](int y) { return rgba.begin() + size_t(y) * width * 4; };
    // Of 5 rows, 0 and 4 change places, then 1 and 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

}  // namespace engine
