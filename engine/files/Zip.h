// Zip archives and zlib streams.
#pragma once

#include "engine/files/Files.h"

namespace engine::zip {

bool contains(const std::string& archive, const std::string& entry);
// Nothing unless the whole entry was read and its checksum is right.
std::optional<Bytes> read(const std::string& archive, const std::string& entry);

// Unpacks a zlib or gzip stream.
std::optional<Bytes> inflate(std::span<const uint8_t> packed);

}  // namespace engine::zip
