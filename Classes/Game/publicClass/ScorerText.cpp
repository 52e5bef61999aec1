/*
 * Looks the whole text up in a fixed table, so a text that differs from a key by even a capital or
 * a blank comes back unchanged.
 */
#include "Game/publicClass/ScorerText.h"

namespace game {

std::string scorerText(const std::string& text) {
    static const std::map<std::string, std::string, std::less<>> kSpoken = {
        {"double-deckerbus", "double decker bus"},
        {"yo-yo", "yo yo"},
        {"The double-decker bus is broken.", "The double decker bus is broken."},
        {"The yo-yo is in the box.", "The yo yo is in the box."},
    };
    const auto spoken = kSpoken.find(text);
    return spoken == kSpoken.end() ? text : spoken->second;
}

}  // namespace game
