// Paints the pictures of a manifest: shapes, colour emoji and text, nested to any depth.
#pragma once

#include <cairo.h>

#include <memory>

#include "Bitmap.h"
#include "Item.h"
#include "Shapes.h"

namespace pack {

class Painter {
public:
    // Makes named pictures available to "like".
    void define(const Item& figures);
    Bitmap paint(const Variant& variant);

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    Item resolve(Item picture) const;
    void paintPart(const Item& written, const Box& parent, int depth);
    void paintCopy(const Item& picture, const Box& box, int depth);
    void applyMotion(const Item& motion, const Box& box);
    void paintShape(const Item& picture, const Box& box);
    void paintEmoji(const Item& picture, const Box& box);
    void paintText(const Item& picture, const Box& box);
    void recolour(const Item& picture);
    cairo_surface_t* emojiSurface(const Item& emoji);

    Item figures_;
    std::map<std::string, Surface> emoji_;
    cairo_t* cairo_ = nullptr;
    int frameIndex_ = 0;
    int frameCount_ = 1;
};

}  // namespace pack
