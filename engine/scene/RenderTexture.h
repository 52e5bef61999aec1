// A picture to draw into, one pixel to a unit. It starts transparent, keeps what is drawn, and is shown as
// a sprite is: centred on its position.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size);

    void clear(Colour colour = kClear);
    // Draws a node and its children at its own position, scale and rotation, with this texture's lower left
    // as the origin, then through `outer`. Its parent, if it has one, plays no part.
    void draw(Node& node, const Transform& outer = {});
    // Premultiplied, counted from the lower left; transparent outside.
    Colour pixel(int x, int y) const;
    // It may outlive this node. A plain sprite shows it upside down.
    Ref<Texture> texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

// The pixel that a node and its children would put at this point of its parent's space.
Colour pixelOf(Node& node, Vec2 point);

}  // namespace engine
