/*
 * Maps points of an untrimmed picture, counted from its lower left, to texture coordinates,
 * counted from the texture's top. The constructor works out the four visible corners once.
 */
#include "engine/graphics/Frame.h"

#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

Frame::Layout layoutOfPart(const Texture& texture, const Rect& part) {
    const Rect region = part.intersection({Vec2{}, texture.size()});
    // As the texture counts downwards, top() is the lower edge here. A part at (-10,90) of 30 by
    // 20 in a 100 by 100 texture gives a region at (0,90) of 20 by 10 and the corner (10,10).
    return {.region = region, .corner = {region.x - part.x, part.top() - region.top()}, .size = part.size()};
}

}  // namespace

Frame::Frame(std::string name, Ref<Texture> texture, const Layout& layout)
    : texture_(std::move(texture)), layout_(layout), name_(std::move(name)) {
    const Rect box = visible();
    corners_ = {textureCoordinates({box.x, box.y}), textureCoordinates({box.right(), box.y}),
                textureCoordinates({box.right(), box.top()}), textureCoordinates({box.x, box.top()})};
}

Frame::Frame(std::string name, Ref<Texture> texture, const Rect& part)
    : Frame(std::move(name), texture, layoutOfPart(*texture, part)) {}

Ref<Frame> Frame::fromFile(const std::string& file) {
    const Ref<Texture> texture = textureCache().load(file);
    return texture ? make<Frame>(file, texture, Rect{Vec2{}, texture->size()}) : nullptr;
}

Vec2 Frame::textureCoordinates(Vec2 point) const {
    const Vec2 local = point - layout_.corner;
    // When turned, up in the picture runs right in the texture: with a region at (100,50) of 30 by
    // 20 and its corner at (0,0), the point (30,20) lands on texel (120,80).
    const Vec2 texel =
        layout_.region.origin() +
        (layout_.turned ? Vec2{local.y, local.x} : Vec2{local.x, layout_.region.height - local.y});
    return {texel.x / texture_->width(), texel.y / texture_->height()};
}

}  // namespace engine
