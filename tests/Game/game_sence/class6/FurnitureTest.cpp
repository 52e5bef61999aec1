/*
 * Plays the furniture game, in which a box is tapped open and the piece inside is dragged to its
 * room. The helpers find the box, the loose piece and its room from the tables of the game; play
 * acts on whichever is there, and kPlayer repeats it. The first test follows a full game on both
 * displays, with a wrong room and a drop outside every room on the way. The second checks when the
 * pointing hand shows and when it stays away. The box comes before the piece in each turn, so the
 * tests open it before they ask for a piece.
 */
#include "Game/game_sence/class6/unit5/AtHomeFiles.h"
#include "Game/game_sence/class6/unit5/VXCVIIUV_QelAtHome.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::athome;

// The room each piece belongs in, by the piece's number: 1 the kitchen, 2 the living room, 3 the bedroom.
constexpr int kHomes[] = {1, 2, 2, 3, 2, 2, 3, 3};

// The wildcard stands for the frame number, so the box is found at whatever stage of opening it
// is.
const std::string kAnyBox = fmt::format(kBoxFrames, "*");

// A picture that is a file is matched by the end of its path, and one from a sheet by its plain
// frame name.
std::string boxPiece(int number) {
    const Picture& picture = kPieces[number].boxPicture;
    return picture.isFile ? fmt::format("*/{}", picture.name) : picture.name;
}

// The piece out of its box, and its room; the piece is null when there is none to drag.
std::pair<Sprite*, Sprite*> pieceAndRoom(Device& device) {
    // A picture that sits on another sprite is passed over, so only a piece lying free counts. Its
    // number then picks the room: piece 3 has kHomes[3] = 3, the bedroom.
    for (int number = 0; number < 8; ++number)
        for (const auto& sprite : device.findAll(boxPiece(number)))
            if (!sprite->parent()->as<Sprite>())
                return {sprite.get(), device.find(roomPicture(kHomes[number]))};
    return {nullptr, nullptr};
}

void play(Device& device) {
    // While a box is there it is tapped and no piece is looked for. With neither box nor piece
    // nothing is done, and the next call tries again.
    if (Sprite* box = device.find(kAnyBox)) return device.tap(box);
    if (const auto [piece, room] = pieceAndRoom(device); piece) device.drag(piece, room, 0.3);
}

const Player kPlayer("furniture", play);

using Furniture = OnBothDisplays;
ON_BOTH_DISPLAYS(Furniture);

TEST_P(Furniture, EightPiecesGoToTheirRooms) {
    Device device(GetParam());
    device.startStep(6, 5, StepKind::UnitGame);
    device.waitToHear(kBedroomClip);
    device.wait(0.5);
    device.shot("1-rooms");
    EXPECT_TRUE(device.find(fmt::format("*/{}", kBedroomLabel))) << "the room's name comes down";
    device.waitToHear(kHello);
    device.waitToHear(kWhat);
    device.waitFor(kHand, 10);
    device.shot("2-box");

    Sprite* box = device.find(kAnyBox);
    ASSERT_TRUE(box);
    device.tap({200, 200});
    EXPECT_EQ(device.timesHeard(openClip("*")), 0) << "only the box opens";
    // The box needs three taps. The second tap of each pass comes at once and must not count;
    // after 0.7 s the box takes the next one.
    for (int tap = 1; tap <= 3; ++tap) {
        device.tap(box);
        EXPECT_EQ(device.timesHeard(openClip("*")), tap);
        device.tap(box);
        EXPECT_EQ(device.timesHeard(openClip("*")), tap) << "not while it opens";
        device.wait(0.7);
    }
    EXPECT_TRUE(device.find("l6_u5_*")) << "the sentence shows by the mascot";
    device.wait(1.5);
    auto [piece, room] = pieceAndRoom(device);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->scale(), 1) << "out of the box, it pulses to its full size";
    EXPECT_FALSE(device.find(kAnyBox));

    // Into a wrong room: back where it was taken, with the buzz and the room it should go to.
    Sprite* wrong = nullptr;
    // The last room that is not the right one is kept: for a piece of room 1 that is room 3, for a
    // piece of room 3 it is room 2.
    for (int other = 1; other <= 3; ++other)
        if (device.find(roomPicture(other)) != room) wrong = device.find(roomPicture(other));
    const Vec2 start = piece->position();
    device.drag(piece, wrong, 0.3);
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    // The tag less kBoxPieceTag is the index of the piece in kPieces.
    EXPECT_EQ(device.timesHeard(kPieces[piece->tag() - kBoxPieceTag].should), 1);
    EXPECT_EQ(piece->position(), start);
    // Outside every room it stays where it is dropped.
    device.drag(piece, Vec2{start.x, 500}, 0.3);
    // A drop outside every room is a miss as well, so the count rises although the piece is not
    // sent back.
    EXPECT_EQ(device.timesHeard(kWrong), 2);
    EXPECT_NE(piece->position(), start);
    device.shot("3-dropped");

    kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == 4; });
    device.wait(0.8);
    device.shot("4-half");
    kPlayer.playToEnd(device);
    device.shot("5-end");
    for (const Piece& each : kPieces) {
        EXPECT_EQ(device.timesHeard(each.named), 1) << each.name;
        EXPECT_EQ(device.timesHeard(each.recording), 1) << each.name;
    }
    EXPECT_EQ(device.timesHeard(kRight), 8);
    // One of the two closing clips is played, and the test does not depend on which.
    EXPECT_EQ(device.timesHeard(kMoveIn) + device.timesHeard(kThanks), 1);
    EXPECT_EQ(device.timesLogged("Game Over~"), 1);
    EXPECT_THAT(device.reports(), ElementsAre("6 5 3 0 0 0"));
}

TEST(FurnitureRules, TheHandHintsOnlyInTheFirstTurnUntilTheBoxAndThePieceAreTouched) {
    Device device;
    device.open("furniture");
    device.waitToHear(kWhat);
    Sprite* hand = device.waitFor(kHand, 10);
    device.wait(8);
    EXPECT_TRUE(hand->isVisible()) << "again 8 s later";
    Sprite* box = device.find(kAnyBox);
    for (int tap = 0; tap < 3; ++tap) {
        device.tap(box);
        device.wait(0.7);
    }
    device.wait(1.5);
    // The hand is the same sprite throughout, shown and hidden again. Being in sight is not enough
    // here: it must also be moving, on its way to the room.
    device.waitUntil([&] { return Device::canSee(*hand) && hand->isIdle() == false; },
                     "the hand to the room");
    auto [piece, room] = pieceAndRoom(device);
    ASSERT_TRUE(piece);
    device.press(piece);
    // The finger has not moved, so the piece is let go where it lay, outside the rooms. That
    // counts as a miss.
    device.cancel();
    EXPECT_FALSE(hand->isVisible()) << "a touch in the first turn hides it";
    EXPECT_EQ(device.timesHeard(kWrong), 1) << "a cancelled drag misses every room";
    device.drag(piece, room, 0.3);
    EXPECT_EQ(device.timesHeard(kRight), 1);
    // The third opening clip heard twice means that the second box is open too, so the second turn
    // has reached its piece. The 20 s that follow are well over the 8 s after which the hint came
    // back in the first turn.
    kPlayer.playUntil(device, [&] { return device.timesHeard(openClip(3)) == 2; });
    device.wait(20);
    EXPECT_FALSE(hand->isVisible()) << "no hint in the second turn";
}

}  // namespace
}  // namespace test
