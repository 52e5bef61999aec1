/*
 * Plays the amusement park game through a test Device and checks what is seen, heard and scored.
 * The helpers work out the current question from the sound log: the last word clip heard gives the
 * word, the word gives a picture name, and the picture singles out the right box. A test therefore
 * waits in waitForQuestion before it asks for a box, then taps a right or wrong one. kPlayer
 * repeats right taps for the long runs. The suite for both displays enters and leaves through the
 * wheel, while the rules tests open the game directly.
 */
#include "Game/park/kursaal/VXQDKursaalLayer.h"
#include "entry/Entries.h"
#include "support/ParkScreens.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::kursaal;

VXQDKursaalLayer* game(Device& device) {
    return device.first<VXQDKursaalLayer>();
}

// The empty string is static because it is returned by reference and must outlive the call. It
// stands for a box without a visible picture, which box() passes over.
const std::string& pictureOf(const Sprite& box) {
    static const std::string none;
    const auto* picture = box.child<Sprite>(VXQDKursaalLayer::kPictureTag);
    return picture && picture->isVisible() ? picture->frameName() : none;
}

// The word that was named last, as a child hears it.
std::string namedWord(Device& device) {
    const VXQDKursaalLayer* layer = game(device);
    if (!layer) return {};
    // Newest first, skipping sounds that are no word's clip, so a bow or a cheer after the prompt
    // does not hide the word. The result is empty if no word has been said yet.
    for (auto sound = device.sounds().rbegin(); sound != device.sounds().rend(); ++sound) {
        for (const std::string& word : layer->words()) {
            if (*sound == layer->clipOf(word)) return word;
        }
    }
    return {};
}

std::string namedPicture(Device& device) {
    const std::string word = namedWord(device);
    // An empty word also covers the case without a layer, so game(device) is dereferenced only
    // when there is one.
    return word.empty() ? word : game(device)->getObjImgBy(word);
}

bool isAsking(Device& device) {
    const VXQDKursaalLayer* layer = game(device);
    return layer && layer->isTouchEnabled() && !device.findAll(kBox).empty();
}

void waitForQuestion(Device& device) {
    device.waitUntil([&] { return isAsking(device); }, "the boxes' question");
}

// A box that shows the named picture, or one that does not.
Sprite* box(Device& device, bool right) {
    const std::string named = namedPicture(device);
    for (const Ref<Sprite>& each : device.findAll(kBox)) {
        // Both comparisons must agree: with right set, the picture has to equal the named one;
        // without it, it has to differ. Before any word is heard the name is empty, so no box
        // counts as right.
        if (!pictureOf(*each).empty() && (pictureOf(*each) == named) == right) return each;
    }
    return nullptr;
}

const Player kPlayer("amusement-park", [](Device& device) {
    if (isAsking(device)) {
        // box() can still return null here, for instance when the right box has no visible
        // picture, and then this step does nothing.
        if (Sprite* right = box(device, true)) device.tap(right);
    }
});

using AmusementPark = OnBothDisplays;
ON_BOTH_DISPLAYS(AmusementPark);

// The wheel, on screen and taking touches with its front card's legs out.
selectLayer* settledWheel() {
    // Null while the wheel is missing or still moving, so the same call serves as the condition of
    // a wait and as the way to the front card.
    selectLayer* wheel = selectLayer::live();
    return wheel && wheel->isTouchAllowed() && wheel->areLegsOut() ? wheel : nullptr;
}

void tapFrontCard(Device& device) {
    device.waitUntil([] { return settledWheel(); }, "the wheel to take touches");
    device.tap(settledWheel()->frontCard()->face());
}

// From the park's start: the wheel is turned to the amusement park's card, which is downloaded and opened.
void openFromTheWheel(Device& device) {
    entry::startParkGame();
    // The bound keeps a wheel that never brings card 6 to the front from being turned for ever.
    for (int turns = 0; turns < 8; ++turns) {
        device.waitUntil([] { return settledWheel(); }, "the wheel to take touches");
        if (settledWheel()->frontCard()->gameNumber() == 6) break;
        const Vec2 from = Spot(settledWheel()->frontCard()->face());
        const Size window = windowSize();
        // A quarter of the window along the wheel's own axis: down on a phone, sideways otherwise.
        // A window 1024 wide gives a drag of 256.
        device.drag(from, from + (settledWheel()->isPhone() ? Vec2{0, window.height / 4}
                                                            : Vec2{window.width / 4, 0}));
    }
    // The first tap leads to the download. The card needs a second tap once isDownloaded() holds,
    // and only then is the game's layer waited for.
    tapFrontCard(device);
    device.waitUntil([] { return selectLayer::live()->frontCard()->isDownloaded(); }, "the download");
    tapFrontCard(device);
    device.waitUntil([&] { return game(device) != nullptr; }, "the amusement park");
}

