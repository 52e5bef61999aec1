#include "engine/scene/RenderTexture.h"

#include "engine/graphics/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size)
    : texture_(make<Texture>(std::ceil(size.width), std::ceil(size.height))) {
    setTexture(texture_);
    setFlippedY(true);
}

void RenderTexture::clear(Colour colour) {
    renderer().clear(*texture_, colour.premultiplied());
}

void RenderTexture::draw(Node& node, const Transform& outer) {
    DrawList list;
    node.record(list, outer);
    renderer().drawToTexture(std::move(list), *texture_);
}

Colour RenderTexture::pixel(int x, int y) const {
    return renderer().readPixel(*texture_, x, y);
}

// Where nothing is drawn, the GPU is not asked: a read of pixels waits for all that it has to do.
Colour pixelOf(Node& node, Vec2 point) {
    DrawList list;
    node.record(list, Transform::shift(-point));
    if (!list.reaches({0, 0, 1, 1})) return kClear;
    const auto probe = make<RenderTexture>(Size{1, 1});
    renderer().drawToTexture(std::move(list), *probe->texture());
    return probe->pixel(0, 0);
}

}  // namespace engine
