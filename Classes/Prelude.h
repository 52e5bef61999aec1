// What every file of the game layer starts from.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace game {
using namespace engine;
}  // namespace game
