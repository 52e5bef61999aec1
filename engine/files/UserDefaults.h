// A few values kept between runs, in "UserDefaults.plist" in the writable folder. The host may write it too.
#pragma once

#include <string>

namespace engine::userDefaults {

int integer(const std::string& key, int fallback = 0);
std::string text(const std::string& key, const std::string& fallback = "");

void setInteger(const std::string& key, int value);
void setText(const std::string& key, const std::string& value);

}  // namespace engine::userDefaults
