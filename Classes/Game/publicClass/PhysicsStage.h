// A physics world for games whose things fall, roll and are thrown about: 32 points to the metre, a static
// ground with edges for walls, and bodies that carry sprites, which follow them after every step.
#pragma once

#include <box2d/box2d.h>

#include "Prelude.h"

namespace game {

constexpr float kPointsPerMetre = 32;

inline b2Vec2 toMetres(Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}
inline Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * kPointsPerMetre;
}

class PhysicsStage {
public:
    PhysicsStage(b2Vec2 gravity, b2ContactListener* listener);
    PhysicsStage(const PhysicsStage&) = delete;
    ~PhysicsStage();

    b2World& world() { return world_; }
    b2Body& ground() { return *ground_; }
    // An edge of the ground, in metres, of no density.
    void addWall(b2Vec2 from, b2Vec2 to);

    struct BodyOptions {
        bool fixedRotation = false;
        // The sprite turns with the body even while it runs an action.
        bool alwaysTurns = false;
    };
    // A dynamic body at the point, in metres, with the fixtures of a shape of the shape cache; the sprite
    // takes the shape's anchor. Null, and logged, if the cache has no such shape.
    b2Body* addBody(Sprite& sprite, b2Vec2 position, const std::string& shape, BodyOptions options);
    // Does nothing to null; clears the pointer.
    void destroyBody(b2Body*& body);
    // The body that carries the node, or null.
    b2Body* bodyOf(const Node& node) const;
    static Sprite* spriteOf(const b2Body& body);

    // 8 velocity and 1 position iterations; then each sprite stands where its body does and, unless it is
    // busy with an action, turns as it does.
    void step(float seconds);
    // The first body, the newest first, with a fixture that holds the point in metres.
    b2Body* bodyAt(b2Vec2 point);

private:
    struct Carried {
        Ref<Sprite> sprite;
        bool alwaysTurns;
    };
    static Carried* carriedBy(const b2Body& body) {
        return reinterpret_cast<Carried*>(const_cast<b2Body&>(body).GetUserData().pointer);
    }

    b2World world_;
    b2Body* ground_;
};

namespace VXBox2DUtils {

// Pushes the bodies whose dynamic fixtures reach into the circle away from its centre, the more the nearer
// their centres of mass are. Those whose centres lie beyond the radius are pulled in a little.
void PhysExplosion(b2World& world, b2Vec2 centre, float radius, float power);

}  // namespace VXBox2DUtils

}  // namespace game
