/*
 * Checks shared helpers for layout, random draws, pixel hits and sprite sheets. The layout results
 * depend on the window that Device sets up. The sheet tests watch the shared frame cache and the
 * number of live textures while two holders take and let go of one sheet.
 */
#include "common/NinePointScene.h"
#include "common/PersonalApi.h"
#include "common/SceneAssets.h"
#include "support/Device.h"

namespace test {
namespace {

TEST(Layout, PointsKeepTheirDistanceToTheirPinOnAWideWindow) {
    Device device({"Wide", 1366, 768, true});  // 2732 x 1536 units
    // The old layout is 2048 wide, so this window has 684 to spare. Centred points move by half of
    // it, 342, and right-pinned ones by all: 2000 is 48 from the edge and lands at 2732 - 48 =
    // 2684. Auto pins left below 512, right above 1536, and centres between, both limits included.
    // getFitPosition measures from 1920 x 1280 instead: 20 and 80 from the corner give 2712 and
    // 1456.
    const std::pair<Vec2, Vec2> cases[] = {
        {oldGetFitPosition(1024, 768, Pin::Centre), {1366, 768}},
        {oldGetFitPosition(2000, 10, Pin::BottomRight), {2684, 10}},
        {oldGetFitPosition(2048 + 100, 100, Pin::BottomLeft), {2832, 100}},
        {oldGetFitPosition(100, 1536 + 800, Pin::Auto), {100, 2336}},
        {oldGetFitPosition(511, 0, Pin::Auto), {511, 0}},
        {oldGetFitPosition(512, 0, Pin::Auto), {854, 0}},
        {oldGetFitPosition(1536, 0, Pin::Auto), {1878, 0}},
        {oldGetFitPosition(1537, 0, Pin::Auto), {2221, 0}},
        {oldGetFitPosition(5000, 5000, Pin(11)), {0, 0}},
        {getFitPosition(1900, 1200, Pin::TopRight), {2712, 1456}},
        {NinePointScene::isbackNinePoint(1, 100, 1500), {1366 + 924, 1500}},
        {NinePointScene::isbackNinePoint(7, 100, 36), {1366 - 924, 36}},
        {NinePointScene::isbackIponePoint(2, 1000, 1900), {2652, 1516}},
    };
    for (const auto& [found, wanted] : cases) EXPECT_THAT(found, FieldsAre(wanted.x, wanted.y));
}

TEST(Layout, ABoxThatRunsPastAnEdgeIsMovedJustInside) {
    Device device;  // 2048 units wide
    // A box at 1758 of width 790 ends at 2153, 105 too far, so it moves by -105. Scale counts: 100
    // at scale 2 reaches 2100 and needs -52. One wider than the window stays.
    const struct {
        float x, width, scale, moved;
    } cases[] = {
        {1758, 790, 1, -105}, {354, 800, 1, 46}, {1024, 800, 1, 0}, {2000, 100, 2, -52}, {1024, 2100, 1, 0},
    };
    for (const auto& c : cases) {
        const auto box = make<Node>();
        box->setSize({c.width, 100});
        box->setAnchor({0.5f, 0.5f});
        box->setScale(c.scale);
        box->setPosition({c.x, 700});
        EXPECT_FLOAT_EQ(intoWindow(*box), c.moved) << c.x << " " << c.width;
    }
}

TEST(Chance, DrawsRepeatWithinASecond) {
    Device device;
    const std::vector<int> drawn = PersonalApi::getNumbersArr(6, 9);
    // Nine are asked for but only six exist, so each comes once and the result equals a draw of
    // six.
    EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(PersonalApi::getNumbersArr(6, 6), drawn);
    device.wait(1.1);
    EXPECT_NE(PersonalApi::getNumbersArr(6, 6), drawn);
}

TEST(PixelHitTest, APureColourIsAHitAndTransparencyAMiss) {
    Device device;
    Image image(2, 1);
    image.setPixel(0, 0, {255, 0, 0});
    const auto sprite = Sprite::fromTexture(make<Texture>(image));
    sprite->setPosition({500, 500});
    // The two pixels now cover x from 400 to 600, so 420 falls on the red one and 580 on the clear
    // one.
    sprite->setScale(100);
    EXPECT_TRUE(PersonalApi::isHaveAlpha({420, 500}, *sprite));
    EXPECT_FALSE(PersonalApi::isHaveAlpha({580, 500}, *sprite));
}

TEST(SceneAssetsTest, ASheetStaysUntilItsLastHolderHasGone) {
    Device device;
    SceneAssets older, newer;
    for (SceneAssets* assets : {&older, &newer}) assets->sheet("res/PublicImage/pub_pics1.plist");
    older.release();
    EXPECT_TRUE(frameCache().contains("pub_Bubble.png"));
    newer.release();
    EXPECT_FALSE(frameCache().contains("pub_Bubble.png"));
    EXPECT_EQ(Texture::census().count, 0);
}

TEST(SceneAssetsTest, ASheetDroppedEarlyGoesOnceNoOtherHoldsIt) {
    Device device;
    SceneAssets screen, other;
    const std::string sheet = "res/PublicImage/pub_pics1.plist";
    screen.sheet(sheet);
    other.sheet(sheet);
    screen.dropSheet(sheet);
    // A second drop by the same holder must not use up the other's hold.
    screen.dropSheet(sheet);
    EXPECT_TRUE(frameCache().contains("pub_Bubble.png")) << "the other screen still holds it";
    other.dropSheet(sheet);
    EXPECT_FALSE(frameCache().contains("pub_Bubble.png"));
    screen.sheet(sheet);
    screen.release();
    EXPECT_FALSE(frameCache().contains("pub_Bubble.png"));
    EXPECT_EQ(Texture::census().count, 0);
}

}  // namespace
}  // namespace test
