#include "engine/files/Zip.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <memory>

namespace engine::zip {
namespace {

// Content is gathered block by block, so a size that a damaged file claims is never allocated.
constexpr size_t kBlock = 256 << 10;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

Archive openAt(const std::string& path, const std::string& entry) {
    constexpr int kCaseSensitive = 1;
    // The 64-bit calls read both forms of archive, the small and the one with 64-bit sizes and offsets.
    Archive archive(unzOpen64(path.c_str()), unzClose);
    if (archive && unzLocateFile(archive.get(), entry.c_str(), kCaseSensitive) != UNZ_OK) archive.reset();
    return archive;
}

}  // namespace

bool contains(const std::string& archive, const std::string& entry) {
    return openAt(archive, entry) != nullptr;
}

// The entry is read to its end rather than to the size its record gives: a record in the 64-bit form may
// give the 32-bit mark in place of its size. The checksum then tells whether all of it came.
std::optional<Bytes> read(const std::string& path, const std::string& entry) {
    constexpr uint64_t kSizeInExtraField = 0xFFFFFFFF;
    const Archive archive = openAt(path, entry);
    unz_file_info64 info;
    if (!archive ||
        unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        (info.uncompressed_size != kSizeInExtraField && info.uncompressed_size > files::kLargestFile) ||
        unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return {};
    }
    Bytes content;
    for (int got = 1; got > 0;) {
        const size_t done = content.size();
        if (done > files::kLargestFile) return {};
        content.resize(done + kBlock);
        got = unzReadCurrentFile(archive.get(), &content[done], kBlock);
        content.resize(done + std::max(got, 0));
        if (got < 0) return {};
    }
    const bool whole =
        crc32_z(0, content.data(), content.size()) == info.crc &&
        (info.uncompressed_size == kSizeInExtraField || content.size() == info.uncompressed_size);
    if (unzCloseCurrentFile(archive.get()) != UNZ_OK || !whole) return {};
    return content;
}

std::optional<Bytes> inflate(std::span<const uint8_t> packed) {
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    z_stream stream{.next_in = const_cast<Bytef*>(packed.data()), .avail_in = uInt(packed.size())};
    if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return {};
    Bytes content;
    int status = Z_OK;
    while (status == Z_OK && content.size() < files::kLargestFile) {
        content.resize(stream.total_out + kBlock);
        stream.next_out = &content[stream.total_out];
        stream.avail_out = kBlock;
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    content.resize(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return {};
    return content;
}

}  // namespace engine::zip
