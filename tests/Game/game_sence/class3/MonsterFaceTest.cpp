#include "Game/game_sence/class3/unit2/MonsterTags.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::qelMonster;

Sprite* tagged(Device& device, int low, int high) {
    for (const auto& each : device.all<Sprite>())
        if (each->tag() >= low && each->tag() <= high && Device::canSee(*each)) return each.get();
    return nullptr;
}

// On the shelf, seen or not.
Sprite* shelved(Device& device, int tag) {
    for (const auto& each : device.all<Sprite>())
        if (each->tag() == tag && each->isShown()) return each.get();
    return nullptr;
}

int countTagged(Device& device, int low, int high) {
    int found = 0;
    for (const auto& each : device.all<Sprite>())
        found += each->tag() >= low && each->tag() <= high && Device::canSee(*each);
    return found;
}

Vec2 faceSpot() {
    return windowSize().at(1037.0f / 2048, 1070.0f / 1536);
}

// A sentence picture, hidden or not, holds the shelf and the camera.
bool presenting(Device& device) {
    return std::ranges::any_of(device.all<Sprite>(), [](const auto& each) {
        return each->tag() < 0 && each->tag() >= -60 && each->tag() % 10 == 0;
    });
}

// Where each kind of part is let go on the head, from the face spot.
constexpr Vec2 kDropOffsets[] = {{}, {}, {0, 240}, {0, 80}, {0, -60}, {0, -200}, {0, 0}};

// Swipes the shelf between its rows until the shelf item comes into the middle of the window.
void bringIntoView(Device& device, const Sprite& item) {
    const float by = std::clamp(windowSize().width / 2 - item.x(), -700.0f, 700.0f);
    const Vec2 from{windowSize().width / 2, 266};
    device.drag(from, from + Vec2{by, 0}, 0.5);
}

// Drags a variant of a kind onto the head, or brings it into view. True when it was dragged.
bool place(Device& device, int kind, int variant = 0) {
    Sprite* item = shelved(device, 10 * kind + variant);
    if (!item) return false;
    if (item->x() < 150 || item->x() > windowSize().width - 150) {
        bringIntoView(device, *item);
        return false;
    }
    device.drag(item, faceSpot() + kDropOffsets[kind], 0.4);
    return true;
}

void placeNow(Device& device, int kind, int variant) {
    for (int tries = 0; tries < 8; ++tries)
        if (place(device, kind, variant)) return;
    FAIL() << "kind " << kind << " is not on the shelf";
}

// Puts back whatever is missing first: a camera that came out stays when a part is taken off, and takes the
// photo only once every kind is on the head again.
void play(Device& device) {
    if (presenting(device)) return;
    if (!tagged(device, 115, 118)) {
        place(device, 1);
        return;
    }
    for (int kind = 2; kind <= 6; ++kind)
        if (!tagged(device, 600 + 10 * kind, 609 + 10 * kind)) {
            place(device, kind);
            return;
        }
    if (Sprite* camera = device.find(kCamera); camera && camera->scale() >= 2) device.tap(camera);
}

const Player kPlayer("monster-face", play);

void waitQuiet(Device& device) {
    device.waitUntil([&] { return !presenting(device); }, "the presentation to end");
    device.wait(0.5);
}

using MonsterFace = OnBothDisplays;
ON_BOTH_DISPLAYS(MonsterFace);

