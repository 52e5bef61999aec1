/*
 * Plays the sign-tapping listening game on a test device and checks its stages, timers, sound
 * button and layout. The helpers collect the signs that are up, match the file name each one
 * carries against the word said last, and tap its board. kPlayer answers a question this way, and
 * playUntilRight stops play at a given number of right answers, counted by the sound kBroken. A
 * test that taps a sign by hand first waits for touch to open, because sign() gives null when no
 * matching sign is up.
 */
#include <ranges>
#include "Game/templateGame/daBa/VXM_QelDaBa.h"

#include "support/Heard.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::daBa;

struct Unit {
    int level;
    int unit;
};

VXM_QelDaBa* game(Device& device) {
    return device.first<VXM_QelDaBa>();
}

// The null check lets this be polled before the game is on the screen.
bool isOpen(Device& device) {
    return game(device) && game(device)->isTouchEnabled();
}

// Hidden signs are left out, so the size of the result is the number of choices the child sees.
std::vector<Ref<Sprite>> signs(Device& device) {
    std::vector<Ref<Sprite>> found;
    for (const auto& sprite : device.all<Sprite>())
        if (sprite->shows(kSign) && sprite->isVisible()) found.push_back(sprite);
    return found;
}

// What a sign carries: a picture or a written word.
std::string contentOf(const Sprite& sign) {
    // The pole is a sprite among the children too, so it has to be passed over before the first
    // sprite left can be taken as the content.
    for (const auto& child : sign.children()) {
        const auto* picture = child->as<Sprite>();
        if (picture && !picture->shows(kPole)) return picture->frameName();
    }
    // An empty name equals neither form that carries() compares, so a sign without content counts
    // as a wrong one.
    return "";
}

// Whole names are compared: for a word w both "w.png" and "w_word.png" match, which serves the
// picture and the written stages alike, while a longer word that merely contains w does not.
bool carries(const Sprite& sign, const std::string& word) {
    const std::string content = contentOf(sign);
    return content == word + ".png" || content == word + "_word.png";
}

// A sign that carries the word said last, or one that does not.
Sprite* sign(Device& device, bool right) {
    const std::string word = askedWord(device);
    for (const auto& candidate : signs(device))
        if (carries(*candidate, word) == right) return candidate;
    // kPlayer takes null as nothing to do in this turn.
    return nullptr;
}

// The middle of its board.
Vec2 boardOf(const Sprite* sign) {
    // EXPECT_TRUE records a failure but does not stop the test, so a null sign must still be kept
    // from being dereferenced below. The y axis points up: 0.75 of the height is the middle of the
    // upper half, where the board is.
    EXPECT_TRUE(sign);
    return sign ? sign->toWorld(sign->size().at(0.5f, 0.75f)) : Vec2{};
}

const Player kPlayer("tap-the-sign", [](Device& device) {
    Sprite* right = isOpen(device) ? sign(device, true) : nullptr;
    if (right) device.tap(boardOf(right));
});

int rightAnswers(Device& device) {
    return device.timesHeard(kBroken);
}

// The count has to be met exactly, so a number already passed would never be reached. Play stops
// right after the last tap, while the signs are still changing, so callers wait for touch before
// they look at the signs.
void playUntilRight(Device& device, int answers) {
    kPlayer.playUntil(device, [&] { return rightAnswers(device) == answers; });
}

void waitUntilOpen(Device& device) {
    device.waitUntil([&] { return isOpen(device); }, "the signs to open");
}

using Shown = std::tuple<Display, Unit>;
class TapTheSign : public TestWithParam<Shown> {};

// Level 1, unit 5 gives a name that ends in L1U5. GoogleTest needs these names to be unique and
// made of letters and digits, so a display's name may hold no space.
std::string nameOf(const TestParamInfo<Shown>& info) {
    const auto& [display, unit] = info.param;
    return fmt::format("{}L{}U{}", display.name, unit.level, unit.unit);
}

// Levels 1-2 show pictures throughout and five signs at the end; the upper levels written words and four.
INSTANTIATE_TEST_SUITE_P(, TapTheSign, Combine(Values(kTablet, kPhone), Values(Unit{1, 5}, Unit{3, 3})),
                         nameOf);

