#include "engine/graphics/DrawList.h"

namespace engine {

void DrawList::clear() {
    batches_.clear();
    quadCount_ = batchEnd_ = 0;
    clip_ = {};
}

void DrawList::addTriangle(const Material& material, const Vertex& a, const Vertex& b, const Vertex& c) {
    Vertex* quad = addQuad(material);
    quad[0] = a;
    quad[1] = b;
    quad[2] = quad[3] = c;
}

void DrawList::addRect(const Rect& rect, const Transform& transform, Colour premultiplied) {
    Vertex* quad = addQuad({});
    for (Vec2 corner :
         {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}) {
        *quad++ = {transform(corner), {}, premultiplied};
    }
}

void DrawList::setClip(const Clip& clip) {
    clip_ = clip;
    batchEnd_ = quadCount_;
}

void DrawList::startBatch(const Material& material) {
    if (4 * quadCount_ == vertices_.size()) vertices_.resize(std::max<size_t>(256, 2 * vertices_.size()));
    const bool continues = !batches_.empty() && batches_.back().material == material &&
                           batches_.back().clip == clip_ && batches_.back().quadCount < kMostQuadsInBatch;
    if (!continues) batches_.push_back({material, clip_, quadCount_, 0});
    batchEnd_ = std::min(batches_.back().firstQuad + kMostQuadsInBatch, vertices_.size() / 4);
}

}  // namespace engine
