// Finds and reads resource files. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

namespace files {

// Nothing that a pack holds comes near this; a size above it is damage.
constexpr size_t kLargestFile = size_t{128} << 20;

// Relative names are tried below the root, then below each search path in the order added. Either may
// lie inside a zip archive: "app.zip#/assets".
void setResourceRoot(const std::string& folder);
void addSearchPath(const std::string& folder);
void removeSearchPaths();
void forgetLookUps();

void setWritablePath(const std::string& folder);
// Ends with a separator.
std::string writablePath();

// The name itself if there is no such file.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);
// Reports the file as missing if it cannot be read or decoded.
std::optional<Bytes> read(const std::string& name);
std::optional<std::string> readText(const std::string& name);
// Through a temporary file and a rename, so the path never holds half a file.
bool writeWhole(const std::string& path, std::span<const uint8_t> content);

// Sees every file that is read and may replace its content; false makes the read fail.
using DecodeHook = std::function<bool(const std::string& path, Bytes& content)>;
// Returns the hook that was in place.
DecodeHook setDecodeHook(DecodeHook hook);

// "a/b/c.png" gives "a/b/".
std::string folderOf(const std::string& path);

}  // namespace files
}  // namespace engine
