// A unit's dictionary, word sheet, sentence sheet and clips, all from its list of words.
#pragma once

#include "Item.h"

namespace pack {

// The ordinary manifest that a "unit" section is short for.
Item manifestOfUnit(const Item& unit);

}  // namespace pack
