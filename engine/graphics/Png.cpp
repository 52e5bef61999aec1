// PNG files. Those that packs hold, eight bits a channel in RGB, RGBA or a palette, not interlaced and
// without gamma or colour profile, are read here: inflated in one piece, then unfiltered row after row, each
// premultiplied as soon as the row below no longer needs it. Any other file, and any that this reading finds
// damaged, goes to libpng, which has the last word.
#include <libdeflate.h>
#include <png.h>

#include <array>
#include <cstring>
#include <memory>

#include "engine/graphics/Decoders.h"

namespace engine::decoders {
namespace {

constexpr uint64_t kMostPixelsPerByte = 8 * 1032;  // deflate packs 1032 bytes into one at best

uint32_t bigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

struct Chunk {
    std::string_view type;
    File data;
};

// The chunks after the signature, in order, each checked against its CRC; none once the file ends or is
// damaged.
class Chunks {
public:
    explicit Chunks(File file) : file_(file) {}

    std::optional<Chunk> next() {
        constexpr size_t kFrame = 12;  // length, type and CRC
        if (file_.size() - at_ < kFrame) return {};
        const uint32_t length = bigEndian(&file_[at_]);
        if (length > file_.size() - at_ - kFrame) return {};
        const File typed = file_.subspan(at_ + 4, length + 4);
        const uint32_t crc = bigEndian(&file_[at_ + 8 + length]);
        at_ += kFrame + length;
        if (libdeflate_crc32(0, typed.data(), typed.size()) != crc) return {};
        return Chunk{{reinterpret_cast<const char*>(typed.data()), 4}, typed.subspan(4)};
    }

private:
    File file_;
    size_t at_ = 8;
};

struct Plain {
    uint32_t width = 0;
    uint32_t height = 0;
    size_t channels = 0;  // 1 (a palette), 3 (RGB) or 4 (RGBA)
    std::vector<File> data;
    std::array<uint8_t, 256 * 4> palette{};  // premultiplied RGBA
    size_t colours = 0;