TEST_P(MonsterFace, AFaceIsBuiltTakenApartAndPhotographed) {
    Device device(GetParam());
    device.startStep(3, 2, StepKind::UnitGame);
    ASSERT_EQ(device.timesHeard(kHello), 1);

    // Nothing is taken in the first second, and the shelf does not move.
    device.wait(0.2);
    device.drag(Vec2{400, 266}, Vec2{-200, 266}, 0.3);
    device.wait(1.5);
    Sprite* head = tagged(device, 10, 10);
    ASSERT_TRUE(head);
    EXPECT_EQ(device.timesHeard(kPick), 0);
    // Where the slide left it: its column's middle spreads with the window, its place in the drawer does not.
    EXPECT_NEAR(head->x(), windowSize().width * 369 / 2048 - 129, 2);
    device.shot("1-start");

    // The parts stay on the shelf until a head is placed.
    device.drag(tagged(device, 20, 20), faceSpot(), 0.4);
    EXPECT_EQ(device.timesHeard(kPick), 0);

    // A head let go beside the spot goes back.
    device.drag(head, faceSpot() + Vec2{300, 0}, 0.4);
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kPick), 1);
    EXPECT_EQ(device.timesHeard(kLand), 0);
    EXPECT_FALSE(tagged(device, 110, 118));

    device.drag(head, faceSpot(), 0.4);
    device.wait(0.3);
    EXPECT_EQ(device.timesHeard(kLand), 1);
    EXPECT_EQ(device.timesHeard(kPresentations[Head - 1].atOnce), 1);
    ASSERT_TRUE(tagged(device, 115, 115));
    EXPECT_EQ(tagged(device, 115, 115)->position(), faceSpot());
    device.wait(1.5);
    EXPECT_EQ(device.timesHeard(kHeadClips[0]), 1);
    device.wait(1.2);
    EXPECT_EQ(device.timesHeard("l3u2_head_2.mp3"), 1);
    waitQuiet(device);

    // Four kinds: no camera.
    kPlayer.playUntil(device, [&] { return tagged(device, 650, 659) && !presenting(device); });
    device.wait(1);
    device.shot("2-four-kinds");
    EXPECT_EQ(device.timesHeard(kCameraOut), 0);
    EXPECT_EQ(device.timesHeard(kMouthWord), 1);
    for (const char* word : {"eyebrows", "eyes", "nose", "mouth"})
        EXPECT_EQ(device.timesHeard(fmt::format("l3u2_{}_2.mp3", word)), 1) << word;

    // The nose let go on a clear corner of the head's box comes off.
    Sprite* placedHead = tagged(device, 115, 115);
    Sprite* nose = tagged(device, 640, 649);
    ASSERT_TRUE(nose);
    const Rect box = placedHead->bounds();
    device.drag(nose, box.origin() + Vec2{15, 15}, 0.4);
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kWoo), 1);
    EXPECT_FALSE(tagged(device, 640, 649));

    // The ears come fifth, with the nose missing: still no camera.
    placeNow(device, 6, 0);
    waitQuiet(device);
    EXPECT_EQ(countTagged(device, 660, 669) + countTagged(device, 760, 769), 2);
    EXPECT_EQ(device.timesHeard(kPresentations[Ears - 1].afterwards), 1);
    EXPECT_EQ(device.timesHeard(kCameraOut), 0);

    // The nose put back is the last kind missing, and the camera comes.
    kPlayer.playUntil(device, [&] { return tagged(device, 640, 649) != nullptr; });
    EXPECT_EQ(device.timesHeard(kKinds[Nose - 1].repeatClip), 1);
    EXPECT_EQ(device.timesHeard(kPresentations[Nose - 1].atOnce), 1);
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kCameraOut), 1);
    Sprite* camera = device.find(kCamera);
    ASSERT_TRUE(camera);
    EXPECT_GE(camera->scale(), 2);
    device.shot("3-camera");
    // The photo is cut to the lens, which holds the whole face: it cut off the head's top and the eyebrows.
    const auto lens = Sprite::fromFile(kFiles.picture(kLens));
    lens->setPosition(windowSize().at(0.5f, 0.6f));
    const Rect photo = lens->bounds();
    for (const auto& part : device.all<Sprite>()) {
        if (!Device::canSee(*part) || !(between(part->tag(), 115, 118) || isPlaced(part->tag()))) continue;
        const Rect box = part->bounds();
        EXPECT_TRUE(photo.contains(box.origin()) && photo.contains({box.right(), box.top()}))
            << "tag " << part->tag() << " on " << GetParam().name;
    }

    device.tap(camera);
    const double tapped = device.now();
    device.wait(1.2);
    EXPECT_EQ(device.timesHeard(kShutter), 1);
    EXPECT_EQ(device.findAll(kPhotoFrame).size(), 1u);
    device.shot("4-photo");
    // Touches do nothing now.
    device.drag(tagged(device, 630, 639), Vec2{10, 10}, 0.3);
    EXPECT_EQ(device.timesHeard(kWoo), 1);
    device.waitForReward();
    EXPECT_NEAR(device.now() - tapped, 7.1, 0.2);
    EXPECT_THAT(device.reports(), ElementsAre("3 2 3 0 0 0"));
}

