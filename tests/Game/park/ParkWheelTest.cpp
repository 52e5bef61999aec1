/*
 * Runs the park's wheel of cards from the host's call to the leave request, on tablets and a
 * phone. A typical test starts the park, waits for the wheel to settle, drags or taps the front
 * card, and compares the wheel's state with the sounds, log lines and host calls the device has
 * recorded. The helpers look the wheel up afresh on each call, since it goes away while a game is
 * shown and another comes back; ParkVisit carries the order of cards and backdrops across. Touches
 * made before the wheel has settled may be refused, so the waiting has to come first.
 */
#include "Game/park/ParkVisit.h"
#include "Game/park/parkGameBaseLayer.h"
#include "Game/park/wheel/ParkWheelFiles.h"
#include "Game/park/wheel/selectLayer.h"
#include "app/Catalogue.h"
#include "app/GameApplication.h"
#include "entry/Entries.h"
#include "support/ParkHost.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::wheel;

// Null while a game is on screen, so a caller that does not know which of the two is up has to
// check.
selectLayer* wheel() {
    return selectLayer::live();
}

// Touches are allowed a little before the legs are out, and a tap on the front card counts only
// after both. The null check comes first, so this can also be waited on while there is no wheel.
bool settled() {
    return wheel() && wheel()->isTouchAllowed() && wheel()->areLegsOut();
}

void waitUntilSettled(Device& device, double limit = 10) {
    device.waitUntil(settled, "the wheel to take touches", limit);
}

int frontNumber() {
    return wheel()->frontCard()->gameNumber();
}

// The window's length along the wheel's drag: its width on tablets, its height on phones.
float dragLength() {
    const Size window = windowSize();
    return wheel()->isPhone() ? window.height : window.width;
}

// Along the drag, from the front card's face: towards the right card when negative.
Vec2 alongDrag(float points) {
    return wheel()->isPhone() ? Vec2{0, points} : Vec2{points, 0};
}

void drag(Device& device, float points) {
    const Vec2 from = Spot(wheel()->frontCard()->face());
    device.drag(from, from + alongDrag(points), 0.3);
}

// A step: a drag of a quarter window, and the wheel settling with the new card's legs out.
void turn(Device& device, bool towardsRight) {
    // A quarter of the window is twice the eighth that makes a step, so the wheel moves on by one
    // card and does not spring back.
    drag(device, (towardsRight ? -0.25f : 0.25f) * dragLength());
    waitUntilSettled(device);
}

void tapFront(Device& device) {
    device.tap(wheel()->frontCard()->face());
}

ParkHost& parkHost(Device& device) {
    return device.host().service<ParkHost>();
}

// Starts the park as the host does, and waits for the opening to end.
void startPark(Device& device) {
    entry::startParkGame();
    device.waitUntil([] { return wheel() != nullptr; }, "the wheel");
    waitUntilSettled(device);
}

// A park game for the cards to open while the games themselves are not here: a plain screen that the
// test leaves as the games' back button does.
class StandInGame {
public:
    // Puts its own opener in the catalogue for as long as the object lives, and keeps the one it
    // displaces, if there was one. The catalogue is shared by the tests, so the destructor has to
    // undo this.
    explicit StandInGame(int number) : number_(number) {
        auto& games = catalogue().parkGames;
        if (games.contains(number)) kept_ = games.at(number);
        games[number] = [] { return sceneOf<ColourLayer>(Colour{40, 40, 40}); };
    }
    ~StandInGame() {
        auto& games = catalogue().parkGames;
        // An opener that was there before is put back; a number that had none is removed again, so
        // that the park goes on lacking that game. The casts to void give both branches one type,
        // as the assignment and erase return different ones.
        kept_ ? void(games[number_] = *kept_) : void(games.erase(number_));
    }
    static bool isOn() { return director().runningScene() && !wheel(); }

private:
    int number_;
    std::optional<Catalogue::Opener> kept_;
};