    size_t stride() const { return width * channels; }
};

// Eight bits a channel, not interlaced, in the three colour types that are read here.
std::optional<Plain> plainHeader(const Chunk& header) {
    constexpr size_t kChannels[] = {0, 0, 3, 1, 0, 0, 4};
    const File data = header.data;
    if (header.type != "IHDR" || data.size() != 13 || data[8] != 8 || data[9] >= std::size(kChannels) ||
        !kChannels[data[9]] || data[10] != 0 || data[11] != 0 || data[12] != 0) {
        return {};
    }
    return Plain{.width = bigEndian(&data[0]), .height = bigEndian(&data[4]), .channels = kChannels[data[9]]};
}

bool readPalette(File data, Plain& plain) {
    if (plain.channels != 1 || plain.colours || data.empty() || data.size() % 3 || data.size() > 256 * 3)
        return false;
    plain.colours = data.size() / 3;
    for (size_t i = 0; i < plain.colours; ++i) {
        std::memcpy(&plain.palette[i * 4], &data[i * 3], 3);
        plain.palette[i * 4 + 3] = 255;
    }
    return true;
}

// Only a palette's: the colour that RGB marks as clear is left to libpng.
bool readAlphas(File data, Plain& plain) {
    if (plain.channels != 1 || data.size() > plain.colours) return false;
    for (size_t i = 0; i < data.size(); ++i) plain.palette[i * 4 + 3] = data[i];
    return true;
}

bool isCritical(std::string_view type) {
    return type[0] >= 'A' && type[0] <= 'Z';
}

// Whole, up to its end, and in the form read here.
std::optional<Plain> readChunks(File file) {
    Chunks chunks(file);
    auto chunk = chunks.next();
    std::optional<Plain> plain = chunk ? plainHeader(*chunk) : std::nullopt;
    for (chunk = chunks.next(); plain && chunk; chunk = chunks.next()) {
        const auto& [type, data] = *chunk;
        if (type == "IEND") {
            const bool whole = !plain->data.empty() && (plain->channels != 1 || plain->colours);
            return whole ? plain : std::nullopt;
        }
        const bool understood = type == "IDAT"   ? (plain->data.push_back(data), true)
                                : type == "PLTE" ? readPalette(data, *plain)
                                : type == "tRNS"
                                    ? readAlphas(data, *plain)
                                    : !isCritical(type) && type != "gAMA" && type != "iCCP" && type != "cHRM";
        if (!understood) return {};
    }
    return {};
}

// The image data of all IDAT chunks, inflated in one piece to fill `into` exactly. Without zlib's
// checksum, which only repeats what each chunk's CRC checks.
bool inflate(const std::vector<File>& parts, std::span<uint8_t> into) {
    Bytes joined;
    File stream = parts.front();
    if (parts.size() > 1) {
        size_t size = 0;
        for (File part : parts) size += part.size();
        joined.reserve(size);
        for (File part : parts) joined.insert(joined.end(), part.begin(), part.end());
        stream = joined;
    }
    constexpr int kDeflate = 8, kPresetDictionary = 0x20;
    if (stream.size() < 2 || (stream[0] & 0x0f) != kDeflate || (stream[1] & kPresetDictionary) ||
        (stream[0] << 8 | stream[1]) % 31) {
        return false;
    }
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return inflater && libdeflate_deflate_decompress(inflater.get(), &stream[2], stream.size() - 2,
                                                     into.data(), into.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

uint8_t paeth(int left, int above, int corner) {
    const int guess = left + above - corner;
    const int toLeft = std::abs(guess - left), toAbove = std::abs(guess - above),
              toCorner = std::abs(guess - corner);
    return toLeft <= toAbove && toLeft <= toCorner ? left : toAbove <= toCorner ? above : corner;
}

// Undoes a row's filter in place; `above` is the row before it, already undone, and `step` the bytes of a
// pixel. False for a filter that does not exist.
bool unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t stride, size_t step) {
    const auto left = [&](size_t i) { return i >= step ? row[i - step] : 0; };
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = step; i < stride; ++i) row[i] += row[i - step];
            return true;
        case 2:
            for (size_t i = 0; i < stride; ++i) row[i] += above[i];
            return true;
        case 3:
            for (size_t i = 0; i < stride; ++i) row[i] += (left(i) + above[i]) / 2;
            return true;
        case 4:
            for (size_t i = 0; i < stride; ++i)
                row[i] += paeth(left(i), above[i], i >= step ? above[i - step] : 0);
            return true;
        default:
            return false;
    }
}

// Row y is inflated at y * (stride + 1), its filter first. Each row is undone where it lies, and handed to
// `finish` with its number once the row below has been undone over it.
bool unfilterRows(const Plain& plain, uint8_t* inflated, const auto& finish) {
    const size_t stride = plain.stride();
    const Bytes zeros(stride);
    const uint8_t* above = zeros.data();
    for (size_t y = 0; y < plain.height; ++y) {
        uint8_t* row = inflated + y * (stride + 1);
        if (!unfilter(row[0], row + 1, above, stride, plain.channels)) return false;
        if (y > 0) finish(y - 1, above);
        above = row + 1;
    }
    finish(plain.height - 1, above);
    return true;
}

// RGBA is inflated into the image's own memory, and each row moves up into its place as it is premultiplied:
// that place ends before the row below begins.
bool readRgba(const Plain& plain, Image& image) {
    const size_t stride = plain.stride();
    image.rgba.resize(plain.height * (stride + 1));
    if (!inflate(plain.data, image.rgba)) return false;
    uint8_t* pixels = image.rgba.data();
    const bool whole = unfilterRows(plain, pixels, [&](size_t y, const uint8_t* row) {
        premultiply(row, row + stride, pixels + y * stride);
    });
    image.rgba.resize(plain.height * stride);
    return whole;
}

// RGB and a palette are inflated apart and spread out to RGBA.
bool readSpread(const Plain& plain, Image& image) {
    Bytes inflated(plain.height * (plain.stride() + 1));
    if (!inflate(plain.data, inflated)) return false;
    image.rgba.resize(size_t(plain.width) * plain.height * 4);
    bool inPalette = true;
    const bool whole = unfilterRows(plain, inflated.data(), [&](size_t y, const uint8_t* row) {
        uint8_t* pixel = &image.rgba[y * plain.width * 4];
        for (const uint8_t* end = row + plain.stride(); row != end; row += plain.channels, pixel += 4) {
            if (plain.channels == 3) {
                std::memcpy(pixel, row, 3);
                pixel[3] = 255;
            } else {
                inPalette = inPalette && *row < plain.colours;
                std::memcpy(pixel, &plain.palette[*row * 4], 4);
            }
        }
    });
    return whole && inPalette;
}

std::optional<Image> readPlain(File file) {
    constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < sizeof kSignature || std::memcmp(file.data(), kSignature, sizeof kSignature)) return {};
    std::optional<Plain> plain = readChunks(file);
    if (!plain || !isPlausible(plain->width, plain->height, file, kMostPixelsPerByte)) return {};
    premultiply(plain->palette.data(), plain->palette.data() + plain->palette.size(), plain->palette.data());
    Image image;
    image.width = plain->width;
    image.height = plain->height;
    const bool whole = plain->channels == 4 ? readRgba(*plain, image) : readSpread(*plain, image);
    if (!whole) return {};
    return image;
}

// libpng's simple interface.
std::optional<Image> readAny(File file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return {};
    if (!isPlausible(png.width, png.height, file, kMostPixelsPerByte)) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return {};
    premultiply(image.rgba.data(), image.rgba.data() + image.rgba.size(), image.rgba.data());
    return image;
}

}  // namespace

std::optional<Image> png(File file) {
    if (auto image = readPlain(file)) return image;
    return readAny(file);
}

}  // namespace engine::decoders
