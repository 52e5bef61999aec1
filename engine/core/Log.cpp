/*
 * Keeps the process's two sinks and calls them under one mutex, so a sink can be replaced while
 * other threads log.
 */
#include "engine/core/Log.h"

#include <mutex>

#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Sinks {
    std::mutex mutex;
    LineSink log;
    LineSink missing;
};

}  // namespace

void setLogSink(LineSink sink) {
    auto& sinks = processWide<Sinks>();
    const std::lock_guard lock(sinks.mutex);
    sinks.log = std::move(sink);
}

void setMissingAssetSink(LineSink sink) {
    auto& sinks = processWide<Sinks>();
    const std::lock_guard lock(sinks.mutex);
    sinks.missing = std::move(sink);
}

void writeLog(fmt::string_view format, fmt::format_args args) {
    auto& sinks = processWide<Sinks>();
    const std::lock_guard lock(sinks.mutex);
    // Without a sink nothing is formatted. The mutex is held during the call, so a sink must not
    // log or set sinks itself.
    if (sinks.log) sinks.log(fmt::vformat(format, args));
}

void reportMissing(const std::string& name) {
    // Comes before the lock, because writeLog() takes the same mutex, which one thread cannot lock
    // twice.
    debugLog("missing or unreadable: {}", name);
    auto& sinks = processWide<Sinks>();
    const std::lock_guard lock(sinks.mutex);
    if (sinks.missing) sinks.missing(name);
}

}  // namespace engine
