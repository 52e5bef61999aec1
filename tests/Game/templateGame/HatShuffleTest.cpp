/*
 * Plays the hat game by tapping the hat above the right picture and checks its timing, sounds,
 * sizes and score. The game accepts touches only while it asks, so the helpers read that state as
 * the sign that the hats have stopped. Pictures are told apart by the answer tag and matched to a
 * hat by their horizontal distance, which works for hats that are down as well as raised. Tests
 * make a wrong tap or change the pack's lists first, then mostly leave the rest to the player.
 */
#include "Game/templateGame/hatGame/VXM_QelHatGame.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::hatGame;

using Hats = VXM_QelHatGame;

Hats* game(Device& device) {
    return device.first<Hats>();
}

// Also false before the game is there, so it can be asked from the start.
bool isAsking(Device& device) {
    const Hats* hats = game(device);
    return hats && hats->isTouchEnabled();
}

void waitForQuestion(Device& device) {
    device.waitUntil([&] { return isAsking(device); }, "the hats to stop");
}

// The pictures that answer the round, or the others.
std::vector<MySprite*> pictures(Device& device, bool answers) {
    // Comparing the two truths lets one loop serve both wishes: with true the tagged pictures are
    // kept, with false all others.
    std::vector<MySprite*> found;
    for (const auto& picture : device.all<MySprite>())
        if ((picture->tag() == Hats::kAnswerTag) == answers) found.push_back(picture);
    return found;
}

// Only x counts, so a lifted hat is still found. With hats at 300 and 900 and a picture at 850 the
// distances are 550 and 50, and the second hat wins. Without hats the result is null.
Sprite* hatOver(Device& device, const Node* picture) {
    Sprite* nearest = nullptr;
    for (const auto& hat : device.findAll(kAnyHat)) {
        if (!nearest || std::abs(hat->x() - picture->x()) < std::abs(nearest->x() - picture->x()))
            nearest = hat;
    }
    return nearest;
}

// Taps the last hat that hides the word asked for: in stage 1 it may be either of two.
const Player kPlayer("hat-shuffle", [](Device& device) {
    // Taps during a shuffle would be ignored, so the player waits for the question. The check for
    // an empty list keeps back() from reading nothing.
    if (!isAsking(device)) return;
    const auto answers = pictures(device, true);
    if (!answers.empty()) device.tap(hatOver(device, answers.back()));
});

using HatShuffle = OnBothDisplays;
ON_BOTH_DISPLAYS(HatShuffle);

TEST_P(HatShuffle, TwelveRoundsWithAWrongTapEndInOneReport) {
    Device device(GetParam());
    device.startStep(1, 4, StepKind::Listening);
    device.wait(2.5);
    device.shot("0-naming");
    EXPECT_EQ(device.findAll(kHatFrames[0]).size(), 2);

    // This clip comes as the hats go down, before any question, so a tap on the right hat must not
    // count yet.
    device.waitToHear(kDownClips[0]);
    device.tap(hatOver(device, pictures(device, true).front()));
    EXPECT_EQ(device.timesHeard(kRight), 0) << "a tap while the hats move is ignored";

    waitForQuestion(device);
    device.shot("1-asking");
    // Taken before the tap, because the sum below counts from it: 5.25 s in all until the next
    // question, give or take 0.05 s.
    const double tapped = device.now();
    device.tap(hatOver(device, pictures(device, false).front()));
    device.wait(0.6);
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    device.shot("2-wrong");
    // Reveal, ask again and shuffle again: after a wrong tap the first stage swaps once, 0.5 s.
    waitForQuestion(device);
    EXPECT_NEAR(device.now() - tapped, 0.5 + 1 + 0.75 + 1.5 + 0.75 + 0.5 + 0.25, 0.05);

    // The list is shuffled again for the second six rounds, so each six ask six different words.
    std::array<std::set<std::string>, 2> asked;
    for (int round = 0; round < Hats::kRounds; ++round) {
        waitForQuestion(device);
        // Rounds 0 to 5 fill the first set and 6 to 11 the second. In the first stage both tagged
        // pictures may carry the same word, so the front one is enough.
        asked[round / 6].insert(pictures(device, true).front()->objName());
        if (round == 6) device.shot("3-three-hats");
        // The reward has to end the wait as well, since no further round follows the twelfth.
        kPlayer.playUntil(device, [&] { return game(device)->round() > round || device.showsReward(); });
    }
    EXPECT_EQ(asked[0].size(), 6);
    EXPECT_EQ(asked[1].size(), 6);

    device.waitForReward(1);
    // Twelve rounds less the one with the wrong tap. Progress and right answers still reach 12,
    // because that round was asked again and then solved.
    EXPECT_EQ(game(device)->score, 11) << "the round with a wrong tap scores nothing";
    EXPECT_EQ(game(device)->progressCount, 12);
    device.wait(3);
    device.shot("4-reward");
    EXPECT_EQ(device.timesHeard(kRight), 12);
    EXPECT_THAT(device.reports(), ElementsAre("1 4 5 0 0 0"));
}

TEST(HatShuffleRules, TheSwapsSpeedUpWithinEachStage) {
    std::vector<float> seconds;
    for (int round = 0; round < Hats::kRounds; ++round) seconds.push_back(Hats::getExchangeDuration(round));
    // Four rounds make a stage and each stage starts again at 0.5 s: round 3 swaps in 0.2 s, round
    // 4 in 0.5 s and round 7 in 0.3 s.
    EXPECT_THAT(seconds, Pointwise(FloatEq(), std::vector<float>{0.5f, 0.4f, 0.3f, 0.2f, 0.5f, 0.4f, 0.4f,
                                                                 0.3f, 0.5f, 0.5f, 0.5f, 0.4f}));
}

