/*
 * Turns dots, segments and polygons into triangles when they are added, so that paint() has just
 * to place and tint them. A dot is a segment of no length, and a polygon's border is a ring of
 * segments added after its fill. Triangles are drawn in the order they were added, later ones on
 * top.
 */
#include "engine/scene/DrawNode.h"

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

// Positive when a, b, c turn anticlockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

void DrawNode::addDot(Vec2 centre, float radius, Colour colour) {
    addSegment(centre, centre, radius, colour);
}

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Colour colour) {
    // Also turns away NaN, and the default border radius of 0.
    if (!(radius > 0)) return;
    // Rounder ends for larger radii: 4 steps at radius 4, 20 at 100, and no more than 48.
    const int steps = std::clamp(int(2 * std::sqrt(radius)), 3, 48);
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Vec2> outline;
    for (int end = 0; end < 2; ++end) {
        for (int step = 0; step <= steps; ++step) {
            // The first half circle runs round the far end from -90 to 90 degrees off the heading,
            // the second round the near end from 90 to 270. Together they form a convex outline
            // that a fan from its first point fills.
            const float angle = heading + kPi * (end - 0.5f + float(step) / steps);
            outline.push_back((end ? from : to) + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    for (size_t i = 2; i < outline.size(); ++i)
        triangles_.push_back({outline[0], outline[i - 1], outline[i], colour});
}

void DrawNode::addPolygon(const std::vector<Vec2>& corners, Colour fill, float borderRadius, Colour border) {
    fillPolygon(corners, fill);
    for (size_t i = 0; i < corners.size(); ++i)
        addSegment(corners[i], corners[(i + 1) % corners.size()], borderRadius, border);
}

// Cuts off one ear at a time: a convex corner whose triangle holds no other corner.
void DrawNode::fillPolygon(std::vector<Vec2> corners, Colour colour) {
    float area = 0;
    // The sum is twice the signed area. A negative one means clockwise corners, which are reversed
    // because the ear test expects the other direction.
    for (size_t i = 2; i < corners.size(); ++i) area += turn(corners[0], corners[i - 1], corners[i]);
    if (area < 0) std::ranges::reverse(corners);

    // tried counts failures in a row. Once every corner left has failed, as may happen when the
    // outline crosses itself, the loop gives up instead of running forever.
    for (size_t i = 0, tried = 0; corners.size() >= 3 && tried < corners.size(); ++tried) {
        const size_t count = corners.size();
        i = (i + 1) % count;
        const Vec2 a = corners[(i + count - 1) % count], b = corners[i], c = corners[(i + 1) % count];
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                   turn(c, a, p) >= 0;
        };
        // A corner on a straight line is cut without the test; its triangle has no area.
        if (turn(a, b, c) < 0 || (turn(a, b, c) > 0 && std::ranges::any_of(corners, inside))) continue;
        triangles_.push_back({a, b, c, colour});
        corners.erase(corners.begin() + i);
        // Wraps to 0 with the loop's increment.
        tried = -1;
    }
}

void DrawNode::paint(DrawList& list, const Transform& world, Colour colour) {
    for (const auto& [a, b, c, own] : triangles_) {
        const Colour shown = (own * colour).premultiplied();
        list.addTriangle({}, {world(a), {}, shown}, {world(b), {}, shown}, {world(c), {}, shown});
    }
}

}  // namespace engine