// Leaves the park by its back button, once the wheel takes touches; closes a prompt first; goes back to the
// wheel from a game.
void play(Device& device) {
    // Each call makes at most one move, judged from what is on screen at that moment. With no
    // wheel a game must be on, and back leads out of it.
    selectLayer* hub = wheel();
    if (!hub) return device.back();
    // The prompt goes first because the back button does nothing while it is showing. If its close
    // button is not found, the call makes no move.
    if (hub->prompt() && hub->prompt()->isShowing()) {
        if (Sprite* close = device.find(kPromptClose)) device.tap(close);
        return;
    }
    if (hub->isTouchAllowed()) device.tap(hub->backButton());
}
bool leftForTheHost(Device& device) {
    return device.host().leaveRequests() > 0;
}
const Player kPlayer("park", play, leftForTheHost);

// The wide tablet has the smallest cards.
using ParkWheel = TestWithParam<Display>;
// The empty first argument leaves the test names without a prefix; the display's own name is what
// tells the runs apart.
INSTANTIATE_TEST_SUITE_P(, ParkWheel, Values(kTablet, kWideTablet, kPhone),
                         [](const auto& info) { return info.param.name; });

TEST_P(ParkWheel, OpensWithTheTitleAndFlagsAndTurnsByDrag) {
    Device device(GetParam());
    entry::startParkGame();
    device.waitUntil([] { return wheel() != nullptr; }, "the wheel");
    device.wait(1);
    device.shot("0-title");
    // One second in, the opening still runs: the press must leave one log line, no leave request
    // and no lasting effect on the wheel, which goes on to settle as usual.
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 0) << "back does nothing during the opening";
    EXPECT_EQ(device.timesLogged("选择不允许点返回"), 1);
    EXPECT_FALSE(wheel()->isTouchAllowed());
    waitUntilSettled(device);
    EXPECT_NEAR(device.now(), 5.5, 0.2) << "the legs drop at 5.2 s, in 0.3 s";
    device.shot("1-start");

    EXPECT_EQ(device.timesHeard(kMusic), 1);
    EXPECT_EQ(device.timesHeard(kTitleSound), 1);
    EXPECT_EQ(device.timesHeard(kHandsSound), 4);
    EXPECT_EQ(device.timesHeard(kLegsSound), 1);
    EXPECT_THAT(device.host().calls("sendMSG_AVOSCLOUD_VIEWPAGESTART"), ElementsAre("乐园"));
    EXPECT_EQ(frontNumber(), 2) << "the sea chests are in front";
    EXPECT_EQ(wheel()->frontBackdrop()->gameNumber(), 2);
    EXPECT_EQ(wheel()->tint(), (Colour{67, 212, 180}));
    EXPECT_EQ(app().parkGameNumber, 2);
    EXPECT_THAT(app().templateResUnits, ElementsAre("11")) << "the host finds no unit's words";
    const tuLayerBase& front = *wheel()->frontCard();
    EXPECT_FLOAT_EQ(front.face()->scale(), front.baseScale());
    EXPECT_EQ(front.hands()->position(), tuLayerBase::kHandsUp);
    EXPECT_EQ(front.legs()->position(), tuLayerBase::kLegsOut);
    EXPECT_FALSE(front.mask()->isVisible()) << "the sea chests come with the app";
    EXPECT_TRUE(Device::canSee(*front.titleLabel()));
    // The front card is the third of five, at index 2, so index 3 is its neighbour on the right,
    // the one that a drag by a negative length brings forward.
    EXPECT_TRUE(wheel()->cards()[3]->mask()->isVisible()) << "the monster hunt is not on the device yet";
    std::vector<std::string> numbers;
    for (const auto& card : wheel()->cards()) numbers.push_back(std::to_string(card->gameNumber()));
    EXPECT_THAT(device.host().calls("sendMSG_checkParkRes"), UnorderedElementsAreArray(numbers))
        << "every card asks the host, the sea chests' too";

    // Half way through a drag towards the right card, the two cards share the front.
    const float length = dragLength();
    const Vec2 from = Spot(front.face());
    device.press(from);
    device.moveTo(from + alongDrag(-length / 4), 0.2);
    device.shot("2-dragging");
    // The faces change by half their scale over the window's width, on phones too.
    const tuLayerBase& coming = *wheel()->cards()[3];
    // On a tablet the drag length is the window's width, so a quarter of it gives 1/4 * 1/2 = 1/8
    // of the base scale: the front face shrinks to 0.875 of it and the coming one grows from 0.5
    // to 0.625. On a phone the length is the height but the divisor is still the width, so the
    // same quarter changes the faces by another amount.
    const float change = length / 4 / windowSize().width * front.baseScale() / 2;
    EXPECT_NEAR(front.face()->scale(), front.baseScale() - change, 0.01f);
    EXPECT_NEAR(coming.face()->scale(), front.baseScale() / 2 + change, 0.01f);
    // Taking 13/32.4 of the backdrops' turn from the cards' turn leaves only the angle they rest
    // at. On tablets that is 0; on phones, with both layers resting at -90 degrees, it is -90 +
    // 36.1, about -53.9.
    EXPECT_NEAR(wheel()->cardLayer()->rotation() - wheel()->backdropLayer()->rotation() * 13 / 32.4f,
                wheel()->isPhone() ? -90 + 90 * 13 / 32.4f : 0, 0.01f)
        << "the cards turn 13 degrees for the backdrops' 32.4";
    device.release();
    waitUntilSettled(device);
    device.shot("3-turned");
    EXPECT_EQ(frontNumber(), 1) << "the monster hunt has come to the front";
    EXPECT_EQ(wheel()->frontBackdrop()->gameNumber(), 1);
    EXPECT_EQ(wheel()->tint(), (Colour{92, 24, 163}));
    EXPECT_EQ(app().parkGameNumber, 1);
    EXPECT_EQ(device.timesHeard(kShakeSound), 1) << "its legs drop out";

    // A drag of an eighth of the window steps; one of less springs back, silently when short.
    for (auto [points, steps, sound] :
         {std::tuple{length / 8 - 1, false, true}, {40.0f, false, false}, {length / 8, true, false}}) {
        // The rows depend on their order: the first two must leave the monster hunt in front, so
        // that the third, dragging the other way from the turn above, brings the sea chests back.
        SCOPED_TRACE(points);
        // The device counts sounds from its start, so only the difference across one drag tells
        // whether this drag made the spring sound.
        const int before = frontNumber(), springs = device.timesHeard(kSpringSound);
        drag(device, points);
        waitUntilSettled(device);
        EXPECT_EQ(frontNumber() != before, steps);
        EXPECT_EQ(device.timesHeard(kSpringSound) - springs, sound ? 1 : 0);
    }
    EXPECT_EQ(frontNumber(), 2) << "the last drag went back to the left card";
    EXPECT_THAT(device.host().calls("sendMSG_downloadParkRes"), IsEmpty()) << "a drag is never a tap";
}

