/*
 * Sorts an issue's items by dropping each into the bucket of its order and then joining the
 * buckets.
 */
#include "Game/publicClass/IssueItems.h"

namespace game {

std::vector<std::string> itemsInOrder(const Value& info, std::string_view file) {
    // With three entries of orders 2, 1 and 2, the second item comes first, then the first and
    // third; bucket 3 stays empty and adds nothing.
    std::vector<std::vector<std::string>> places(info.size());
    for (const std::string& text : info.keys()) {
        const int order = info[text]["order"].toInt();
        if (order >= 1 && order <= std::ssize(places)) {
            places[order - 1].push_back(text);
        } else {
            debugLog("{}: \"{}\" has no \"order\" from 1 to {}; it is left out", file, text, places.size());
        }
    }
    std::vector<std::string> texts;
    for (const auto& place : places) texts.insert(texts.end(), place.begin(), place.end());
    if (texts.empty()) debugLog("{}: the issue has no item to play", file);
    return texts;
}

}  // namespace game
