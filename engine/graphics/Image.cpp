#include "engine/graphics/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// The JPEG header needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/core/Log.h"
#include "engine/files/Zip.h"

namespace engine {
namespace {

using File = std::span<const uint8_t>;

bool hasAt(File file, size_t offset, std::string_view mark) {
    return file.size() >= offset + mark.size() && std::memcmp(&file[offset], mark.data(), mark.size()) == 0;
}

// No format packs more than `pixelsPerByte`, so a header that claims more is damaged.
bool isPlausible(uint64_t width, uint64_t height, File file, uint64_t pixelsPerByte) {
    return width > 0 && height > 0 && width <= kLargestImageSide && height <= kLargestImageSide &&
           width * height * 4 <= files::kLargestFile && width * height <= file.size() * pixelsPerByte;
}

// As Colour::premultiplied does it: (c * a + 127) / 255 is (x + (x >> 8)) >> 8 with x = c * a + 128. The
// three colours are worked out side by side, in lanes of 16 bits. Most pixels are opaque or clear.
void premultiply(uint8_t* pixel, const uint8_t* end) {
    constexpr uint64_t kLanes = 0x0000'00ff'00ff'00ff, kHalves = 0x0000'0080'0080'0080;
    for (; pixel != end; pixel += 4) {
        const uint64_t alpha = pixel[3];
        if (alpha == 255) continue;
        uint64_t lanes = uint64_t(pixel[0]) | uint64_t(pixel[1]) << 16 | uint64_t(pixel[2]) << 32;
        lanes = lanes * alpha + kHalves;
        lanes = (lanes + (lanes >> 8 & kLanes)) >> 8 & kLanes;
        pixel[0] = lanes;
        pixel[1] = lanes >> 16;
        pixel[2] = lanes >> 32;
    }
}

void premultiply(Image& image) {
    premultiply(image.rgba.data(), image.rgba.data() + image.rgba.size());
}

// libpng's simple interface, for the files that the quick one leaves to it.
std::optional<Image> decodeAnyPng(File file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return {};
    if (!isPlausible(png.width, png.height, file, 8 * 1032)) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return {};
    premultiply(image);
    return image;
}

struct PngSource {
    File file;
    size_t read = 0;
};

// Eight-bit colour without gamma, as packs hold them: read a row at a time, each premultiplied while it is at
// hand, and without zlib's checksum, which only repeats what each chunk's CRC checks.
bool isPlainPng(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    return png_get_bit_depth(png, info) == 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
           (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA || type == PNG_COLOR_TYPE_PALETTE) &&
           !png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_cHRM);
}

// libpng leaves by longjmp, so nothing with a destructor is made in here. False if the file is damaged;
// an empty image if it is for decodeAnyPng.
bool readPlainPng(png_structp png, png_infop info, File file, Image& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const uint32_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!isPlainPng(png, info)) return true;
    if (!isPlausible(width, height, file, 8 * 1032)) return false;
    png_set_expand(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * height * 4);
    for (uint8_t *row = image.rgba.data(), *end = row + image.rgba.size(); row != end; row += width * 4) {
        png_read_row(png, row, nullptr);
        premultiply(row, row + width * 4);
    }
    png_read_end(png, nullptr);
    return true;
}

std::optional<Image> decodePng(File file) {
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(png);
    PngSource source{file};
    png_set_read_fn(png, &source, [](png_structp png, png_bytep into, size_t size) {
        auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
        if (source.file.size() - source.read < size) png_error(png, "cut short");
        std::memcpy(into, &source.file[source.read], size);
        source.read += size;
    });
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    Image image;
    const bool whole = info && readPlainPng(png, info, file, image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!whole) return {};
    if (image.rgba.empty()) return decodeAnyPng(file);
    return image;
}

// The JPEG library leaves by longjmp, so nothing with a destructor is made in here.
bool readJpeg(jpeg_decompress_struct& jpeg, std::jmp_buf& escape, File file, Image& image) {
    if (setjmp(escape)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, file.data(), file.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!isPlausible(jpeg.image_width, jpeg.image_height, file, 512)) return false;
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
    errors.error_exit = [](j_common_ptr info) {
        std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
    };
    errors.emit_message = [](j_common_ptr info, int level) {
        if (level < 0) info->err->error_exit(info);  // a warning means corrupt or missing data
    };
    Image image;
    const bool whole = readJpeg(jpeg, escape, file, image);
    jpeg_destroy_decompress(&jpeg);
    if (!whole) return {};
    return image;
}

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
    if (file.size() < kHeader || (!version3 && !hasAt(file, 44, "PVR!"))) return {};
    const uint64_t height = littleEndian(file, version3 ? 24 : 4),
                   width = littleEndian(file, version3 ? 28 : 8);
    const uint64_t start = kHeader + (version3 ? littleEndian(file, 48) : 0);
    const auto format = std::ranges::find_if(kPvrFormats, [&](const PvrFormat& candidate) {
        return version3 ? hasAt(file, 8, candidate.version3Code) : file[16] == candidate.version2Code;
    });
    if (format == std::end(kPvrFormats) || !isPlausible(width, height, file, 1) ||
        start + width * height * format->bytes > file.size()) {
        return {};
    }
    Image image(width, height);
    if (format->version2Code == 0x12) {
        std::memcpy(image.rgba.data(), &file[start], image.rgba.size());
    } else {
        for (size_t i = 0; i < width * height; ++i) {
            const uint64_t pixel = littleEndian(file, start + i * format->bytes, format->bytes);
            for (int channel = 0; channel < 4; ++channel) {
                const uint64_t mask = format->masks[channel];
                image.rgba[i * 4 + channel] = mask ? (pixel & mask) * 255 / mask : 255;
            }
        }
    }
    const bool alreadyPremultiplied = version3 && (file[4] & 2);
    if (!alreadyPremultiplied) premultiply(image);
    return image;
}

}  // namespace

std::optional<Image> Image::decode(File file) {
    constexpr size_t kCczHeader = 16;
    if (hasAt(file, 0, "\x89PNG")) return decodePng(file);
    if (hasAt(file, 0, "\xff\xd8")) return decodeJpeg(file);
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

bool Image::savePng(const std::string& path) const {
    Bytes rgb;
    for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), &rgba[i], &rgba[i + 3]);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = uint32_t(width),
                  .height = uint32_t(height),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
}

Colour Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
    const uint8_t* bytes = &rgba[(size_t(y) * width + x) * 4];
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Image::setPixel(int x, int y, Colour colour) {
    if (x >= 0 && y >= 0 && x < width && y < height)
        std::memcpy(&rgba[(size_t(y) * width + x) * 4], &colour, 4);
}

void Image::flipRows() {
    const auto row = [&](int y) { return rgba.begin() + size_t(y) * width * 4; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

}  // namespace engine