TEST_P(ParkWheel, KeepsItsRingsInStepThroughTenTurnsEachWay) {
    Device device(GetParam());
    startPark(device);
    for (bool towardsRight : {true, false}) {
        std::map<int, int> fronts;
        // Ten turns are two rounds of the five cards, so each game comes to the front twice and
        // the wheel ends on the sea chests again. The second direction therefore starts from the
        // same place as the first. There is no card with the number 5.
        for (int turns = 0; turns < 10; ++turns) {
            turn(device, towardsRight);
            ++fronts[frontNumber()];
            EXPECT_EQ(wheel()->frontBackdrop()->gameNumber(), frontNumber());
            EXPECT_EQ(wheel()->tint(), wheel()->frontBackdrop()->colour());
        }
        EXPECT_THAT(fronts, ElementsAre(Pair(1, 2), Pair(2, 2), Pair(3, 2), Pair(4, 2), Pair(6, 2)));
        EXPECT_EQ(wheel()->backdropLayer()->children().size(), 3) << "only three backdrops are drawn";
        int shown = 0;
        for (const auto& card : wheel()->cards()) shown += card->isVisible();
        EXPECT_EQ(shown, 5);
    }
    EXPECT_EQ(frontNumber(), 2);
    turn(device, false);
    EXPECT_EQ(frontNumber(), 6) << "the amusement park is left of the sea chests";
    turn(device, false);
    EXPECT_EQ(frontNumber(), 3) << "and the bus left of it";
}