TEST(MonsterFaceParts, PartsAndHeadsAreReplacedAndEarsComeOffTogether) {
    Device device;
    device.startStep(3, 2, StepKind::UnitGame);
    device.wait(1.5);
    device.drag(tagged(device, 10, 10), faceSpot(), 0.4);
    waitQuiet(device);
    placeNow(device, 3, 0);
    // While the eyes are named, the shelf gives nothing.
    const int clicks = device.timesHeard(kPick);
    ASSERT_TRUE(presenting(device));
    device.drag(shelved(device, 32), faceSpot(), 0.4);
    EXPECT_EQ(device.timesHeard(kPick), clicks);
    waitQuiet(device);
    ASSERT_EQ(countTagged(device, 630, 630) + countTagged(device, 730, 730), 2);

    // A second pair of eyes takes the first one's place, without the eyes' presentation.
    placeNow(device, 3, 1);
    EXPECT_FALSE(presenting(device));
    EXPECT_EQ(device.timesHeard(kKinds[Eyes - 1].repeatClip), 1);
    EXPECT_EQ(device.timesHeard(kPresentations[Eyes - 1].atOnce), 1);
    device.wait(0.5);
    EXPECT_EQ(countTagged(device, 630, 639) + countTagged(device, 730, 739), 2);
    EXPECT_TRUE(tagged(device, 631, 631));
    EXPECT_FALSE(tagged(device, 630, 630));

    // A second head: the first goes, the eyes stay, and the new head is named at once.
    placeNow(device, 1, 1);
    EXPECT_EQ(device.timesHeard(kHeadClips[1]), 1);
    EXPECT_EQ(device.timesHeard(kPresentations[Head - 1].atOnce), 1);
    EXPECT_FALSE(presenting(device));
    device.wait(0.5);
    EXPECT_FALSE(tagged(device, 115, 115));
    EXPECT_TRUE(tagged(device, 116, 116));
    EXPECT_TRUE(tagged(device, 631, 631));

    // Ears dragged so that one of them leaves the head come off together.
    kPlayer.playUntil(device, [&] { return tagged(device, 660, 669) != nullptr; });
    waitQuiet(device);
    Sprite* ear = tagged(device, 660, 669);
    device.drag(ear, ear->position() + Vec2{300, 0}, 0.4);
    device.wait(0.5);
    EXPECT_EQ(countTagged(device, 660, 669) + countTagged(device, 760, 769), 0);
    EXPECT_EQ(device.timesHeard(kWoo), 1);
}

// Every shelf item lies inside one of the boards, however far the columns spread on a wide window.
bool everyItemInItsDrawer(Device& device) {
    std::vector<Rect> boards;
    for (const auto& each : device.all<Sprite>())
        if (each->shows(kBackBoard)) boards.push_back(each->bounds());
    bool inside = true;
    for (int tag = 10; tag <= 63; tag += tag % 10 == 3 ? 7 : 1) {
        const Rect item = shelved(device, tag)->bounds();
        const bool inOne = std::ranges::any_of(boards, [&](const Rect& board) {
            return board.contains(item.origin()) && board.contains({item.right(), item.top()});
        });
        if (!inOne) ADD_FAILURE() << "item " << tag << " at " << item.centre().x;
        inside = inside && inOne;
    }
    return inside;
}

TEST(MonsterFaceParts, EveryPartLiesInItsDrawerOnEveryWindow) {
    for (const Display& window : kWindows) {
        SCOPED_TRACE(window.name);
        Device device(window);
        device.startStep(3, 2, StepKind::UnitGame);
        device.wait(1.5);
        EXPECT_TRUE(everyItemInItsDrawer(device)) << "after the opening slide";
        const Vec2 from{windowSize().width / 2, 266};
        device.drag(from, from - Vec2{700, 0}, 0.5);
        device.wait(1);
        EXPECT_TRUE(everyItemInItsDrawer(device)) << "after a swipe";
    }
}

}  // namespace
}  // namespace test