// Levels 1 and 2 ask with the picture and the first clip, the others with the written word and the second;
// some units show smaller pictures, and some words are always small among three.
struct Unit {
    int level, unit;
    bool byPicture;
    float scale;
};

class HatShuffleUnits : public TestWithParam<Unit> {};
INSTANTIATE_TEST_SUITE_P(, HatShuffleUnits,
                         Values(Unit{1, 4, true, 1}, Unit{3, 2, false, 1}, Unit{4, 3, false, 0.8f},
                                Unit{6, 4, false, 1}),
                         [](const auto& info) {
                             return fmt::format("L{}U{}", info.param.level, info.param.unit);
                         });

TEST_P(HatShuffleUnits, AskAndScaleByLevelAndUnit) {
    const Unit& unit = GetParam();
    Device device(kPhone);
    // Enters this game's number for the unit, so the listening step opens it whatever the table
    // held before. This has to happen before the step starts.
    device.editPropertyList("ModelMatch.plist", [&](Value& table) {
        const std::string level = fmt::format("level{}", unit.level);
        Value units = table[level];
        units.set(fmt::format("unit{}", unit.unit), Value("6"));
        table.set(level, units);
    });
    device.startStep(unit.level, unit.unit, StepKind::Listening);
    const auto* hats = game(device);
    ASSERT_TRUE(hats);
    device.waitToHear(kDownClips[0]);
    for (MySprite* picture : pictures(device, true)) EXPECT_FLOAT_EQ(picture->scale(), unit.scale);

    const std::string answer = pictures(device, true).front()->objName();
    const std::string secondClip = hats->getObjAudio2By(answer);
    // The second clip must be heard exactly where the unit asks by the written word: for level 3
    // unit 2 it is, for level 1 unit 4 it is not.
    EXPECT_EQ(device.timesHeard(secondClip) > 0, !unit.byPicture) << secondClip;

    // Three different pictures from round 8 on.
    kPlayer.playUntil(device, [&] { return hats->round() == 8; });
    waitForQuestion(device);
    for (MySprite* picture : device.all<MySprite>()) {
        // These six words are held at 0.6 whatever the unit's own scale: in level 4 unit 3 they
        // show at 0.6 and the other pictures at 0.8.
        const bool large = std::set<std::string>{"head", "nose", "hear", "taste", "smell", "see"}.contains(
            picture->objName());
        EXPECT_FLOAT_EQ(picture->scale(), large ? 0.6f : unit.scale) << picture->objName();
    }
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard(kRight), 12);
}

TEST(HatShuffleRules, AfterAWrongTapEveryHatRisesAndFallsEvenIfNotQuiteInPlace) {
    Device device;
    device.startStep(1, 4, StepKind::Listening);
    // Round 4 begins the second stage, the first with three hats.
    kPlayer.playUntil(device, [&] { return game(device)->round() == 4; });
    waitForQuestion(device);
    const auto hats = device.findAll(kAnyHat);
    ASSERT_EQ(hats.size(), 3);
    Sprite* wrong = hatOver(device, pictures(device, false).front());
    // Moves every hat a quarter of a point off its place, so the reveal must not depend on an
    // exact height to know which hats are down.
    for (const auto& hat : hats) hat->setY(hat->y() + 0.25f);
    device.tap(wrong);
    // Both looks come 0.3 s after a step of the reveal should be over, at 1.8 s and at 4.35 s from
    // the tap, so small delays do not matter.
    device.wait(0.5 + 1 + 0.3);
    for (const auto& hat : hats) EXPECT_GT(hat->y(), 850) << "all hats are up";
    device.wait(0.75 + 1.5 + 0.3);
    for (const auto& hat : hats) EXPECT_LT(hat->y(), 650) << "all hats are down";
    kPlayer.playToEnd(device);
    EXPECT_EQ(game(device)->score, 11);
}

TEST(HatShuffleRules, FewerThanSixWordsStartNothingAndBackStillLeaves) {
    Device device;
    // Leaves five words, one fewer than a set of six rounds needs. No hat may appear then, the
    // reason is logged once, and back leaves at the first try.
    device.editPropertyList("l1_unit4Info.plist", [](Value& dictionary) {
        while (dictionary.size() > 5) dictionary.erase(std::string(dictionary.keys().back()));
    });
    device.startStep(1, 4, StepKind::Listening);
    device.wait(10);
    EXPECT_THAT(device.findAll(kAnyHat), IsEmpty());
    EXPECT_EQ(device.timesLogged("*l1_unit4Info.plist: the game needs 6 words*"), 1);
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

// The pelmet spans every window over both curtains' tops: on a 20:9 phone it ended short of the sides, where
// the curtains ran up to the top edge.
TEST(HatShuffleLooks, ThePelmetSpansEveryWindow) {
    for (const Display& window : kWindows) {
        Device device(window);
        device.open("hat-shuffle");
        // Found by the end of its frame name; if it is missing the pointer stays null and the test
        // stops before measuring it.
        Sprite* pelmet = nullptr;
        for (const auto& each : device.all<Sprite>())
            if (each->frameName().ends_with(kPelmet)) pelmet = each.get();
        ASSERT_TRUE(pelmet) << window.name;
        // Its edges may lie beyond the window's sides but not inside them, so no gap can show at
        // either end.
        EXPECT_LE(pelmet->worldBounds().x, 0) << window.name;
        EXPECT_GE(pelmet->worldBounds().right(), windowSize().width) << window.name;
    }
}

}  // namespace
}  // namespace test
