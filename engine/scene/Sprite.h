// A node that shows one frame. A missing picture gives an empty sprite of size 0, never a null one.
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(Ref<Frame> frame = nullptr);

    static Ref<Sprite> fromFrame(const std::string& frameName);
    static Ref<Sprite> fromFile(const std::string& file);
    static Ref<Sprite> fromTexture(Ref<Texture> texture);

    // Each of these sets the size too, and keeps flip, scale, anchor and children.
    void setFrame(Ref<Frame> frame);
    void setFrame(const std::string& frameName);
    void setFile(const std::string& file);
    void setTexture(Ref<Texture> texture);
    // Shows a rectangle of its whole texture, counted from the top; it may be empty or overshoot.
    void setTextureRect(const Rect& rect);

    // For animations, which give way to a frame that was set by hand but not to each other's.
    void setAnimatedFrame(Ref<Frame> frame);
    bool showsAnimatedFrame() const { return animated_; }

    Frame* frame() const { return frame_; }
    // The frame's name, or the file's as it was given; empty for an empty sprite.
    const std::string& frameName() const;
    bool shows(std::string_view name) const { return frameName() == name; }

    // Flipping mirrors the picture within its own box, and leaves the children alone.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void setBlend(Blend blend) { blend_ = blend; }
    void setGrey(bool grey) { grey_ = grey; }

protected:
    void paint(DrawList& list, const Transform& world, Colour colour) override;

private:
    Ref<Frame> frame_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool grey_ = false;
    bool animated_ = false;
};

// Adds a frame to a list, the lower left of its untrimmed picture at the transform's origin.
void addFrame(DrawList& list, const Frame& frame, const Transform& world, Colour premultiplied,
              Blend blend = {}, bool grey = false);

}  // namespace engine
