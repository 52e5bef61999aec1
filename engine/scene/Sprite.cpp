/*
 * Keeps one frame and turns it into a textured quad when painted. The ways to set a picture lead
 * to `setFrame`, which keeps the node's size in step with the frame and marks it as set by hand;
 * `setTextureRect` alone does this itself. Painting applies the flips and leaves the quad to
 * `addFrame`, which needs no sprite.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/FrameCache.h"

namespace engine {

Sprite::Sprite(Ref<Frame> frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

Ref<Sprite> Sprite::fromFrame(const std::string& frameName) {
    return make<Sprite>(frameCache().get(frameName));
}

Ref<Sprite> Sprite::fromFile(const std::string& file) {
    return make<Sprite>(Frame::fromFile(file));
}

Ref<Sprite> Sprite::fromTexture(Ref<Texture> texture) {
    Ref<Sprite> sprite = make<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

void Sprite::setFrame(Ref<Frame> frame) {
    frame_ = std::move(frame);
    setSize(frame_ ? frame_->size() : Size{});
    animated_ = false;
}

void Sprite::setAnimatedFrame(Ref<Frame> frame) {
    setFrame(std::move(frame));
    // Has to follow `setFrame`, which clears the flag.
    animated_ = true;
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(frameCache().get(frameName));
}

void Sprite::setFile(const std::string& file) {
    setFrame(Frame::fromFile(file));
}

void Sprite::setTexture(Ref<Texture> texture) {
    setFrame(texture ? make<Frame>(texture->file(), texture, Rect{Vec2{}, texture->size()}) : nullptr);
}

// Takes the size of the rectangle even when there is no frame to cut it from. The new frame keeps
// the old one's name.
void Sprite::setTextureRect(const Rect& rect) {
    if (frame_) frame_ = make<Frame>(frame_->name(), frame_->texture(), rect);
    setSize(rect.size());
    animated_ = false;
}

const std::string& Sprite::frameName() const {
    static const std::string none;
    return frame_ ? frame_->name() : none;
}

void Sprite::paint(DrawList& list, const Transform& world, Colour colour) {
    // Only normal blending lets a fully transparent colour be skipped; other blends are still
    // drawn.
    if (!frame_ || (colour.alpha == 0 && blend_ == kNormalBlend)) return;
    if (!flippedX_ && !flippedY_)
        return addFrame(list, *frame_, world, colour.premultiplied(), blend_, grey_);
    Transform mirror = Transform::scale(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1);
    // Moves the mirrored picture back into its box: at width 100, x becomes 100 - x. A visible
    // part from 10 to 40 then shows from 60 to 90, so trimmed edges change sides too.
    mirror.origin = frame_->size().at(flippedX_, flippedY_);
    addFrame(list, *frame_, world * mirror, colour.premultiplied(), blend_, grey_);
}

void addFrame(DrawList& list, const Frame& frame, const Transform& world, Colour premultiplied, Blend blend,
              bool grey) {
    const Rect box = frame.visible();
    // One transformed corner and two edge vectors give all four corners. They run lower left,
    // lower right, upper right, upper left, and the texture corners must come in the same order.
    const Vec2 corner = world(box.origin()), across = world.xAxis * box.width, up = world.yAxis * box.height;
    const auto& texels = frame.cornerCoordinates();
    Vertex* quad = list.addQuad({frame.texture(), blend, grey});
    quad[0] = {corner, texels[0], premultiplied};
    quad[1] = {corner + across, texels[1], premultiplied};
    quad[2] = {corner + across + up, texels[2], premultiplied};
    quad[3] = {corner + up, texels[3], premultiplied};
}

}  // namespace engine
