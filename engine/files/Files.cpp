/*
 * Turns resource names into paths and paths into bytes, whether a file lies on disk or in a zip
 * archive. A read resolves its name through find, loads the bytes with readStored and passes them
 * to the decode hook. Folders, hook and remembered look-ups sit in one State behind a mutex, which
 * withState takes for a single step at a time.
 */
#include "engine/files/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/files/Zip.h"

namespace engine::files {
namespace {

constexpr std::string_view kInsideZip = "#/";

struct State {
    std::mutex mutex;
    std::string root;
    std::string writable;
    std::vector<std::string> searchPaths;
    // Holds hits only, so a file that was absent at one look-up can still be found at the next.
    std::unordered_map<std::string, std::string> lookUps;
    DecodeHook decode;
};

// The mutex isn't recursive, so what is passed in must not reach withState again. The plain auto
// returns a copy, so nothing handed out refers to the state once the lock is gone.
template <class Use>
auto withState(Use use) {
    auto& state = processWide<State>();
    const std::lock_guard lock(state.mutex);
    return use(state);
}

std::string asFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

bool isPlainFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isFile(const std::string& path) {
    if (isPlainFile(path)) return true;
    // The last mark splits the path: "app.zip#/assets/a.png" becomes "app.zip" and "assets/a.png".
    const size_t split = path.rfind(kInsideZip);
    return split != std::string::npos &&
           zip::contains(path.substr(0, split), path.substr(split + kInsideZip.size()));
}

std::optional<std::string> find(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? std::optional(name) : std::nullopt;
    return withState([&](State& state) -> std::optional<std::string> {
        if (auto known = state.lookUps.find(name); known != state.lookUps.end()) return known->second;
        if (isFile(state.root + name)) return state.lookUps[name] = state.root + name;
        for (const std::string& folder : state.searchPaths) {
            const std::string path = (folder.starts_with('/') ? folder : state.root + folder) + name;
            if (isFile(path)) return state.lookUps[name] = path;
        }
        return {};
    });
}

std::optional<Bytes> readStored(const std::string& path) {
    // A plain file whose own name holds the mark is still read from disk.
    if (const size_t split = path.rfind(kInsideZip); split != std::string::npos && !isPlainFile(path)) {
        return zip::read(path.substr(0, split), path.substr(split + kInsideZip.size()));
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kLargestFile) return {};
    Bytes content(size);
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(content.data()), size)) return {};
    return content;
}

}  // namespace

void setResourceRoot(const std::string& folder) {
    withState([&](State& state) { state.root = asFolder(folder); });
    // Old hits point below the former root. This comes after the step above because it takes the
    // lock itself.
    forgetLookUps();
}

void addSearchPath(const std::string& folder) {
    // A new folder goes last, so hits already remembered keep their precedence and need not be
    // forgotten.
    withState([&](State& state) {
        auto& paths = state.searchPaths;
        if (!folder.empty() && !std::ranges::count(paths, asFolder(folder)))
            paths.push_back(asFolder(folder));
    });
}

void removeSearchPaths() {
    withState([](State& state) { state.searchPaths.clear(); });
    forgetLookUps();
}

void forgetLookUps() {
    withState([](State& state) { state.lookUps.clear(); });
}

void setWritablePath(const std::string& folder) {
    withState([&](State& state) { state.writable = asFolder(folder); });
}

std::string writablePath() {
    return withState([](State& state) { return state.writable; });
}

std::string fullPath(const std::string& name) {
    return find(name).value_or(name);
}

bool exists(const std::string& name) {
    const auto path = find(name);
    // A remembered path may have been deleted since, hence the second check.
    return path && isFile(*path);
}

std::optional<Bytes> read(const std::string& name) {
    if (const auto path = find(name)) {
        // The hook is copied out and called without the lock, so it can call functions such as
        // writablePath itself.
        const DecodeHook decode = withState([](State& state) { return state.decode; });
        if (auto content = readStored(*path); content && (!decode || decode(*path, *content))) return content;
    }
    reportMissing(name);
    return {};
}

std::optional<std::string> readText(const std::string& name) {
    const auto content = read(name);
    if (!content) return {};
    return std::string(content->begin(), content->end());
}

bool writeWhole(const std::string& path, std::span<const uint8_t> content) {
    const std::string partial = path + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(content.data()), content.size());
    // Closing flushes what is still buffered, so a full disk shows before the rename and the
    // former file stays as it was.
    stream.close();
    if (stream && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    std::remove(partial.c_str());
    debugLog("cannot write {}", path);
    return false;
}

DecodeHook setDecodeHook(DecodeHook hook) {
    return withState([&](State& state) { return std::exchange(state.decode, std::move(hook)); });
}

std::string folderOf(const std::string& path) {
    // Without a slash rfind gives npos, which wraps to 0 when 1 is added: "c.png" gives "".
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace engine::files
