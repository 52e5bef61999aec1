#include "Game/game_sence/class4/unit2/GiftFiles.h"
#include "common/PersonalApi.h"
#include "engine/files/UserDefaults.h"
#include "entry/Entries.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::qdToy;

// The device's camera: asked to open, it answers after a second with a photo written where the game reads
// it, or with a cancel.
struct Camera {
    explicit Camera(FakeHost& host) {
        host.on("sendMSGOpenCamara", [this, &host](const FakeHost::Arguments&) {
            const bool takes = script.empty() ? true : script.front();
            if (!script.empty()) script.pop_front();
            host.after(1, [takes] {
                if (takes) writePhoto();
                entry::openCamaraCallBack(takes ? 1 : 0);
            });
            return java::Void{};
        });
    }
    static void writePhoto() {
        Image photo(1024, 768);
        for (int y = 0; y < photo.height; ++y)
            for (int x = 0; x < photo.width; ++x) photo.setPixel(x, y, Colour{uint8_t(x / 4), 120, 200, 255});
        photo.savePng(files::writablePath() + kPhotoFile);
    }
    std::deque<bool> script;  // true takes a photo, false cancels; then photos
};
const HostService<Camera> kCamera;

Vec2 windowSize() {
    const Size size = director().windowSize();
    return {size.width, size.height};
}

// The toys or ribbons still on their board, which stands still.
std::vector<Sprite*> onBoard(Device& device, std::string_view pattern) {
    std::vector<Sprite*> found;
    Sprite* board = device.find(kBoard);
    if (!board || !board->isIdle()) return found;
    for (const auto& each : device.findAll(pattern))
        if (each->parent() == board && each->isIdle()) found.push_back(each.get());
    return found;
}

Vec2 intoBox() {
    return {windowSize().x / 2, 450};
}

Vec2 ontoLid() {
    return oldGetFitPosition(1024, 650, Pin::Auto) + Vec2{100, 100};
}

bool idleAndSeen(const Sprite* sprite) {
    return sprite && sprite->isIdle() && Device::canSee(*sprite);
}

void play(Device& device) {
    for (const auto& box : device.findAll(boxPart("?", kSmallBox)))
        if (box->isIdle()) return device.tap(box);
    if (const auto toys = onBoard(device, toyFrame("?")); !toys.empty())
        return device.drag(toys.front(), intoBox());
    if (const auto ribbons = onBoard(device, ribbonFrame("?")); !ribbons.empty())
        return device.drag(ribbons.front(), ontoLid());
    if (Sprite* target = device.find(targetFrame(1)); idleAndSeen(target) && target->parent()->isIdle())
        return device.tap(target);
    for (const auto& stamp : device.findAll(stampFrame("?")))
        if (stamp->isIdle() && stamp->y() < 1400) return device.drag(stamp, Vec2{stamp->x(), 600});
}

const Player kPlayer("gift", play);

// Plays until the recipients stand still in the window.
void playToRecipients(Device& device) {
    kPlayer.playUntil(device, [&] {
        return idleAndSeen(device.find(targetFrame(4))) && device.find(targetFrame(4))->parent()->isIdle();
    });
}

using Gift = OnBothDisplays;
ON_BOTH_DISPLAYS(Gift);

