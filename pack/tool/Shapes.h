// The outlines that pictures are composed of.
#pragma once

#include <cairo.h>

#include "Item.h"

namespace pack {

// A rectangle centred on the origin. Cairo's y points down; a manifest's points up from the lower left.
struct Box {
    double width = 0;
    double height = 0;

    double x(const Item& item) const { return item.length(width) - width / 2; }
    double y(const Item& item) const { return height / 2 - item.length(height); }
    double shorterSide() const { return width < height ? width : height; }
};

// Makes the picture's "shape" (or "points") the current path, filling the box.
void traceShape(cairo_t* cairo, const Item& picture, const Box& box);

}  // namespace pack
