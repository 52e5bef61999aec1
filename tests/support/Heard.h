// What a child has heard a game say.
#pragma once

#include <ranges>

#include "support/Device.h"

namespace test {

// The word said last, by the stem of its clip: "audio/l1u1_red_1.mp3" gives "l1u1_red"; "" before any.
inline std::string askedWord(const Device& device) {
    for (const std::string& sound : std::views::reverse(device.sounds())) {
        if (!matches("audio/*_1.mp3", sound)) continue;
        const std::string file = sound.substr(sound.rfind('/') + 1);
        return file.substr(0, file.size() - std::string_view("_1.mp3").size());
    }
    return "";
}

}  // namespace test