TEST_P(AmusementPark, TenQuestionsWithOneWrongBoxEndOnThreeStars) {
    Device device(GetParam());
    openFromTheWheel(device);
    // Counted after the game has opened, so the calls made by the wheel and the download stay out
    // of the check at the end.
    const size_t callsBefore = device.host().allCalls().size();
    device.wait(2);
    device.shot("0-start");
    waitForQuestion(device);
    EXPECT_EQ(device.findAll(kBox).size(), 3);
    EXPECT_EQ(device.findAll(hornFrame(1)).size(), 3);
    device.wait(0.6);
    device.shot("1-question");

    device.tap(box(device, false));
    device.wait(1);
    device.shot("2-head-shake");
    EXPECT_EQ(device.findAll(hornFrame(4)).size(), 1) << "the wrong box's horn pops";
    device.wait(0.9);
    device.shot("3-wrong");
    EXPECT_TRUE(device.find("pub_Bubble.png")) << "the word is shown after a wrong box";
    EXPECT_EQ(device.findAll(kBox).size(), 2);

    kPlayer.playUntil(device, [&] { return device.find("*_word.png"); });
    device.wait(1);
    device.shot("4-caught");
    waitForQuestion(device);
    EXPECT_EQ(device.findAll(hornFrame(1)).size(), 3) << "the horns that popped have closed again";
    kPlayer.playToEnd(device);
    device.wait(4);
    device.shot("5-reward");

    EXPECT_EQ(starsShown(device), 3);
    // The question with the wrong box counts as progress but not as score: 9 of 10, which still
    // earns three stars.
    EXPECT_EQ(game(device)->score, 9);
    EXPECT_EQ(game(device)->progressCount, 10);
    // One bow for each judged tap: ten right boxes and one wrong one.
    EXPECT_EQ(device.timesHeard(kBow), 11);
    EXPECT_THAT(device.reports(), IsEmpty());
    device.tapReward();
    // A subset also passes if none of the three was called; a call to any other method fails.
    EXPECT_THAT(device.host().methodsSince(callsBefore),
                IsSubsetOf({"isPad", "sendMSG_checkParkRes", "sendMSG_isExitMathRes"}))
        << "nothing is reported to the host";
    ASSERT_TRUE(selectLayer::live()) << "the reward's tap leads back to the wheel";
    device.waitUntil([] { return settledWheel(); }, "the wheel");
    EXPECT_EQ(settledWheel()->frontCard()->gameNumber(), 6);
    device.shot("6-wheel");
}

TEST(AmusementParkRules, TheGrassAndTheFenceReachBothSidesOfEveryWindow) {
    for (const Display& window : kWindows) {
        Device device(reduced(window, 4));
        device.open("amusement-park");
        device.wait(1);
        for (const char* ground : {kGrass, kFence}) {
            const Sprite* sprite = device.find(ground);
            // An assertion that stops the test, because the next check dereferences the sprite.
            ASSERT_NE(sprite, nullptr) << ground;
            EXPECT_TRUE(Device::spansTheWidth(*sprite)) << ground << " on " << window.name;
        }
    }
}

TEST(AmusementParkRules, TheShortGameHasSixQuestions) {
    Device device;
    // Set before the game opens. One wrong box then gives 6 + 1 = 7 bows and 5 points.
    userDefaults::setInteger("nanducishu", 0);
    device.open("amusement-park");
    waitForQuestion(device);
    device.tap(box(device, false));
    kPlayer.playToEnd(device);
    device.wait(4);
    EXPECT_EQ(device.timesHeard(kBow), 7);
    EXPECT_EQ(game(device)->progressCount, 6);
    EXPECT_EQ(starsShown(device), 2) << "5 of 6";
    EXPECT_THAT(device.reports(), IsEmpty());
}

TEST(AmusementParkRules, ThePromptSaysTheWordTwiceAndShowsItInABubbleIfSoSet) {
    for (int setting : {1, 0}) {
        Device device;
        userDefaults::setInteger("nandutishi", setting);
        device.open("amusement-park");
        waitForQuestion(device);
        // The clip is looked up for each pass, as the word asked may differ between the two games.
        EXPECT_EQ(device.timesHeard(game(device)->clipOf(namedWord(device))), 2) << setting;
        EXPECT_EQ(device.find("pub_Bubble.png") != nullptr, setting == 0) << setting;
    }
}

