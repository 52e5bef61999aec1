/*
 * Defines the build's three macro values once, for code that includes the header.
 */
#include "app/BuildSettings.h"

namespace game::buildSettings {

const std::string_view resourceKey = GAME_RESOURCE_KEY;
const std::string_view resourceSign = GAME_RESOURCE_SIGN;
const std::string_view settingsKey = GAME_SETTINGS_KEY;

}  // namespace game::buildSettings
