// A node of plain-coloured dots, lines and polygons.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    void addDot(Vec2 centre, float radius, Colour colour);
    // With round ends.
    void addSegment(Vec2 from, Vec2 to, float radius, Colour colour);
    // It may be concave, but must not cross itself.
    void addPolygon(const std::vector<Vec2>& corners, Colour fill, float borderRadius = 0,
                    Colour border = kClear);
    void clear() { triangles_.clear(); }

protected:
    void paint(DrawList& list, const Transform& world, Colour colour) override;

private:
    struct Triangle {
        Vec2 a, b, c;
        Colour colour;
    };

    void fillPolygon(std::vector<Vec2> corners, Colour colour);

    std::vector<Triangle> triangles_;
};

}  // namespace engine