TEST_P(ParkWheel, DownloadsTheFrontGameAndThenOpensIt) {
    Device device(GetParam());
    StandInGame game(1);
    startPark(device);
    // A bare drag and not turn(), which would wait for the legs as well and so miss the moment
    // when touches are allowed but the legs are still in.
    drag(device, -0.25f * dragLength());

    // Until its legs are out, the new front card takes no tap.
    device.waitUntil([] { return wheel()->isTouchAllowed(); }, "the step");
    EXPECT_FALSE(wheel()->areLegsOut());
    tuLayerBase& card = *wheel()->frontCard();
    ASSERT_EQ(card.gameNumber(), 1);
    EXPECT_FALSE(card.isDownloaded());
    tapFront(device);
    waitUntilSettled(device);
    EXPECT_FALSE(card.isDownloading());

    // A tap that wanders 15 points is no tap.
    const Vec2 face = Spot(card.face());
    // Fifteen points are too far for a tap and too short for a step, so the card springs back and
    // stays in front for the real tap that follows.
    device.drag(face, face + alongDrag(15), 0.1);
    waitUntilSettled(device);
    EXPECT_FALSE(card.isDownloading());

    tapFront(device);
    EXPECT_TRUE(card.isDownloading());
    device.wait(0.5);
    // The card counts as downloading from the tap on, but the host is asked only later, between
    // 0.5 and 1.5 seconds after it.
    EXPECT_THAT(device.host().calls("sendMSG_downloadParkRes"), IsEmpty()) << "the ring comes in first";
    device.wait(1);
    EXPECT_THAT(device.host().calls("sendMSG_downloadParkRes"), ElementsAre("1"));
    EXPECT_FLOAT_EQ(card.ringHolder()->scale(), 1);
    // The ring's percentage is what is still to come: it starts at 100, falls as the download goes
    // on and is 0 at the end.
    EXPECT_GT(card.ring()->percent(), 50);
    EXPECT_LT(card.ring()->percent(), 100) << "the dark ring runs down";
    device.shot("0-downloading");
    tapFront(device);
    EXPECT_EQ(parkHost(device).downloadsStarted(1), 1) << "a tap while it downloads does nothing";

    device.waitUntil([&] { return card.isDownloaded(); }, "the download", 5);
    EXPECT_FLOAT_EQ(card.mask()->scaleY(), 0) << "the picture is uncovered";
    EXPECT_FLOAT_EQ(card.ring()->percent(), 0);
    device.shot("1-downloaded");
    EXPECT_THAT(device.host().calls("sendMSG_addMySearChpath"), IsEmpty());

    waitUntilSettled(device);
    tapFront(device);
    // Touches are shut at the tap itself, before the game's scene is there, so a second tap cannot
    // open the game twice. The app's flag for the wheel being shown is cleared at the same moment.
    EXPECT_FALSE(wheel()->isTouchAllowed());
    EXPECT_FALSE(app().parkSelectShown);
    device.waitUntil(StandInGame::isOn, "the monster hunt", 1);
    EXPECT_EQ(device.timesHeard(kEnterSound), 1);
    if (GetParam().tablet) {
        EXPECT_THAT(device.host().calls("sendMSG_addMySearChpath"), ElementsAre("1"));
    } else {
        EXPECT_THAT(device.host().calls("sendMSG_addMySearChpath"), IsEmpty()) << "the phone's host does it";
    }
}

