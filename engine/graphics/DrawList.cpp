/*
 * Collects quads into batches and then reorders them for fewer draw calls. addQuad, in the header,
 * appends vertices and calls startBatch once the count reaches batchEnd_ or the material changes.
 * joinBatches sorts the finished batches into groups, and regroup copies the vertices so that each
 * group becomes one batch. The size of vertices_ is the room, not the number in use, and clear
 * leaves it alone.
 */
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

Rect united(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

}  // namespace

void DrawList::clear() {
    batches_.clear();
    // Equal counts send the next addQuad to startBatch before it looks at the last batch, as there
    // is none.
    quadCount_ = batchEnd_ = 0;
    clip_ = {};
}

void DrawList::addTriangle(const Material& material, const Vertex& a, const Vertex& b, const Vertex& c) {
    Vertex* quad = addQuad(material);
    quad[0] = a;
    quad[1] = b;
    // The doubled corner leaves the quad's second triangle without area.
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
    // Makes the next quad pass through startBatch, which compares clips. Setting a clip and
    // restoring the old one with nothing drawn between continues the same batch.
    batchEnd_ = quadCount_;
}

void DrawList::startBatch(const Material& material) {
    // Growing may move the vertices, so a pointer from addQuad holds only until the next quad is
    // added.
    if (4 * quadCount_ == vertices_.size()) vertices_.resize(std::max<size_t>(256, 2 * vertices_.size()));
    const bool continues = !batches_.empty() && batches_.back().material == material &&
                           batches_.back().clip == clip_ && batches_.back().quadCount < kMostQuadsInBatch;
    if (!continues) batches_.push_back({material, clip_, quadCount_, 0});
    // In a new list the room is 256 vertices, so batchEnd_ is 64; a 65th quad of the same state
    // doubles the room, continues the batch and moves the end to 128.
    batchEnd_ = std::min(batches_.back().firstQuad + kMostQuadsInBatch, vertices_.size() / 4);
}

void DrawList::joinBatches() {
    if (batches_.size() < 2) return;
    groups_.clear();
    groupOf_.clear();
    batchBounds_.clear();
    for (size_t i = 0; i < batches_.size(); ++i) {
        const Rect bounds = batchBounds_.emplace_back(boundsOf(batches_[i]));
        Group* group = groupFor(batches_[i], bounds);
        if (group) {
            group->bounds = united(group->bounds, bounds);
            group->quads += batches_[i].quadCount;
        } else {
            group = &groups_.emplace_back(Group{i, bounds, batches_[i].quadCount});
        }
        groupOf_.push_back(group - groups_.data());
    }
    if (groups_.size() < batches_.size()) regroup();
}

// Walks back from the latest group. Passing a group means that the batch will be drawn before it,
// which is allowed only if the two don't overlap.
DrawList::Group* DrawList::groupFor(const Batch& batch, const Rect& bounds) {
    using enum StencilUse;
    if (batch.clip.stencilUse != Test) return nullptr;
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
        const Batch& first = batches_[group->first];
        if (first.material == batch.material && first.clip == batch.clip &&
            group->quads + batch.quadCount <= kMostQuadsInBatch)
            return &*group;
        // What changes the stencil, or may lie under the batch, must stay before it.
        if (first.clip.stencilUse != Test || overlaps(size_t(groups_.rend() - group - 1), bounds))
            return nullptr;
    }
    return nullptr;
}

bool DrawList::overlaps(size_t group, const Rect& bounds) const {
    if (!groups_[group].bounds.intersects(bounds)) return false;
    // The united bounds may span a gap: members at x 0 to 10 and 90 to 100 leave a batch at 40 to
    // 50 untouched. groupOf_ doesn't hold the batch being placed yet, so only earlier ones are
    // compared.
    for (size_t i = groups_[group].first; i < groupOf_.size(); ++i) {
        if (groupOf_[i] == group && batchBounds_[i].intersects(bounds)) return true;
    }
    return false;
}

// The spare vertices keep the same room as the list's own, so that a list that once held many quads does not
// fill that room anew in every frame.
void DrawList::regroup() {
    spareVertices_.resize(vertices_.size());
    spareBatches_.clear();
    auto into = spareVertices_.begin();
    for (size_t group = 0; group < groups_.size(); ++group) {
        Batch joined = batches_[groups_[group].first];
        joined.firstQuad = (into - spareVertices_.begin()) / 4;
        joined.quadCount = groups_[group].quads;
        // Members keep their order. Batches A, B, A of 2, 3 and 1 quads become A with quads 0 to 2
        // and B with 3 to 5.
        for (size_t i = groups_[group].first; i < batches_.size(); ++i) {
            if (groupOf_[i] != group) continue;
            const auto first = vertices_.begin() + 4 * batches_[i].firstQuad;
            into = std::copy(first, first + 4 * batches_[i].quadCount, into);
        }
        spareBatches_.push_back(joined);
    }
    std::swap(vertices_, spareVertices_);
    std::swap(batches_, spareBatches_);
    // The last batch may be a different one now, so the old end no longer fits.
    batchEnd_ = quadCount_;
}

bool DrawList::reaches(const Rect& area) const {
    const std::span<const Vertex> corners = vertices();
    for (size_t quad = 0; quad < corners.size(); quad += 4) {
        if (area.intersects(boundsOf(corners.subspan(quad, 4)))) return true;
    }
    return false;
}

Rect DrawList::boundsOf(const Batch& batch) const {
    return boundsOf(vertices().subspan(4 * batch.firstQuad, 4 * batch.quadCount));
}

Rect DrawList::boundsOf(std::span<const Vertex> vertices) {
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

}  // namespace engine
