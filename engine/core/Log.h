// The debug log, and the report of assets that could not be had.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

using LineSink = std::function<void(const std::string&)>;

// The log is off until it has a sink. Sinks may be called from any thread, one call at a time.
void setLogSink(LineSink sink);
void setMissingAssetSink(LineSink sink);

void writeLog(fmt::string_view format, fmt::format_args args);

template <class... Args>
void debugLog(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(format, fmt::make_format_args(args...));
}

// A file, frame or clip that is absent or unreadable.
void reportMissing(const std::string& name);

}  // namespace engine
