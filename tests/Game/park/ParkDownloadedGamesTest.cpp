// The bus sequence and the pyramid from the park's start: the wheel turns to the card, the game downloads,
// a tap opens it, it is played to its end, and the reward's tap brings the wheel back as it was left.
#include "Game/park/wheel/selectLayer.h"
#include "entry/Entries.h"
#include "support/Player.h"

namespace test {
namespace {

selectLayer* wheel() {
    return selectLayer::live();
}

bool settled() {
    return wheel() && wheel()->isTouchAllowed() && wheel()->areLegsOut();
}

int frontNumber() {
    return wheel()->frontCard()->gameNumber();
}

// A quarter of the window along the wheel's drag: across on tablets, up and down on phones.
void turn(Device& device, bool towardsRight) {
    const Size window = windowSize();
    const float length =
        (towardsRight ? -0.25f : 0.25f) * (wheel()->isPhone() ? window.height : window.width);
    const Vec2 from = Spot(wheel()->frontCard()->face());
    device.drag(from, from + (wheel()->isPhone() ? Vec2{0, length} : Vec2{length, 0}), 0.3);
    device.waitUntil(settled, "the wheel to settle", 10);
}

struct Visit {
    int game;
    const char* screen;
    bool towardsRight;  // the way the wheel turns to bring its card to the front
};
constexpr Visit kVisits[] = {{3, "bus-sequence", false}, {4, "pyramid", true}};

using ParkDownloadedGames = OnBothDisplays;
ON_BOTH_DISPLAYS(ParkDownloadedGames);

TEST_P(ParkDownloadedGames, AreDownloadedPlayedAndLeftForTheWheel) {
    for (const Visit& visit : kVisits) {
        SCOPED_TRACE(visit.screen);
        Device device(GetParam());
        entry::startParkGame();
        device.waitUntil(settled, "the wheel", 20);
        for (int turns = 0; turns < 4 && frontNumber() != visit.game; ++turns)
            turn(device, visit.towardsRight);
        ASSERT_EQ(frontNumber(), visit.game);

        const tuLayerBase& card = *wheel()->frontCard();
        device.tap(card.face());
        device.waitUntil([&] { return card.isDownloaded(); }, "the download", 10);
        device.waitUntil(settled, "the wheel after the download", 10);
        device.tap(wheel()->frontCard()->face());
        device.waitUntil([] { return !wheel(); }, "the game", 5);

        Player::of(visit.screen)->playToEnd(device, 300);
        EXPECT_THAT(device.reports(), IsEmpty());
        device.tapReward();
        device.waitUntil(settled, "the wheel again", 10);
        EXPECT_EQ(frontNumber(), visit.game);
    }
}

}  // namespace
}  // namespace test