// A stage is four right answers long, so the later stages are looked at after 4 and 8 answers and
// the game ends at 12. The wrong tap made at the start does not count towards them.
TEST_P(TapTheSign, TwelveRightSignsInThreeStagesEndInOneReport) {
    const auto& [display, unit] = GetParam();
    Device device(display);
    device.startStep(unit.level, unit.unit, StepKind::Listening);
    waitUntilOpen(device);
    device.shot("0-asking");
    ASSERT_EQ(signs(device).size(), 3);
    for (const auto& each : signs(device)) EXPECT_EQ(each->y(), windowSize().height / 2) << "the back row";

    // A wrong sign sinks, and the word is said again 1.5 s later.
    Sprite* wrong = sign(device, false);
    // The height and the number of words said are noted before the tap, because both are compared
    // with what the tap changes.
    const float risen = wrong->y();
    const int said = device.timesHeard("*_1.mp3");
    device.tap(boardOf(wrong));
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    device.wait(0.3);
    device.shot("1-wrong");
    EXPECT_TRUE(device.find(fmt::format("*{}", kCross)));
    // Together with the 0.3 s above this makes 1.6 s, just past the 1.5 s after which the word is
    // repeated.
    device.wait(1.3);
    EXPECT_EQ(device.timesHeard("*_1.mp3"), said + 1);
    EXPECT_EQ(wrong->y(), risen - wrong->height());
    EXPECT_EQ(rightAnswers(device), 0);
    device.shot("1-sunk");

    playUntilRight(device, 4);
    waitUntilOpen(device);
    device.shot("2-anywhere");
    // Comparing with a flag checks both ways round: a picture on level 3 fails, and so does a
    // written word on level 1.
    const bool written = unit.level >= 3;
    for (const auto& each : signs(device))
        EXPECT_EQ(contentOf(*each).ends_with("_word.png"), written) << contentOf(*each);

    playUntilRight(device, 8);
    waitUntilOpen(device);
    device.shot("3-more");
    EXPECT_EQ(signs(device).size(), unit.level <= 2 ? 5 : 4);

    kPlayer.playToEnd(device);
    device.wait(3);
    device.shot("4-reward");
    EXPECT_EQ(rightAnswers(device), 12);
    // ElementsAre with one element also fails on a second report.
    EXPECT_THAT(device.reports(), ElementsAre(fmt::format("{} {} 5 0 0 0", unit.level, unit.unit)));
}

// Twelve idle seconds in the first stage move nothing, though they are longer than the
// eight-second timer. Four right answers then lead to the second stage, where the same idling
// sends the signs down.
TEST(TapTheSignRules, OnlyTheLaterStagesMoveUnansweredSignsAfterEightSeconds) {
    Device device;
    device.startStep(1, 5, StepKind::Listening);
    waitUntilOpen(device);
    device.wait(12);
    EXPECT_EQ(device.timesHeard(kDown), 0);

    playUntilRight(device, 4);
    device.waitToHear(kUp);
    // The signs need half a second after kUp to stand, so the idle time counts from then: eight
    // seconds to the tick and one of pause make the 9 expected below.
    const double risen = device.now() + 0.5;
    const int downs = device.timesHeard(kDown);
    const int said = device.timesHeard("*_1.mp3");
    device.waitToHear(kDown);
    EXPECT_NEAR(device.now() - risen, 9, 0.05) << "the tick, then a second's pause";
    EXPECT_FALSE(isOpen(device));
    device.wait(1.6);
    EXPECT_EQ(device.timesHeard("*_1.mp3"), said + 2) << "announced, and again from the new places";
    EXPECT_TRUE(isOpen(device));
    EXPECT_EQ(device.timesHeard(kDown), downs + 1);
    playUntilRight(device, 5);
}

