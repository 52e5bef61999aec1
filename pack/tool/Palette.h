// The pack's colours.
#pragma once

#include "Item.h"

namespace pack {

struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;

    Colour mixed(const Colour& other, double share) const;
    bool isDark() const { return 0.3 * red + 0.59 * green + 0.11 * blue < 0.55; }
};

constexpr Colour kInk{0.31, 0.2, 0.14}, kWhite{1, 1, 1};

// "red", "#ff8800" or any CSS name, then optionally "light", "dark" and an opacity: "sky light 50%".
Colour parseColour(const Item& item);

}  // namespace pack
