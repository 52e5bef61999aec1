// Values given to CMake when the library is built. They are never logged.
#pragma once

#include <string_view>

namespace game::buildSettings {

extern const std::string_view resourceKey;
extern const std::string_view resourceSign;
extern const std::string_view settingsKey;

}  // namespace game::buildSettings
