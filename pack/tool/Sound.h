// Speaks and synthesises the pack's clips.
#pragma once

#include "Item.h"

namespace pack {

// The clip as a WAV file if its name (the item's key) says so, otherwise as an MP3.
std::string makeSound(const Item& sound);

}  // namespace pack