// The timer's tick falls inside a wrong tap's chain, and the child answers between the two. Unguarded, the
// tick's chain went on to sink and raise the signs and to open touch early on the next question.
TEST(TapTheSignRules, ARightTapEndsAWrongTapsAndATimersChains) {
    Device device;
    device.startStep(2, 1, StepKind::Listening);
    playUntilRight(device, 4);
    device.waitToHear(kUp);
    waitUntilOpen(device);
    // The tick is due at 8 s, so a tap at 5.8 s leaves 2.2 s for the wrong tap's chain to run
    // first.
    device.wait(5.3);  // 5.8 s after the timer began
    const int downs = device.timesHeard(kDown);
    device.tap(boardOf(sign(device, false)));
    device.waitUntil([&] { return isOpen(device); }, "the wrong tap's chain to end", 3);
    device.wait(0.1);  // the tick has come, and its signs have not sunk yet
    // The one sound so far belongs to the wrong sign. A second would mean that the tick's signs
    // had sunk already and the right tap came too late to test anything, so the test stops here.
    ASSERT_EQ(device.timesHeard(kDown), downs + 1);
    device.tap(boardOf(sign(device, true)));
    EXPECT_EQ(rightAnswers(device), 5);
    device.waitToHear(kUp);
    EXPECT_EQ(device.timesHeard(kDown), downs + 2) << "only the wrong signs sank";
    // Half a second into the rise touch must still be closed; a chain left over from the last
    // question would have opened it.
    device.wait(0.5);
    EXPECT_FALSE(isOpen(device));
    kPlayer.playToEnd(device);
    device.wait(3);
    EXPECT_EQ(rightAnswers(device), 12);
    EXPECT_EQ(device.reports().size(), 1);
}

TEST(TapTheSignRules, TheSoundButtonRepeatsOnlyWhileTheSignsAreOpen) {
    Device device;
    device.startStep(1, 5, StepKind::Listening);
    waitUntilOpen(device);
    Sprite* speaker = device.find(fmt::format("*{}", kSoundIcon));
    const int said = device.timesHeard("*_1.mp3");
    device.tap(speaker);
    // This tap follows the first at once and must stay silent; the one after the pause speaks
    // again.
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard("*_1.mp3"), said + 1) << "not again within half a second";
    device.wait(0.5);
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard("*_1.mp3"), said + 2);
    // Waiting 0.6 s puts the last tap on the speaker beyond the half-second lock, so its silence
    // can come only from the closed touch. The check follows at once, before the wrong tap's own
    // repeat of the word at 1.5 s.
    device.wait(0.6);
    device.tap(boardOf(sign(device, false)));
    device.tap(speaker);
    EXPECT_EQ(device.timesHeard("*_1.mp3"), said + 2) << "closed after a tap on a sign";
}

// The boards, the upper halves of the signs, stand whole in the window and clear of the sound button, and the
// meadow and its three hedges reach both sides.
TEST(TapTheSignRules, OnEveryWindowTheBoardsStayUnderTheSoundButtonAndTheHedgesReachBothSides) {
    for (const Display& window : kWindows) {
        Device device(reduced(window, 4));
        device.startStep(1, 5, StepKind::Listening);
        waitUntilOpen(device);
        const Rect button = device.find(fmt::format("*{}", kSoundButton))->worldBounds();
        for (const auto& each : signs(device)) {
            const Rect sign = each->worldBounds();
            // The origin of a Rect is its lower left corner, so the board starts at the height of
            // the sign's centre and takes half its height.
            const Rect board{sign.x, sign.centre().y, sign.width, sign.height / 2};
            EXPECT_FALSE(board.intersects(button)) << window.name << ": " << contentOf(*each);
            EXPECT_TRUE(board.x >= 0 && board.right() <= windowSize().width)
                << window.name << ": " << contentOf(*each);
        }
        for (const char* scenery : {kMeadow, kHedges[0], kHedges[1], kHedges[2]})
            EXPECT_TRUE(Device::spansTheWidth(*device.find(scenery))) << window.name << ": " << scenery;
    }
}

TEST(TapTheSignRules, AUnitOfTwoWordsShowsOneWrongSign) {
    Device device;
    // Erasing the last key until two are left keeps the unit's first two words.
    device.editPropertyList("l1_unit5Info.plist", [](Value& dictionary) {
        while (dictionary.size() > 2) dictionary.erase(std::string(dictionary.keys().back()));
    });
    device.startStep(1, 5, StepKind::Listening);
    // Nine answers lie in the third stage, which shows five signs on this level when the unit has
    // words enough.
    playUntilRight(device, 9);
    waitUntilOpen(device);
    EXPECT_EQ(signs(device).size(), 2);
    kPlayer.playToEnd(device);
    EXPECT_EQ(rightAnswers(device), 12);
}

}  // namespace
}  // namespace test
