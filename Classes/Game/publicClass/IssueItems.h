// The items of a speaking issue: a dictionary from each item's text to its entry, played in the order of the
// entries' "order", from 1 to the number of entries.
#pragma once

#include "Prelude.h"

namespace game {

// The items' texts in their order; items of one order come in the order of the file. An item whose order is
// no place in play is logged by the file's name and left out.
std::vector<std::string> itemsInOrder(const Value& info, std::string_view file);

}  // namespace game