// The word comes again every 5.5 s until a wrong box; then only the speaker brings it back, and its
// repetition with it.
TEST(AmusementParkRules, ThePromptRepeatsUntilAWrongBoxAndComesBackWithTheSpeaker) {
    Device device;
    device.open("amusement-park");
    waitForQuestion(device);
    const std::string clip = game(device)->clipOf(namedWord(device));
    const double asked = device.now();
    device.tap(device.find("h12_niou0002.png"));
    EXPECT_EQ(device.timesHeard(clip), 2) << "the speaker waits while the word is being said";
    device.waitToHear(clip);
    EXPECT_NEAR(device.now() - asked, 5.5, 0.05);
    device.waitToHear(clip);
    EXPECT_NEAR(device.now() - asked, 11, 0.05);
    // Each prompt counts twice: 2 with the question, 2 at 5.5 s and 2 at 11 s.
    EXPECT_EQ(device.timesHeard(clip), 6);

    device.tap(box(device, false));
    // Three periods of 5.5 s end after 16.5 s, so a repetition still running would be heard within
    // this wait.
    device.wait(20);
    EXPECT_EQ(device.timesHeard(clip), 7) << "only the bubble after the wrong box says it";
    ASSERT_TRUE(isAsking(device));

    device.tap(device.find("h12_niou0002.png"));
    // The speaker's prompt is a full one again: 7 + 2 = 9.
    EXPECT_EQ(device.timesHeard(clip), 9);
    const double spoken = device.now();
    device.waitToHear(clip);
    EXPECT_NEAR(device.now() - spoken, 5.5, 0.05);
}

// Which way the monkey catches a right box: how the boat stands a second later, where the box flies, and
// when he cheers.
struct Ending {
    // Also the key by which the test recognises the ending. It is compared exactly, so the boat
    // must be at rest when it is read.
    float rotation;
    // In the layout's coordinates; the test passes it through oldGetFitPosition before comparing
    // it with the box.
    Vec2 flight;
    const char* cheer;
    // Seconds from the tap on the box.
    double cheersAfter;
};
constexpr Ending kEndings[] = {{-30, {404, 1038}, "h18yes2.mp3", 2},
                               {-15, {1033, 1100}, "h18yes.mp3", 1.5},
                               {0, {1643, 1038}, "h18yes2.mp3", 2.05}};

TEST(AmusementParkRules, TheMonkeyCatchesARightBoxInThreeWays) {
    Device device(kWideTablet);
    device.open("amusement-park");
    std::set<int> seen;
    for (int question = 1; question <= 10; ++question) {
        waitForQuestion(device);
        // Held by a Ref because the box is still examined after the monkey has caught it.
        const Ref<Sprite> right = box(device, true);
        device.tap(right);
        const double tapped = device.now();
        device.wait(1.05);
        const float rotation = device.find("h18car.png")->rotation();
        const auto ending = std::ranges::find(kEndings, rotation, &Ending::rotation);
        ASSERT_NE(ending, std::end(kEndings)) << rotation;
        // Index of the ending, 0 to 2; insert reports whether it is new, so each way is
        // photographed once.
        const bool first = seen.insert(int(ending - kEndings)).second;
        // Two endings share a clip and earlier questions may have played it, so a new cheer shows
        // only as a rise in this count. It is read about 1.05 s after the tap, before the earliest
        // cheer at 1.5 s.
        const int cheers = device.timesHeard(ending->cheer);
        device.wait(0.25);
        if (first) device.shot(fmt::format("catch-{}", ending - kEndings));
        while (device.timesHeard(ending->cheer) == cheers && device.now() - tapped < 3) device.step();
        EXPECT_NEAR(device.now() - tapped, ending->cheersAfter, 0.05) << ending->cheer;
        EXPECT_FALSE(right->isVisible());
        EXPECT_LT(distance(right->position(), oldGetFitPosition(ending->flight, Pin::Auto)), 1);
        device.wait(0.3);
        if (first) device.shot(fmt::format("cheer-{}", ending - kEndings));
    }
    // Relies on all three ways turning up within the ten questions.
    EXPECT_EQ(seen.size(), 3);
    device.waitForReward();
}

// On a window so narrow that the boxes overlap, a touch on all three judges only the first.
TEST(AmusementParkRules, OverlappingBoxesAreJudgedOnce) {
    Device device({"Narrow", 300, 768, true});
    device.open("amusement-park");
    waitForQuestion(device);
    const auto boxes = device.all<Sprite>();
    const Vec2 between{300, 350};
    int under = 0;
    for (const Ref<Sprite>& each : boxes) under += each->shows(kBox) && each->bounds().contains(between);
    // Makes sure the spot lies inside all three boxes; otherwise the tap would prove nothing about
    // overlap.
    ASSERT_EQ(under, 3);
    device.tap(between);
    device.wait(3);
    EXPECT_EQ(device.timesHeard(kBow), 1);
    // The first box may be the right or the wrong one, so the two verdicts are added up: exactly
    // one may sound. For the same reason progress may be 0 or 1.
    EXPECT_EQ(device.timesHeard("h18no.mp3") + device.timesHeard("h18yes*.mp3"), 1);
    EXPECT_LE(game(device)->progressCount, 1);
    EXPECT_EQ(device.findAll(hornFrame(4)).size(), 1);
}

}  // namespace
}  // namespace test
