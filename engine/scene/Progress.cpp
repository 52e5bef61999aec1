/*
 * Draws the part of a sprite's picture that matches a percentage, as convex polygons clipped to
 * the frame's visible rectangle and handed to the draw list as fans of triangles. A bar is one
 * rectangle, its span worked out for each axis; a sector is up to four triangles round the
 * midpoint. The sprite lends its frame and colour at each paint, but its size is taken only when
 * it is set.
 */
#include "engine/scene/Progress.h"

namespace engine {
namespace {

// Convex, with room for a quadrilateral cut by four lines.
struct Polygon {
    std::array<Vec2, 12> corners;
    int count;

    // What lies where `depth` is not negative.
    Polygon cut(auto depth) const {
        // An edge that changes sides adds its crossing point: depths 2 and -6 cross at 2 / 8 of
        // the way. A corner right on the line is kept once, since a product of 0 adds no crossing.
        Polygon kept{{}, 0};
        for (int i = 0; i < count && kept.count + 2 <= int(corners.size()); ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            if (depth(from) >= 0) kept.corners[kept.count++] = from;
            if (depth(from) * depth(to) < 0)
                kept.corners[kept.count++] = lerp(from, to, depth(from) / (depth(from) - depth(to)));
        }
        return kept;
    }
    Polygon within(const Rect& box) const {
        return cut([&](Vec2 p) { return p.x - box.x; })
            .cut([&](Vec2 p) { return box.right() - p.x; })
            .cut([&](Vec2 p) { return p.y - box.y; })
            .cut([&](Vec2 p) { return box.top() - p.y; });
    }
};

std::pair<float, float> barSpan(float share, float midpoint, float rate) {
    // Share 0.5 at rate 1 spans 0.25 to 0.75 for midpoint 0.5, and 0.5 to 1 for midpoint 1, where
    // the clamp keeps it inside. Rate 0 spans the whole axis.
    const float length = std::clamp(1 - rate + share * rate, 0.0f, 1.0f);
    const float from = std::clamp(midpoint - length / 2, 0.0f, 1 - length);
    return {from, from + length};
}

}  // namespace

Progress::Progress(Ref<Sprite> sprite, Shape shape) : shape_(shape) {
    setAnchor({0.5f, 0.5f});
    setSprite(std::move(sprite));
}

void Progress::setSprite(Ref<Sprite> sprite) {
    sprite_ = sprite ? sprite : make<Sprite>();
    setSize(sprite_->size());
}

void Progress::paint(DrawList& list, const Transform& world, Colour colour) {
    const Frame* frame = sprite_->frame();
    // With both rates below 1 a bar has some length even at share 0, so 0 % must end here.
    if (!frame || percent_ <= 0) return;
    const Colour shown = (colour * sprite_->shownColour()).premultiplied();
    const auto vertex = [&](Vec2 point) {
        return Vertex{world(point), frame->textureCoordinates(point), shown};
    };
    const auto fill = [&](const Polygon& whole) {
        const auto [corners, count] = whole.within(frame->visible());
        for (int i = 2; i < count; ++i)
            list.addTriangle({frame->texture()}, vertex(corners[0]), vertex(corners[i - 1]),
                             vertex(corners[i]));
    };

    const Size box = frame->size();
    const float share = percent_ / 100;
    if (shape_ == Shape::Bar) {
        const auto [left, right] = barSpan(share, midpoint_.x, rate_.x);
        const auto [bottom, top] = barSpan(share, midpoint_.y, rate_.y);
        return fill(
            {{box.at(left, bottom), box.at(right, bottom), box.at(right, top), box.at(left, top)}, 4});
    }
    // A quarter turn at a time, each a triangle that reaches well past the picture.
    const Vec2 centre = box.at(midpoint_.x, midpoint_.y);
    const auto rim = [&](float turns) {
        const float angle = 2 * kPi * (anticlockwise_ ? -turns : turns);
        return centre + box.at(3 * std::sin(angle), 3 * std::cos(angle));
    };
    // Share 0.6 gives sectors that end at 0.25, 0.5 and 0.6. A half turn in one triangle would be
    // flat.
    for (float from = 0; from < share; from += 0.25f)
        fill({{centre, rim(from), rim(std::min(from + 0.25f, share))}, 3});
}

}  // namespace engine