TEST_P(ParkWheel, StaysWhenTheFrontGameIsMissing) {
    Device device(GetParam());
    std::optional<Catalogue::Opener> kept;
    auto& games = catalogue().parkGames;
    if (games.contains(2)) kept = games.at(2);
    games.erase(2);
    startPark(device);
    tapFront(device);
    device.wait(0.5);
    // The opener has to be gone only while the tap is handled. It goes back before the checks,
    // since the catalogue outlives this test.
    if (kept) games[2] = *kept;
    EXPECT_EQ(device.timesLogged("the park has no game 2"), 1);
    EXPECT_TRUE(settled()) << "the wheel still works";
    // When a game does open, this flag is cleared at the tap; here it has to stay set, as the
    // wheel is still what the child sees.
    EXPECT_TRUE(app().parkSelectShown);
    device.tap(wheel()->backButton());
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST_P(ParkWheel, ComesBackFromAGameAsItWasLeft) {
    Device device(GetParam());
    StandInGame game(2);
    startPark(device);
    // The front goes from 2 to 6, 2, 1 and back to 2. The wheel has been moved but ends with its
    // first card in front, so the order of the whole ring is compared below and not the front card
    // alone.
    turn(device, false);
    turn(device, true);
    turn(device, true);
    ASSERT_EQ(frontNumber(), 1);
    turn(device, false);
    ASSERT_EQ(frontNumber(), 2);
    const std::vector<int> order = ParkVisit::current().tuNumbers1;
    EXPECT_THAT(order, ElementsAre(3, 6, 2, 1, 4));
    tapFront(device);
    device.waitUntil(StandInGame::isOn, "the sea chests", 1);
    EXPECT_FALSE(app().parkFirstEntry);

    parkGameBaseLayer::openWheel();
    device.waitUntil([] { return wheel() != nullptr; }, "the wheel again", 1);
    // A single frame, and no wait for the wheel to settle: if the opening ran again, touches would
    // still be shut at the check below.
    device.step();
    device.shot("back");
    EXPECT_TRUE(settled()) << "no opening";
    EXPECT_EQ(frontNumber(), 2);
    EXPECT_EQ(ParkVisit::current().tuNumbers1, order);
    EXPECT_EQ(wheel()->titleSprite()->anchor(), Vec2(0.5f, 1));
    EXPECT_EQ(device.timesHeard(kTitleSound), 1);
    EXPECT_FALSE(wheel()->backdropLayer()->children().empty());
    for (const auto& cloud : device.findAll(kAnyCloud)) EXPECT_FALSE(cloud->isIdle()) << "the clouds drift";
    EXPECT_EQ(device.timesLogged("!不存在 不存在 不存在"), 5) << "the cards take the labels made before";
    EXPECT_EQ(wheel()->frontCard()->titleLabel()->text(), "海底抓宝箱");
    EXPECT_LT(wheel()->frontCard()->titleLabel()->scale(), 1);
    EXPECT_THAT(app().templateResUnits, ElementsAre("11", "11")) << "each wheel lists the units again";
    turn(device, true);
    EXPECT_EQ(frontNumber(), 1);
}

// Turned by one card, its backdrops are no longer those it starts with, and it comes back with them.
TEST_P(ParkWheel, ComesBackAfterItsBackdropsHaveChangedPlaces) {
    Device device(GetParam());
    StandInGame game(6);
    startPark(device);
    turn(device, false);
    ASSERT_EQ(frontNumber(), 6);
    const std::vector<int> backdrops = ParkVisit::current().fanNumbers1;
    tapFront(device);
    // Unlike the sea chests, this game is not on the device at first, so the first tap downloads
    // it and only a second one, after the wheel has settled, opens it.
    device.waitUntil([] { return wheel()->frontCard()->isDownloaded(); }, "the download", 10);
    waitUntilSettled(device);
    tapFront(device);
    device.waitUntil(StandInGame::isOn, "the amusement park", 1);

    parkGameBaseLayer::openWheel();
    device.waitUntil([] { return wheel() != nullptr; }, "the wheel again", 1);
    device.step();
    EXPECT_EQ(ParkVisit::current().fanNumbers1, backdrops);
    EXPECT_EQ(frontNumber(), 6);
}

// Without a network only a notice comes; on mobile data the child may download all the same.
TEST_P(ParkWheel, AsksAboutTheNetworkBeforeADownload) {
    Device device(GetParam());
    startPark(device);
    turn(device, true);
    ParkHost& park = parkHost(device);
    tiShi& prompt = *wheel()->prompt();

    struct Case {
        int network;
        const char* button;
        bool downloads;
    };
    // Network 0 means none and 1 means mobile data. The row that downloads has to be last: once
    // the download runs, a tap on the card does nothing and no further prompt would come.
    for (const Case& each : {Case{0, "知道了", false}, Case{0, kPromptClose, false},
                             Case{1, kPromptClose, false}, Case{1, "确定", true}}) {
        SCOPED_TRACE(fmt::format("network {}, {}", each.network, each.button));
        park.network = each.network;
        tapFront(device);
        device.wait(0.3);
        EXPECT_TRUE(prompt.isShowing());
        EXPECT_EQ(prompt.noNetworkGroup()->isVisible(), each.network == 0);
        EXPECT_EQ(prompt.mobileDataGroup()->isVisible(), each.network == 1);
        if (each.downloads) device.shot("0-mobile-data");
        if (!each.downloads && each.network == 0) device.shot("0-no-network");

        // The wheel neither turns nor leaves meanwhile.
        drag(device, -0.25f * dragLength());
        // Had the drag started a step, a second would give it time to bring another card forward
        // before the check.
        device.wait(1);
        EXPECT_EQ(frontNumber(), 1);
        device.tap(wheel()->backButton());
        EXPECT_EQ(device.host().leaveRequests(), 0);

        // As a string_view the button is compared by its text; two plain character pointers would
        // be compared by address. The close button is found as a picture, the others by the words
        // on them.
        const std::string_view button = each.button;
        device.tap(button == kPromptClose ? Spot(device.find(button)) : Spot(device.findLabel(button)));
        EXPECT_FALSE(prompt.isShowing());
        EXPECT_TRUE(wheel()->isTouchAllowed());
        EXPECT_EQ(wheel()->frontCard()->isDownloading(), each.downloads);
    }
    // The host is asked only after the ring has come in, so the count is read later. One start
    // over all four rows shows that the three closed prompts asked for nothing.
    device.wait(1.5);
    EXPECT_EQ(park.downloadsStarted(1), 1);
    turn(device, true);
    EXPECT_EQ(frontNumber(), 4) << "the wheel works again";
}

TEST_P(ParkWheel, OffersAFailedDownloadAgain) {
    Device device(GetParam());
    startPark(device);
    turn(device, true);
    ParkHost& park = parkHost(device);
    park.failing = {1};
    tuLayerBase& card = *wheel()->frontCard();
    tapFront(device);
    device.waitUntil([&] { return !card.isDownloading(); }, "the failure", 5);
    EXPECT_EQ(park.downloadsStarted(1), 1);
    // After a failure the card is back where it stood before the tap, with the ring hidden and
    // full again, so the next try runs it down from 100.
    EXPECT_FLOAT_EQ(card.ringHolder()->scale(), 0);
    EXPECT_FLOAT_EQ(card.ring()->percent(), 100);
    device.wait(0.2);
    EXPECT_FALSE(card.isDownloaded());
    device.shot("0-failed");

    // A failure that comes while a prompt is up leaves the wheel shut until the prompt goes.
    park.network = 1;
    tapFront(device);
    device.wait(0.3);
    ASSERT_TRUE(wheel()->prompt()->isShowing());
    // The first report is for a card that is not downloading at this moment, the second for a
    // number no card has. Neither may open the wheel to touches beneath the prompt.
    entry::parkGameDownFail(1);
    entry::parkGameDownFail(5);
    device.step();
    EXPECT_FALSE(wheel()->isTouchAllowed());
    device.tap(device.findLabel("确定"));
    device.waitUntil([&] { return card.isDownloaded(); }, "the second download", 6);
    EXPECT_EQ(park.downloadsStarted(1), 2);
    EXPECT_TRUE(park.isOnDevice(1));
}

TEST_P(ParkWheel, WaitsForADownloadThatStopsAtAHundred) {
    Device device(GetParam());
    startPark(device);
    turn(device, true);
    parkHost(device).stalling = {1};
    tapFront(device);
    device.wait(6);
    const tuLayerBase& card = *wheel()->frontCard();
    // The ring has run down to 0, yet the card is not taken as downloaded: progress alone does not
    // finish a download, so the card goes on waiting.
    EXPECT_TRUE(card.isDownloading());
    EXPECT_FALSE(card.isDownloaded());
    EXPECT_FLOAT_EQ(card.ring()->percent(), 0);
}

TEST_P(ParkWheel, BackLeavesThePark) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the back key" : "the back button");
        Device device(GetParam());
        startPark(device);
        EXPECT_TRUE(app().parkSelectShown);
        byKey ? device.back() : device.tap(wheel()->backButton());
        EXPECT_EQ(device.host().leaveRequests(), 1);
        EXPECT_THAT(device.host().calls("sendMSG_AVOSCLOUD_VIEWPAGEEND"), ElementsAre("乐园"));
        EXPECT_EQ(device.timesHeard(kBackSound), 1);
        EXPECT_FALSE(app().parkSelectShown);
        // Both ways out are tried again after the first has worked, and the count of leave
        // requests has to stay at one.
        device.back();
        device.tap(wheel()->backButton());
        EXPECT_EQ(device.host().leaveRequests(), 1) << "once";
        // A failure can still be reported after the park has been left. Nothing is checked here
        // but that the call and the frame after it go through.
        entry::parkGameDownFail(1);
        device.step();
    }
}