TEST_P(Gift, ToysRibbonAndPhotoFriendAfterACancelledCamera) {
    Device device(GetParam());
    Camera& camera = device.host().service<Camera>();
    camera.script = {false, true};
    device.startStep(4, 2, StepKind::UnitGame);
    device.waitToHear(kPickABox);
    device.shot("1-boxes");
    device.tap(device.findAll(boxPart("?", kSmallBox))[1]);
    EXPECT_EQ(device.timesHeard(niceBoxClip("?")), 1);
    device.waitToHear(kBoardDown);
    device.wait(0.5);

    // A toy dropped on the board goes back; another lifted while it flies back leaves it on the board.
    std::vector<Sprite*> toys = onBoard(device, toyFrame("?"));
    ASSERT_EQ(toys.size(), 8u);
    Sprite* doll = toys[0];
    device.drag(doll, Vec2{doll->worldBounds().centre().x, 1300});
    EXPECT_EQ(device.timesHeard(kPull), 1);
    device.drag(toys[1], intoBox());
    device.wait(0.5);
    EXPECT_TRUE(Device::canSee(*doll));
    EXPECT_EQ(device.timesHeard(toyClip(2)), 1);
    device.shot("2-boxing");

    // A surprise toy is not named.
    device.drag(toys[6], intoBox());
    EXPECT_EQ(device.timesHeard(kSurprise), 1);
    device.drag(doll, intoBox());
    device.drag(toys[4], intoBox());
    EXPECT_EQ(device.timesHeard(toyClip("?")), 3);

    // The box is full: a fifth toy cannot be lifted, and the lid comes down in front of the board.
    device.wait(1);
    const std::vector<Sprite*> left = onBoard(device, toyFrame("?"));
    ASSERT_THAT(left, SizeIs(4));
    const int lifts = device.timesHeard(kClick);
    device.drag(left.front(), intoBox());
    EXPECT_EQ(device.timesHeard(kClick), lifts);
    EXPECT_TRUE(Device::canSee(*left.front()));
    device.waitToHear(kLidDown, 5);
    Sprite* board = device.find(kBoard);
    Sprite* box = device.find(fmt::format("*{}", boxPart("?", kBoxBody)));
    ASSERT_TRUE(board && box);
    EXPECT_EQ(board->parent(), box->parent());
    EXPECT_LT(board->z(), box->z()) << "the board stands behind the box";

    // A ribbon dropped away from the lid goes back.
    kPlayer.playUntil(device, [&] { return onBoard(device, ribbonFrame("?")).size() == 4; });
    const int clicks = device.timesHeard(kClick);
    device.drag(onBoard(device, ribbonFrame("?"))[2], Vec2{200, 200});
    EXPECT_EQ(device.timesHeard(kClick), clicks + 2);
    device.wait(0.5);
    EXPECT_EQ(onBoard(device, ribbonFrame("?")).size(), 4u);
    device.drag(onBoard(device, ribbonFrame("?"))[2], ontoLid());
    EXPECT_EQ(device.timesHeard(kPutDown), 1);

    // No photo yet: the friend opens the camera, which is cancelled; the choice stays open.
    playToRecipients(device);
    device.shot("3-recipients");
    device.tap(device.find(targetFrame(4)));
    EXPECT_EQ(device.host().calls("sendMSGOpenCamara").size(), 1u);
    device.tap(device.find(kCameraButton));
    EXPECT_EQ(device.host().calls("sendMSGOpenCamara").size(), 1u) << "the camera is awaited";
    device.wait(1.5);
    EXPECT_EQ(device.timesHeard(kFriend), 0);
    entry::openCamaraCallBack(1);  // no request is pending
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kFriend), 0);

    // The camera button asks again, and this time a photo comes.
    device.tap(device.find(kCameraButton));
    EXPECT_EQ(device.host().calls("sendMSGOpenCamara").size(), 2u);
    device.wait(1.5);
    EXPECT_EQ(device.timesHeard(kFriend), 1);
    EXPECT_EQ(userDefaults::integer(kPhotoKey), 1);
    entry::openCamaraCallBack(1);
    device.wait(3);
    EXPECT_EQ(device.timesHeard(kFriend), 1);
    EXPECT_EQ(device.timesHeard(kCardOn), 1);
    device.shot("4-stamps");

    // A stamp dropped high jumps back.
    device.waitUntil([&] { return idleAndSeen(device.find(stampFrame(4))); }, "the stamps");
    Sprite* stamp = device.find(stampFrame(2));
    const Vec2 home = stamp->position();
    device.drag(stamp, Vec2{stamp->x(), 1200});
    EXPECT_EQ(stamp->position(), home);
    EXPECT_EQ(device.timesHeard(kPutDown), 1);
    device.drag(stamp, Vec2{stamp->x(), 500});
    EXPECT_EQ(device.timesHeard(kPutDown), 2);
    device.waitToHear(kDoorbell);
    device.wait(3);
    device.shot("5-delivered");
    device.waitForReward(40);
    EXPECT_EQ(device.timesHeard(thanksClip("?")), 0);
    EXPECT_THAT(device.reports(), ElementsAre("4 2 3 0 0 0"));
}

TEST_P(Gift, AnAnimalGetsTheGiftAndTheCameraStaysShut) {
    Device device(GetParam());
    device.startStep(4, 2, StepKind::UnitGame);
    playToRecipients(device);
    Sprite* button = device.find(kCameraButton);
    ASSERT_TRUE(button);
    device.tap(device.find(targetFrame(1)));
    device.tap(button);
    device.wait(2);
    EXPECT_TRUE(device.host().calls("sendMSGOpenCamara").empty());
    kPlayer.playUntil(device, [&] { return device.timesHeard(kOpenBox) == 2; });
    const int words = device.timesHeard(wordClip("*"));
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard(toyClip("?")), 4);
    EXPECT_EQ(device.timesHeard(wordClip("*")) - words, 4) << "the four named toys are shown again";
    EXPECT_EQ(device.timesHeard(thanksClip(1)), 1);
    EXPECT_THAT(device.reports(), ElementsAre("4 2 3 0 0 0"));
}

// The four toys shown in the opened box at the end stand apart: the lower row covered the upper one's foot.
TEST(GiftLooks, TheToysInTheOpenedBoxCoverNoneOfEachOther) {
    Device device;
    device.open("gift");
    kPlayer.playToEnd(device);
    const auto toys = device.findAll(toyFrame("?"));
    ASSERT_EQ(toys.size(), 4u);
    for (size_t i = 0; i < toys.size(); ++i)
        for (size_t j = i + 1; j < toys.size(); ++j)
            EXPECT_FALSE(toys[i]->worldBounds().intersects(toys[j]->worldBounds())) << i << " and " << j;
}

// A stored photo is used without the camera; a stored flag whose photo has gone opens it.
TEST_P(Gift, AStoredPhotoIsUsedOnlyWhileItExists) {
    for (const bool photoLeft : {true, false}) {
        Device device(GetParam());
        userDefaults::setInteger(kPhotoKey, 1);
        if (photoLeft) Camera::writePhoto();
        device.startStep(4, 2, StepKind::UnitGame);
        playToRecipients(device);
        device.tap(device.find(targetFrame(4)));
        device.wait(0.5);
        EXPECT_EQ(device.host().calls("sendMSGOpenCamara").size(), photoLeft ? 0u : 1u) << photoLeft;
        device.wait(1.5);
        EXPECT_EQ(device.timesHeard(kFriend), 1) << photoLeft;
    }
}

}  // namespace
}  // namespace test
