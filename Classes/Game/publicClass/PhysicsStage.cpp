/*
 * Keeps a Box2D world and the sprites its bodies carry in step. Each body from addBody owns a heap
 * record, reached through its user data, that holds the sprite; step copies positions and angles
 * from body to sprite, and destroyBody or the destructor frees the record. The ground has no
 * record, so the loops over bodies must allow for null. PhysExplosion works on any world and needs
 * no stage.
 */
#include "Game/publicClass/PhysicsStage.h"

#include "Game/publicClass/GB2ShapeCache.h"

namespace game {

PhysicsStage::PhysicsStage(b2Vec2 gravity, b2ContactListener* listener) : world_(gravity) {
    world_.SetAllowSleeping(true);
    // The world keeps only the pointer, so the listener has to live for as long as the world is
    // stepped.
    world_.SetContactListener(listener);
    b2BodyDef ground;
    ground.position.Set(0, 0);
    ground_ = world_.CreateBody(&ground);
}

PhysicsStage::~PhysicsStage() {
    // Box2D sees the user data as a plain number and frees nothing behind it. The world is still
    // whole here, as members are destroyed after this body has run.
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) delete carriedBy(*body);
}

void PhysicsStage::addWall(b2Vec2 from, b2Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(from, to);
    ground_->CreateFixture(&edge, 0);
}

b2Body* PhysicsStage::addBody(Sprite& sprite, b2Vec2 position, const std::string& shape,
                              BodyOptions options) {
    const GB2ShapeCache& shapes = GB2ShapeCache::sharedGB2ShapeCache();
    // Asked before anything is created, so an unknown shape leaves neither a body nor a record
    // behind.
    if (!shapes.hasShape(shape)) {
        debugLog("no physics shape is named {}", shape);
        return nullptr;
    }
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = position;
    definition.fixedRotation = options.fixedRotation;
    // This record is freed by destroyBody or the destructor, so a body with a sprite should not be
    // destroyed through world() directly.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(new Carried{&sprite, options.alwaysTurns});
    b2Body* body = world_.CreateBody(&definition);
    shapes.addFixturesToBody(*body, shape);
    sprite.setAnchor(shapes.anchorPointForShape(shape));
    return body;
}

void PhysicsStage::destroyBody(b2Body*& body) {
    if (!body) return;
    // The record goes first, while the body can still be asked for it. Box2D destroys no body
    // during a step, so contact callbacks have to put this off until the step is over.
    delete carriedBy(*body);
    world_.DestroyBody(std::exchange(body, nullptr));
}

b2Body* PhysicsStage::bodyOf(const Node& node) const {
    for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        if (spriteOf(*body) == &node) return const_cast<b2Body*>(body);
    }
    return nullptr;
}

Sprite* PhysicsStage::spriteOf(const b2Body& body) {
    const Carried* carried = carriedBy(body);
    return carried ? carried->sprite.get() : nullptr;
}

void PhysicsStage::step(float seconds) {
    world_.Step(seconds, 8, 1);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        const Carried* carried = carriedBy(*body);
        if (!carried) continue;
        carried->sprite->setPosition(toPoints(body->GetPosition()));
        // The angle changes from radians to degrees and flips its sign: a body at pi/2 gives the
        // sprite -90.
        if (carried->alwaysTurns || carried->sprite->isIdle())
            carried->sprite->setRotation(-toDegrees(body->GetAngle()));
    }
}

b2Body* PhysicsStage::bodyAt(b2Vec2 point) {
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        // Walls from addWall are never found, as an edge contains no point.
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->TestPoint(point)) return body;
        }
    }
    return nullptr;
}

namespace VXBox2DUtils {
namespace {

// Each body once, if one of its dynamic, solid fixtures overlaps the circle.
class ExplosionQueryCallback : public b2QueryCallback {
public:
    ExplosionQueryCallback(b2Vec2 centre, float radius) {
        circle_.m_p = centre;
        circle_.m_radius = radius;
    }

    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* body = fixture->GetBody();
        // Returning true carries the query on; false would end it. A body with several fixtures is
        // reported for each, and the count keeps it from being pushed more than once.
        if (body->GetType() != b2_dynamicBody || fixture->IsSensor() || std::ranges::count(bodies, body))
            return true;
        // The circle's centre is already in world coordinates, so it needs no transform.
        const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            // The query compares bounding boxes only, and a corner of the square box lies about
            // 1.41 radii from the centre, so the exact overlap is tested here.
            if (b2TestOverlap(fixture->GetShape(), child, &circle_, 0, body->GetTransform(), identity)) {
                bodies.push_back(body);
                break;
            }
        }
        return true;
    }

    std::vector<b2Body*> bodies;

private:
    b2CircleShape circle_;
};

}  // namespace

void PhysExplosion(b2World& world, b2Vec2 centre, float radius, float power) {
    ExplosionQueryCallback query(centre, radius);
    b2AABB box;
    box.lowerBound = centre - b2Vec2(radius, radius);
    box.upperBound = centre + b2Vec2(radius, radius);
    world.QueryAABB(&query, box);
    for (b2Body* body : query.bodies) {
        b2Vec2 away = body->GetWorldCenter() - centre;
        float distance = away.Length();
        // A body centred on the blast has no direction to go in; skipping the division leaves it
        // with practically no impulse.
        if (distance < b2_epsilon) {
            distance = 0;
        } else {
            away *= 1 / distance;
        }
        // With radius 5 and power 2, a distance of 1 gives an impulse of 8, a distance of 5 none,
        // and a distance of 6 gives -2, a pull towards the centre.
        body->ApplyLinearImpulse((radius - distance) * power * away, body->GetWorldCenter(), true);
    }
}

}  // namespace VXBox2DUtils

}  // namespace game