TEST(ParkVisit, SavesAndRestoresTheWheelsOrderWithoutItemsThatHaveGone) {
    struct Card : ParkWheelItem {
        explicit Card(int game) : number(game) {}
        int gameNumber() const override { return number; }
        int number;
    };
    Device device;
    Card a(1), b(2), c(3), d(4);
    ParkVisit::WheelItems wheel{&d, &a, &c}, spare{&b};
    // Saves the wheel as 4, 1, 3 and the spare as 2. The app's current number comes from the third
    // item on the wheel, here 3. The two lists passed as null take no part.
    ParkVisit::current().setAppParkArray(nullptr, nullptr, &wheel, &spare);
    EXPECT_EQ(app().getPakeGameCurrentNumber(), 3);

    wheel = {&a, &b};
    spare = {&c};
    app().setPakeGameCurrentNumber(9);
    // Item 4 is in neither list now, so the saved order 4, 1, 3 becomes 1, 3: item 3 moves from
    // the spare to the wheel, and 2 goes the other way. The 9 set just before is a mark that would
    // be overwritten if a front card were found.
    ParkVisit::current().setParkGameArray(nullptr, nullptr, &wheel, &spare);
    EXPECT_THAT(wheel, ElementsAre(&a, &c));
    EXPECT_THAT(spare, ElementsAre(&b));
    EXPECT_EQ(app().getPakeGameCurrentNumber(), 9) << "a wheel of two has no front card";
}

