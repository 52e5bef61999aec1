// Physics shapes by name, read from shape files: a "metadata" dictionary (format 1, points per metre) and
// "bodies", each with an anchor point and a list of fixtures (polygons of at most eight points, or circles),
// in points about that anchor. A shape that is read again replaces the one read before.
#pragma once

#include <box2d/box2d.h>

#include "Prelude.h"

namespace game {

class GB2ShapeCache {
public:
    static GB2ShapeCache& sharedGB2ShapeCache() { return processWide<GB2ShapeCache>(); }

    // False, and logged, if the file cannot be read or has another format. Shapes that cannot be built
    // (too few or too many points, no area, no radius) are logged and left out.
    bool addShapesWithFile(const std::string& file);
    // The polygons grow by `scale` + 0.02, so that a shape fits its picture drawn at that scale; circles
    // keep their size.
    bool addShapesWithFile(const std::string& file, float scale);
    // The same from a file's content read before, so that shapes of a new scale read no file; the file
    // names it in the log.
    bool addShapes(const Value& content, const std::string& file, float scale);

    // False, and logged, for a shape it does not have.
    bool addFixturesToBody(b2Body& body, const std::string& shape) const;
    // (0.5, 0.5) for a shape it does not have.
    Vec2 anchorPointForShape(const std::string& shape) const;
    bool hasShape(const std::string& shape) const { return shapes_.contains(shape); }

    void reset() { shapes_.clear(); }

private:
    struct Fixture {
        b2FixtureDef definition;
        std::vector<b2Vec2> polygon;  // metres; empty for a circle
        b2Vec2 centre{0, 0};
        float radius = 0;
    };
    struct Shape {
        Vec2 anchor{0.5f, 0.5f};
        std::vector<Fixture> fixtures;
    };

    // What the fixtures of one shape are read with, and named by in the log.
    struct Reading {
        const std::string& file;
        const std::string& shape;
        float pointsPerMetre;
        float polygonFactor;
    };

    bool read(const Value& content, const std::string& file, float polygonFactor);
    static Shape shapeOf(const Value& body, const Reading& reading);
    static void addCircle(Shape& shape, Fixture fixture, const Value& circle, const Reading& reading);
    static void addPolygons(Shape& shape, const Fixture& fixture, const Value& polygons,
                            const Reading& reading);

    std::map<std::string, Shape, std::less<>> shapes_;
};

}  // namespace game
