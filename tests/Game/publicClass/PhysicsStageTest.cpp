/*
 * Checks how GB2ShapeCache loads shapes, how PhysicsStage ties bodies to sprites, and how a blast
 * moves bodies. The cache is one shared object, so the tests reset it before loading; otherwise
 * shapes and scales from an earlier test would remain. After that a stage is made and addBody
 * looks shapes up by name, which is why loading has to come first.
 */
#include "Game/publicClass/GB2ShapeCache.h"
#include "Game/publicClass/PhysicsStage.h"
#include "support/Device.h"

namespace test {
namespace {

constexpr const char* kPieces = "res/game_model/potatoSpell/images/h56boxBuilder.plist";
constexpr const char* kPlates = "res/game_model/tivokMatch/images/h1boxthings.plist";

std::vector<b2Vec2> cornersOf(const b2Body& body) {
    // The cast is right only for a body whose first fixture is a polygon; a circle must not be
    // passed in. The corners are copied out in the body's own coordinates.
    const auto& polygon = static_cast<const b2PolygonShape&>(*body.GetFixtureList()->GetShape());
    return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
}

TEST(GB2ShapeCache, PolygonsGrowWithTheScaleAndCirclesDoNot) {
    Device device;
    GB2ShapeCache& shapes = GB2ShapeCache::sharedGB2ShapeCache();
    shapes.reset();
    ASSERT_TRUE(shapes.addShapesWithFile(kPieces, 0.5f));
    ASSERT_TRUE(shapes.addShapesWithFile(kPlates, 0.5f));
    PhysicsStage stage({0, -10}, nullptr);
    const auto piece = make<Sprite>(), plate = make<Sprite>();
    b2Body* pieceBody = stage.addBody(*piece, {10, 10}, "h56_kuai1", {.fixedRotation = true});
    b2Body* plateBody = stage.addBody(*plate, {30, 10}, "h1_tivok1", {});
    ASSERT_TRUE(pieceBody && plateBody);

    // Starting at 0 works because the piece has corners below its origin.
    float lowest = 0;
    for (b2Vec2 corner : cornersOf(*pieceBody)) lowest = std::min(lowest, corner.y);
    // The polygon takes a factor, -8.125 * 0.52 = -4.225, while the circle keeps its full 186 / 32
    // = 5.8125 although its file was loaded with 0.5 too.
    EXPECT_FLOAT_EQ(lowest, -260.0f / 32 * 0.52f);
    EXPECT_FLOAT_EQ(plateBody->GetFixtureList()->GetShape()->m_radius, 186.0f / 32);
    EXPECT_FLOAT_EQ(pieceBody->GetFixtureList()->GetDensity(), 2);
    EXPECT_EQ(piece->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(stage.bodyAt({10, 10}), pieceBody);
    // The plate reaches from about 24.2 to 35.8 across, so x = 20 lies in the gap between the two
    // bodies.
    EXPECT_EQ(stage.bodyAt({20, 10}), nullptr);

    stage.step(1.0f / 60);
    // A height of 10 in the world is 10 * 32 = 320 on the screen. The fall in one step is under a
    // tenth of a pixel, well within the tolerance.
    EXPECT_NEAR(piece->y(), 320, 1) << "the sprite stands where its body does";
    EXPECT_EQ(stage.bodyOf(*plate), plateBody);
    // The call also sets the caller's pointer to null, and the sprite no longer leads to a body.
    stage.destroyBody(plateBody);
    EXPECT_EQ(plateBody, nullptr);
    EXPECT_EQ(stage.bodyOf(*plate), nullptr);
    EXPECT_EQ(stage.addBody(*plate, {0, 0}, "no such shape", {}), nullptr);
}

TEST(GB2ShapeCache, ShapesThatCannotBeBuiltAreLeftOut) {
    Device device;
    // The edits are set up before the files are loaded, since the cache reads them at that moment.
    device.editPropertyList("h56boxBuilder.plist", [](Value& file) {
        Value bodies = file["bodies"];
        Value line = bodies["h56_kuai1"];
        Value fixtures = Value::array(), fixture = line["fixtures"].at(0), polygons = Value::array(),
              twoPoints = Value::array();
        twoPoints.append(Value("{0,0}"));
        twoPoints.append(Value("{10,10}"));
        // The line of two points goes first, so the test also shows that loading carries on with
        // the next polygon after one that is left out.
        polygons.append(twoPoints);
        polygons.append(fixture["polygons"].at(0));
        fixture.set("polygons", polygons);
        fixtures.append(fixture);
        // Each changed level is put back into the one above it, from the fixtures out to the file.
        line.set("fixtures", fixtures);
        bodies.set("h56_kuai1", line);
        file.set("bodies", bodies);
    });
    device.editPropertyList("h1boxthings.plist", [](Value& file) {
        Value metadata = file["metadata"];
        metadata.set("format", Value("2"));
        file.set("metadata", metadata);
    });
    GB2ShapeCache& shapes = GB2ShapeCache::sharedGB2ShapeCache();
    shapes.reset();
    // An unsupported format makes the load return false and registers no shape from that file.
    EXPECT_FALSE(shapes.addShapesWithFile(kPlates));
    EXPECT_FALSE(shapes.hasShape("h1_tivok1"));
    ASSERT_TRUE(shapes.addShapesWithFile(kPieces));
    PhysicsStage stage({0, 0}, nullptr);
    const auto piece = make<Sprite>();
    b2Body* body = stage.addBody(*piece, {0, 0}, "h56_kuai1", {});
    int fixtures = 0;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) ++fixtures;
    EXPECT_EQ(fixtures, 1) << "the polygon of two points is left out, the octagon kept";
}

TEST(PhysExplosion, PushesNearBodiesAwayAndPullsThoseWhoseCentresLieBeyond) {
    Device device;
    GB2ShapeCache& shapes = GB2ShapeCache::sharedGB2ShapeCache();
    shapes.reset();
    shapes.addShapesWithFile(kPlates);
    // Without gravity, and with no step taken, a velocity can come only from the blast.
    PhysicsStage stage({0, 0}, nullptr);
    const auto near = make<Sprite>(), beyond = make<Sprite>(), far = make<Sprite>();
    b2Body* nearBody = stage.addBody(*near, {10, 0}, "h1_tivok1", {});
    b2Body* beyondBody = stage.addBody(*beyond, {-32, 0}, "h1_tivok1", {});  // radius 5.8, reaching in
    b2Body* farBody = stage.addBody(*far, {0, 50}, "h1_tivok1", {});
    // The blast reaches 30. The second body has its centre at 32 but its edge at about 26.2, so it
    // is caught; the far one begins at about 44.2 and stays still.
    VXBox2DUtils::PhysExplosion(stage.world(), {0, 0}, 30, 200);
    EXPECT_GT(nearBody->GetLinearVelocity().x, 0);
    EXPECT_GT(beyondBody->GetLinearVelocity().x, 0) << "pulled towards the blast";
    EXPECT_EQ(farBody->GetLinearVelocity().Length(), 0);
}

}  // namespace
}  // namespace test