// Whether the front backdrop's ground alone, without what stands on it, lies at a point of the window.
bool groundAt(Vec2 point) {
    const fanSpriteBase& front = *wheel()->frontBackdrop();
    const auto row = std::ranges::find(fanSpriteBase::rows(), front.letter(), &fanSpriteBase::Data::letter);
    // The front backdrop's own pixels would include the things standing on it, so its picture is
    // loaded again by itself and given the same anchor, position and rotation.
    const auto ground = Sprite::fromFile(kFiles.picture(row->picture));
    ground->setAnchor(front.anchor());
    ground->setPosition(front.position());
    ground->setRotation(front.rotation());
    // pixelOf takes its point in the space of the node's parent. The copy is placed as if it stood
    // in the backdrop layer, so the window's point is turned into that layer's space.
    return pixelOf(*ground, wheel()->backdropLayer()->toLocal(point)).alpha > 0;
}

// However short the tablet, whichever backdrop is at the front: nothing of the wheel hides the title's foot,
// the ground lies below the clouds that float above it (the low one hides behind the things there), and
// nothing on it stands out of the window.
using ParkSky = TestWithParam<Display>;
INSTANTIATE_TEST_SUITE_P(, ParkSky, Values(kTablet, kWideTablet),
                         [](const auto& info) { return info.param.name; });

