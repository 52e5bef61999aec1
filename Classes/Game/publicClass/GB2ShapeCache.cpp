/*
 * Turns shape files into fixtures in metres and puts copies of them on Box2D bodies. Loading
 * passes through read, which checks the header, and shapeOf, which hands each fixture entry to
 * addCircle or addPolygons; what fails their checks is logged and dropped there. The results stay
 * in shapes_ by name, so a file has to be loaded before its shapes can be put on a body. The Box2D
 * shape objects themselves are made only when a body asks for them.
 */
#include "Game/publicClass/GB2ShapeCache.h"

namespace game {
namespace {

// Box2D refuses points closer than this, and needs some area to give a body mass.
constexpr float kLeastArea = 1e-4f;

// Sums the cross products of neighbouring corners, the last one paired with the first. The square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1; the same corners the other way round give -1.
// No points give 0.
float signedArea(const std::vector<b2Vec2>& points) {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const b2Vec2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Leaves definition.shape null; addFixturesToBody sets it on a copy just before the fixture is
// made.
b2FixtureDef definitionOf(const Value& entry) {
    b2FixtureDef definition;
    definition.density = entry["density"].toFloat();
    definition.friction = entry["friction"].toFloat();
    definition.restitution = entry["restitution"].toFloat();
    definition.isSensor = entry["isSensor"].toBool();
    // The casts keep the low 16 bits, so a mask written as -1 becomes 65535 and matches every
    // category.
    definition.filter.categoryBits = uint16(entry["filter_categoryBits"].toInt());
    definition.filter.maskBits = uint16(entry["filter_maskBits"].toInt());
    definition.filter.groupIndex = int16(entry["filter_groupIndex"].toInt());
    definition.userData.pointer = uintptr_t(entry["userdataCbValue"].toInt());
    return definition;
}

}  // namespace

bool GB2ShapeCache::addShapesWithFile(const std::string& file) {
    return read(Value::load(file), file, 1);
}

bool GB2ShapeCache::addShapesWithFile(const std::string& file, float scale) {
    return addShapes(Value::load(file), file, scale);
}

bool GB2ShapeCache::addShapes(const Value& content, const std::string& file, float scale) {
    // Even a scale of 1 enlarges the polygons, to 1.02 times their size, while the overload
    // without a scale reads them at exactly 1.
    return read(content, file, scale + 0.02f);
}

bool GB2ShapeCache::read(const Value& content, const std::string& file, float polygonFactor) {
    const Value& metadata = content["metadata"];
    const float pointsPerMetre = metadata["ptm_ratio"].toFloat();
    // Every coordinate is divided by the ratio later, so zero must stop here. A refused file
    // leaves the cache as it was.
    if (metadata["format"].toInt() != 1 || pointsPerMetre <= 0) {
        debugLog("{}: not a shape file of format 1", file);
        return false;
    }
    const Value& bodies = content["bodies"];
    for (int i = 0; i < bodies.size(); ++i) {
        const std::string& name = bodies.keys()[i];
        // Reading holds references to the file and the name, which both outlive this call.
        // Replacing a shape changes only bodies built afterwards, as Box2D gave the earlier ones
        // their own copies.
        shapes_.insert_or_assign(name, shapeOf(bodies.at(i), {file, name, pointsPerMetre, polygonFactor}));
    }
    return true;
}

GB2ShapeCache::Shape GB2ShapeCache::shapeOf(const Value& body, const Reading& reading) {
    Shape shape;
    if (body.contains("anchorpoint")) shape.anchor = body["anchorpoint"].toPoint();
    for (const Value& entry : body["fixtures"]) {
        const Fixture fixture{.definition = definitionOf(entry)};
        // Any type other than CIRCLE is read as polygons.
        if (entry["fixture_type"].text() == "CIRCLE") {
            addCircle(shape, fixture, entry["circle"], reading);
        } else {
            addPolygons(shape, fixture, entry["polygons"], reading);
        }
    }
    return shape;
}

// The fixture comes by value to be filled in here. Its polygon stays empty, which is how
// addFixturesToBody tells a circle.
void GB2ShapeCache::addCircle(Shape& shape, Fixture fixture, const Value& circle, const Reading& reading) {
    fixture.radius = circle["radius"].toFloat() / reading.pointsPerMetre;
    const Vec2 centre = circle["position"].toPoint() / reading.pointsPerMetre;
    fixture.centre = {centre.x, centre.y};
    if (fixture.radius <= 0) {
        return debugLog("{}: the shape {} has a circle without a radius", reading.file, reading.shape);
    }
    shape.fixtures.push_back(fixture);
}

void GB2ShapeCache::addPolygons(Shape& shape, const Fixture& fixture, const Value& polygons,
                                const Reading& reading) {
    for (const Value& polygon : polygons) {
        // One entry may list several polygons; each starts from a copy of the entry's definition
        // and becomes a fixture of its own.
        Fixture part = fixture;
        for (const Value& point : polygon) {
            // With 32 points to the metre and a factor of 1.02, a coordinate of 64 points becomes
            // 2.04 metres.
            const Vec2 metres = point.toPoint() / reading.pointsPerMetre * reading.polygonFactor;
            part.polygon.push_back({metres.x, metres.y});
        }
        const int count = int(part.polygon.size());
        // Must come before the push: an empty polygon would pass for a circle of radius 0. The
        // area is taken without its sign, so corners may run either way round, and is measured in
        // square metres after scaling.
        if (count < 3 || count > b2_maxPolygonVertices || std::abs(signedArea(part.polygon)) < kLeastArea) {
            debugLog("{}: the shape {} has a polygon that cannot be built ({} points)", reading.file,
                     reading.shape, count);
            continue;
        }
        shape.fixtures.push_back(std::move(part));
    }
}

bool GB2ShapeCache::addFixturesToBody(b2Body& body, const std::string& name) const {
    const auto found = shapes_.find(name);
    if (found == shapes_.end()) {
        debugLog("no physics shape is named {}", name);
        return false;
    }
    for (const Fixture& fixture : found->second.fixtures) {
        b2FixtureDef definition = fixture.definition;
        // Both shapes are declared outside the branches because the definition only points at one
        // of them, and it has to live until CreateFixture has cloned it.
        b2PolygonShape polygon;
        b2CircleShape circle;
        if (fixture.polygon.empty()) {
            circle.m_radius = fixture.radius;
            circle.m_p = fixture.centre;
            definition.shape = &circle;
        } else {
            polygon.Set(fixture.polygon.data(), int32(fixture.polygon.size()));
            definition.shape = &polygon;
        }
        body.CreateFixture(&definition);
    }
    return true;
}

Vec2 GB2ShapeCache::anchorPointForShape(const std::string& name) const {
    const auto found = shapes_.find(name);
    return found == shapes_.end() ? Vec2{0.5f, 0.5f} : found->second.anchor;
}

}  // namespace game
