// Sorting that keeps equals in their order.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

// By what `key` gives for each item; items that give the same keep the order they had. Not std::stable_sort:
// libstdc++ 12 takes its buffer through a function that clang 19 reports as deprecated.
template <class T, class Key>
void sortStably(std::vector<T>& items, Key key) {
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (T& item : items) {
        const auto after = std::ranges::upper_bound(sorted, std::invoke(key, item), {}, key);
        sorted.insert(after, std::move(item));
    }
    items = std::move(sorted);
}

}  // namespace engine