TEST_P(ParkSky, TheBackdropsLeaveTheTitleAndTheCloudsInSight) {
    Device device(GetParam());
    startPark(device);
    Node& backdrops = *wheel()->backdropLayer();
    // Five turns bring each of the five backdrops to the front once.
    for (int turns = 0; turns < 5; ++turns) {
        const fanSpriteBase& front = *wheel()->frontBackdrop();
        SCOPED_TRACE(front.letter());
        const Rect title = wheel()->titleSprite()->worldBounds();
        for (float along : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            // Five points across the title, two above its lower edge. Alpha 0 at each means that
            // no backdrop is drawn there.
            const Vec2 foot{title.x + along * title.width, title.y + 2};
            EXPECT_EQ(pixelOf(backdrops, backdrops.parent()->toLocal(foot)).alpha, 0) << along;
        }
        std::vector<Ref<Sprite>> clouds = device.findAll(kAnyCloud);
        // The low cloud may hide behind things on the ground, so clouds under 70 percent of the
        // window's height are left out and two must remain.
        std::erase_if(clouds, [](const auto& cloud) { return cloud->y() < windowSize().height * 0.7f; });
        EXPECT_THAT(clouds, SizeIs(2));
        for (const auto& cloud : clouds) EXPECT_FALSE(groundAt(cloud->worldBounds().centre())) << cloud->y();
        for (const auto& thing : front.children()) EXPECT_LE(thing->worldBounds().top(), windowSize().height);
        turn(device, true);
    }
}

TEST(ParkWheelOnAPhone, TurnsOnlyByDragsUpAndDown) {
    Device device(kPhone);
    startPark(device);
    const Vec2 face = Spot(wheel()->frontCard()->face());
    device.drag(face, face + Vec2{-300, 0}, 0.3);
    waitUntilSettled(device);
    // The sideways drag must leave the wheel as it was, so the spot measured before it still lies
    // on the front card for the second drag.
    EXPECT_EQ(frontNumber(), 2);
    device.drag(face, face + Vec2{0, -300}, 0.3);
    waitUntilSettled(device);
    EXPECT_EQ(frontNumber(), 1) << "a falling drag brings the card above";
}

TEST(ParkCardLabels, AreFittedIntoTheirBoxesButNeverEnlarged) {
    Device device(kTablet);
    // The box is 366 by 35. At size 100 a line is about 120 high, so the height decides: 35/120,
    // or 0.29. Twenty characters at size 20 are about 400 wide, so the width decides: 366/400, or
    // 0.915. The short text already fits and keeps the scale 1.
    for (auto [text, size, scale] : {std::tuple{"外星打怪物", 100.0f, 35 / 120.0f},
                                     {"abc", 20.0f, 1.0f},
                                     {"一二三四五六七八九十一二三四五六七八九十", 20.0f, 366 / 400.0f}}) {
        SCOPED_TRACE(text);
        const auto label = Label::create(text, "FZCuYuan-M03S", size);
        tuLayerBase::ttfScale(*label, 366, 35);
        EXPECT_LE(label->width() * label->scale(), 366.01f);
        EXPECT_LE(label->height() * label->scale(), 35.01f);
        EXPECT_NEAR(label->scale(), std::min({1.0f, 366 / label->width(), 35 / label->height()}), 1e-4f);
        // The wider tolerance is for the expected figures, which rest on rounded text sizes; the
        // check before it uses the label's measured size and can be strict.
        EXPECT_NEAR(label->scale(), scale, 0.02f);
    }
}

TEST(ParkWheelWithoutPictures, StillOpensAndCanBeLeft) {
    Device device(kTablet);
    const auto& backdrops = fanSpriteBase::rows();
    // The files are hidden before the park starts, so the wheel is built without them. One
    // backdrop then drops out, leaving two, and turning both ways must still settle.
    device.hideFiles(
        kFiles.picture(std::ranges::find(backdrops, 'b', &fanSpriteBase::Data::letter)->picture));
    device.hideFiles(kFiles.picture(kFace));
    startPark(device);
    EXPECT_EQ(wheel()->backdrops().size(), 2);
    turn(device, true);
    turn(device, false);
    device.tap(wheel()->backButton());
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

}  // namespace
}  // namespace test
