// What one pass over a tree of nodes wants drawn: quads, batched for as long as their state stays the same.
// Filling a list needs no GL, and a reused list allocates nothing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SourceColour,
    OneMinusSourceColour,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColour,
    OneMinusDestinationColour,
};

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;
    bool operator==(const Blend&) const = default;
};

constexpr Blend kNormalBlend;
constexpr Blend kAdditiveBlend{BlendFactor::One, BlendFactor::One};
constexpr Blend kErasingBlend{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

struct Vertex {
    Vec2 position;
    Vec2 texture;
    Colour colour;  // premultiplied
};

struct Material {
    Texture* texture = nullptr;  // none is plain white
    Blend blend;
    bool grey = false;
    bool operator==(const Material&) const = default;
};

class DrawList {
public:
    enum class StencilUse : uint8_t { Test, Raise, Lower };

    // Drawing reaches the pixels whose stencil value is `stencilLevel`.
    struct Clip {
        std::optional<Rect> scissor;
        int stencilLevel = 0;
        StencilUse stencilUse = StencilUse::Test;
        float alphaThreshold = -1;  // pixels at or below it are left out
        bool operator==(const Clip&) const = default;
    };

    struct Batch {
        Material material;
        Clip clip;
        size_t firstQuad;
        size_t quadCount;
    };

    static constexpr size_t kMostQuadsInBatch = 16384;  // what 16-bit indices reach

    void clear();

    // Four vertices to fill in, anticlockwise.
    Vertex* addQuad(const Material& material) {
        if (quadCount_ == batchEnd_ || !(batches_.back().material == material)) startBatch(material);
        ++batches_.back().quadCount;
        return &vertices_[4 * quadCount_++];
    }
    void addTriangle(const Material& material, const Vertex& a, const Vertex& b, const Vertex& c);
    void addRect(const Rect& rect, const Transform& transform, Colour premultiplied);

    const Clip& clip() const { return clip_; }
    void setClip(const Clip& clip);

    // Moves a batch back into an earlier one of the same state when nothing drawn in between overlaps it, so
    // that the picture is the same with fewer draw calls.
    void joinBatches();

    // Whether a quad may draw over part of the area: whether the bounds of its corners meet it.
    bool reaches(const Rect& area) const;

    std::span<const Vertex> vertices() const { return {vertices_.data(), 4 * quadCount_}; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    // Batches that are drawn as one, in the order of their first.
    struct Group {
        size_t first;
        Rect bounds;
        size_t quads;
    };

    void startBatch(const Material& material);
    Rect boundsOf(const Batch& batch) const;
    static Rect boundsOf(std::span<const Vertex> vertices);
    // The earlier group that the batch can join, if any.
    Group* groupFor(const Batch& batch, const Rect& bounds);
    bool overlaps(size_t group, const Rect& bounds) const;
    void regroup();

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    size_t quadCount_ = 0;
    size_t batchEnd_ = 0;  // the quad count at which the open batch, or the room for vertices, runs out
    Clip clip_;
    // Kept from one joining to the next, so that a steady frame allocates nothing.
    std::vector<Group> groups_;
    std::vector<size_t> groupOf_;
    std::vector<Rect> batchBounds_;
    std::vector<Vertex> spareVertices_;
    std::vector<Batch> spareBatches_;
};

}  // namespace engine
