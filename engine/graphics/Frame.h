// A named picture within a texture, and a series of them.
#pragma once

#include <array>

#include "engine/graphics/Texture.h"

namespace engine {

class Frame : public Counted {
public:
    struct Layout {
        Rect region;          // in the texture, counted from its top; the size is that before turning
        bool turned = false;  // stored a quarter turn clockwise
        Vec2 corner;          // where the region's lower left lies in the untrimmed picture
        Size size;            // untrimmed
    };

    Frame(std::string name, Ref<Texture> texture, const Layout& layout);
    // A rectangle of a texture, counted from its top. What overshoots the texture is transparent.
    Frame(std::string name, Ref<Texture> texture, const Rect& part);

    // A whole picture file, through the texture cache and named as given; null if it cannot be read.
    static Ref<Frame> fromFile(const std::string& file);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    Size size() const { return layout_.size; }
    const Rect& region() const { return layout_.region; }
    // The part of the untrimmed picture that has pixels.
    Rect visible() const { return {layout_.corner, layout_.region.size()}; }
    // From a point of the untrimmed picture to texture coordinates.
    Vec2 textureCoordinates(Vec2 point) const;
    // Those of visible(), anticlockwise from the lower left.
    const std::array<Vec2, 4>& cornerCoordinates() const { return corners_; }

private:
    Ref<Texture> texture_;
    Layout layout_;
    std::array<Vec2, 4> corners_;
    std::string name_;
};

// A missing frame is a null entry, and shows as an empty sprite.
using Frames = std::vector<Ref<Frame>>;

class Animation : public Counted {
public:
    Animation(Frames list, float secondsPerFrame) : frames(std::move(list)), delay(secondsPerFrame) {}

    const Frames frames;
    const float delay;
};

}  // namespace engine
