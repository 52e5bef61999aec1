#include "support/Player.h"

namespace test {
namespace {

// The box pieces and the room each belongs in.
const std::pair<const char*, const char*> kHomes[] = {
    {"furniture_1000.png", "fangjian_0001.png"}, {"furniture_1001.png", "fangjian_0002.png"},
    {"furniture_1002.png", "fangjian_0002.png"}, {"furniture_1003.png", "fangjian_0003.png"},
    {"furniture_1004.png", "fangjian_0002.png"}, {"furniture_1005.png", "fangjian_0002.png"},
    {"*/guizi.png", "fangjian_0003.png"},        {"*/lamp.png", "fangjian_0003.png"},
};

// The piece out of its box, and its room; the piece is null when there is none to drag.
std::pair<Sprite*, Sprite*> pieceAndRoom(Device& device) {
    for (const auto& [piece, room] : kHomes)
        for (const auto& sprite : device.findAll(piece))
            if (!sprite->parent()->as<Sprite>()) return {sprite.get(), device.find(room)};
    return {nullptr, nullptr};
}

void play(Device& device) {
    if (Sprite* box = device.find("hezi_*")) return device.tap(box);
    if (const auto [piece, room] = pieceAndRoom(device); piece) device.drag(piece, room, 0.3);
}

const Player kPlayer("furniture", play);

using Furniture = OnBothDisplays;
ON_BOTH_DISPLAYS(Furniture);

TEST_P(Furniture, EightPiecesGoToTheirRooms) {
    Device device(GetParam());
    device.startStep(6, 5, StepKind::UnitGame);
    device.waitToHear("pub_l4u5_bed_audio.mp3");
    device.wait(0.5);
    device.shot("1-rooms");
    EXPECT_TRUE(device.find("*/myhome_bedroom.png")) << "the room's name comes down";
    device.waitToHear("l4u5_tivok_hello.mp3");
    device.waitToHear("l4u5_tivok_what.mp3");
    device.waitFor("res/PublicImage/pub_hand.png", 10);
    device.shot("2-box");

    Sprite* box = device.find("hezi_*");
    ASSERT_TRUE(box);
    device.tap({200, 200});
    EXPECT_EQ(device.timesHeard("l6u5_open_*"), 0) << "only the box opens";
    for (int tap = 1; tap <= 3; ++tap) {
        device.tap(box);
        EXPECT_EQ(device.timesHeard("l6u5_open_*"), tap);
        device.tap(box);
        EXPECT_EQ(device.timesHeard("l6u5_open_*"), tap) << "not while it opens";
        device.wait(0.7);
    }
    EXPECT_TRUE(device.find("l6_u5_*")) << "the sentence shows by the mascot";
    device.wait(1.5);
    auto [piece, room] = pieceAndRoom(device);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->scale(), 1) << "out of the box, it pulses to its full size";
    EXPECT_FALSE(device.find("hezi_*"));

    // Into a wrong room: back where it was taken, with the buzz and the room it should go to.
    Sprite* wrong = nullptr;
    for (const char* other : {"fangjian_0001.png", "fangjian_0002.png", "fangjian_0003.png"})
        if (device.find(other) != room) wrong = device.find(other);
    const Vec2 start = piece->position();
    device.drag(piece, wrong, 0.3);
    EXPECT_EQ(device.timesHeard("l6u5_yinxiao_wrong.mp3"), 1);
    EXPECT_EQ(device.timesHeard("l4u5_tivok_should*"), 1);
    EXPECT_EQ(piece->position(), start);
    // Outside every room it stays where it is dropped.
    device.drag(piece, Vec2{start.x, 500}, 0.3);
    EXPECT_EQ(device.timesHeard("l6u5_yinxiao_wrong.mp3"), 2);
    EXPECT_NE(piece->position(), start);
    device.shot("3-dropped");

    kPlayer.playUntil(device, [&] { return device.timesHeard("l6u5_yinxiao_right.mp3") == 4; });
    device.wait(0.8);
    device.shot("4-half");
    kPlayer.playToEnd(device);
    device.shot("5-end");
    for (const char* named : {"fridge", "sofa", "tv", "bed", "dvd", "phone", "closet", "lamp"}) {
        EXPECT_EQ(device.timesHeard(fmt::format("l4u5_tivok_{}.mp3", named)), 1) << named;
        EXPECT_EQ(device.timesHeard(fmt::format("pub_l6u5_{}_audio1.mp3", named)), 1) << named;
    }
    EXPECT_EQ(device.timesHeard("l6u5_yinxiao_right.mp3"), 8);
    EXPECT_EQ(device.timesHeard("l4u5_tivok_movein.mp3") + device.timesHeard("l4u5_tivok_thanks.mp3"), 1);
    EXPECT_EQ(device.timesLogged("Game Over~"), 1);
    EXPECT_THAT(device.reports(), ElementsAre("6 5 3 0 0 0"));
}

TEST(FurnitureRules, TheHandHintsOnlyInTheFirstTurnUntilTheBoxAndThePieceAreTouched) {
    Device device;
    device.open("furniture");
    device.waitToHear("l4u5_tivok_what.mp3");
    Sprite* hand = device.waitFor("res/PublicImage/pub_hand.png", 10);
    device.wait(8);
    EXPECT_TRUE(hand->isVisible()) << "again 8 s later";
    Sprite* box = device.find("hezi_*");
    for (int tap = 0; tap < 3; ++tap) {
        device.tap(box);
        device.wait(0.7);
    }
    device.wait(1.5);
    device.waitUntil([&] { return Device::canSee(*hand) && hand->isIdle() == false; },
                     "the hand to the room");
    auto [piece, room] = pieceAndRoom(device);
    ASSERT_TRUE(piece);
    device.press(piece);
    device.cancel();
    EXPECT_FALSE(hand->isVisible()) << "a touch in the first turn hides it";
    EXPECT_EQ(device.timesHeard("l6u5_yinxiao_wrong.mp3"), 1) << "a cancelled drag misses every room";
    device.drag(piece, room, 0.3);
    EXPECT_EQ(device.timesHeard("l6u5_yinxiao_right.mp3"), 1);
    kPlayer.playUntil(device, [&] { return device.timesHeard("l6u5_open_3.mp3") == 2; });
    device.wait(20);
    EXPECT_FALSE(hand->isVisible()) << "no hint in the second turn";
}

}  // namespace
}  // namespace test
