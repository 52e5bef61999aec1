/*
 * Plays the game of speaking sentences, in which three sentences are repeated after the teacher
 * and three more are said in the look part. The game moves on by itself, so the tests script the
 * recorder's takes, wait for prompts or host calls, and read the spoken sentences back from the
 * calls that began the takes. A failed or silent first try gives the same sentence a second one,
 * and a second failure ends it. This is why the number and order of takes tell which path the game
 * took. Further tests cover layout, speaker taps, timing, line breaks and the unscored game.
 */
#include "Game/speakingGame/SaySentenceLayer.h"
#include "Game/speakingGame/SpeakingFiles.h"
#include "Game/speakingGame/VXM_SpeechLoadScene.h"
#include "common/PersonalApi.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::speaking;
using Take = SpeechRecorder::Take;
constexpr Take kGood = SpeechRecorder::kGood;
constexpr Take kPoor = SpeechRecorder::kPoor;
constexpr Take kSilence = SpeechRecorder::kSilence;

// The game runs by itself; the recorder speaks for the child.
const Player kSentences("speak-sentences", [](Device&) {});
const Player kUnscored("speak-sentences-unscored", [](Device&) {});

// Counts the host's scored start calls. The unscored game starts its takes through a different
// call, so this does not count them.
int takesBegun(Device& device) {
    return int(device.host().calls("sendMSG_SBC_startRecord").size());
}

using SpeakSentences = OnBothDisplays;
ON_BOTH_DISPLAYS(SpeakSentences);

// The sentences of the takes, in order.
std::vector<std::string> saidSentences(Device& device) {
    std::vector<std::string> said;
    for (const std::string& take : device.host().calls("sendMSG_SBC_startRecord")) {
        EXPECT_THAT(take, EndsWith(" 2 0"));
        // The last four characters are the " 2 0" checked above, so "Hello. 2 0" becomes "Hello.".
        // The expectation does not stop the loop, so a different ending is reported and still cut
        // by four.
        said.push_back(take.substr(0, take.size() - 4));
    }
    return said;
}

// Keeps the first `count` keys of a unit's dictionary.
void keepWords(Device& device, const std::string& dictionary, int count) {
    device.editPropertyList(dictionary, [count](Value& words) {
        while (words.size() > count) words.erase(std::string(words.keys().back()));
    });
}

TEST_P(SpeakSentences, ThreeRepeatedAndThreeSaidSentencesEndInOneReport) {
    // The script makes the first sentence pass on its retry, the second fail by two silences and
    // the third pass at once: five takes. The look part adds three more, which makes the eight
    // expected below.
    Device device(GetParam());
    // A pass on the retry leaves the next sentence its own retry.
    device.recorder().script = {kPoor, kGood, kSilence, kSilence, kGood};
    device.startStep(1, 2, StepKind::SpeakSentences);
    device.wait(8);
    EXPECT_TRUE(device.first<game::VXM_SaySentenceScene>()) << "the scored game";
    EXPECT_EQ(device.timesHeard(promptName(33)), 1);
    device.shot("0-opening");
    device.waitUntil([&] { return takesBegun(device) == 1; }, "the first take");
    device.wait(1);
    device.shot("1-take");
    device.waitToHear(promptName(9));
    EXPECT_THAT(device.findAll(sentenceBar("?", "*")), SizeIs(8)) << "40 lights four pairs";
    device.shot("2-poor");
    // Prompts 15 and 16 answer a silent first try, and either may come. The silent second try gets
    // prompt 11 and ends the sentence.
    device.waitUntil(
        [&] { return device.timesHeard(promptName(15)) + device.timesHeard(promptName(16)) == 1; },
        "the silent take's prompt");
    device.waitToHear(promptName(11));
    device.waitToHear(promptName(19));
    device.wait(1);
    const auto mascots = device.findAll(std::string(kSmile) + "*");
    EXPECT_TRUE(std::ranges::any_of(mascots, [](const auto& mascot) { return Device::canSee(*mascot); }))
        << "the teacher brings the mascot up for the look part";
    device.waitToHear(promptName(20));
    device.shot("3-look");
    device.waitForReward(300);
    device.shot("4-end");
    EXPECT_THAT(device.reports(), ElementsAre("1 2 9 0 1 0"));
    const auto said = saidSentences(device);
    ASSERT_THAT(said, SizeIs(8));
    // Equal neighbours are the first try and the retry of one sentence: takes 0 and 1, then 2 and
    // 3.
    EXPECT_EQ(said[0], said[1]);
    EXPECT_EQ(said[2], said[3]);
    EXPECT_EQ(device.timesHeard(promptName(17)), 1);
}

TEST_P(SpeakSentences, ASilentTakeAfterAFailedOneEndsTheItem) {
    Device device(GetParam());
    device.recorder().script = {kPoor, kSilence};
    device.startStep(1, 2, StepKind::SpeakSentences);
    device.waitToHear(promptName(9));
    device.waitToHear(promptName(11));
    device.waitUntil([&] { return takesBegun(device) == 3; }, "the next sentence");
    // Silence on the retry after a poor take counts as the second failure, so the prompts for a
    // silent first try must stay out.
    EXPECT_EQ(device.timesHeard(promptName(15)) + device.timesHeard(promptName(16)), 0);
    const auto said = saidSentences(device);
    EXPECT_EQ(said[0], said[1]);
    EXPECT_NE(said[2], said[0]);
}

TEST_P(SpeakSentences, TheLookPartAsksForSentencesNotYetSaid) {
    struct Case {
        int keys;
        std::vector<int> takes;  // positions in the shuffled list
    };
    for (const Case& c :
         {Case{6, {0, 1, 2, 3, 4, 5}}, Case{4, {0, 1, 2, 3, 0, 1}}, Case{5, {0, 1, 2, 3, 4, 0}}}) {
        SCOPED_TRACE(c.keys);
        Device device(GetParam());
        keepWords(device, "l1_unit2Info.plist", c.keys);
        device.startStep(1, 2, StepKind::SpeakSentences);
        device.waitForReward(300);
        const auto said = saidSentences(device);
        // Six takes mean no retries, so a take's index is also its place in the game. The ASSERT
        // guards the indexing below.
        ASSERT_THAT(said, SizeIs(6));
        EXPECT_THAT(std::set(said.begin(), said.begin() + 3), SizeIs(3));
        for (int i = 3; i < 6; ++i) {
            // The shuffled order is not known here. A position below 3 can be compared with the
            // earlier take, while a new sentence can just be checked to differ from the first
            // three.
            if (c.takes[i] < 3)
                EXPECT_EQ(said[i], said[c.takes[i]]) << i;
            else
                EXPECT_THAT(std::vector(said.begin(), said.begin() + 3), Not(Contains(said[i]))) << i;
        }
    }
}

TEST_P(SpeakSentences, TheScreensComeToRestInsideTheWindow) {
    Device device(GetParam());
    device.startStep(1, 2, StepKind::SpeakSentences);
    device.wait(9);
    const auto screens = device.findAll(kScreen);
    ASSERT_THAT(screens, SizeIs(3));
    const float width = game::windowSize().width;
    // 2000 to the left of their start points on the 3:2 design.
    const float places[] = {295, 955, 1621};
    for (int i = 0; i < 3; ++i) {
        // The design positions are mapped to the window in use before comparing, so the same three
        // numbers serve both displays.
        const Vec2 place = game::fitSecond(places[i], 1009);
        EXPECT_NEAR(screens[i]->x(), place.x, 1) << i;
        EXPECT_GT(screens[i]->x(), 0);
        EXPECT_LT(screens[i]->x(), width);
    }
}

TEST_P(SpeakSentences, ASpeakerReadsItsSentenceAndTheTakeStartsAfresh) {
    Device device(GetParam());
    device.recorder().answers = false;
    device.startStep(1, 2, StepKind::SpeakSentences);
    device.waitUntil([&] { return takesBegun(device) == 1; }, "the first take");
    auto speakers = device.findAll(kScreenSpeaker);
    ASSERT_THAT(speakers, SizeIs(3));
    // The search promises no order from left to right, so the speakers are sorted by position. The
    // leftmost then belongs to the first item's screen.
    std::ranges::sort(speakers, {}, [](const auto& speaker) { return speaker->worldBounds().x; });
    device.tap(speakers[2]);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_resetRecord"), IsEmpty())
        << "only the item's screen is open";
    device.tap(speakers[0]);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_resetRecord"), SizeIs(1));
    device.wait(0.5);
    EXPECT_EQ(takesBegun(device), 1);
    // The item's own sentence lasts 3 s: the take starts again 3.8 s after the tap.
    device.waitUntil([&] { return takesBegun(device) == 2; }, "the take again", 5);
    // Two more seconds without a third take show that the tap led to a single new start.
    device.wait(2);
    EXPECT_EQ(takesBegun(device), 2);
    EXPECT_EQ(saidSentences(device)[1], saidSentences(device)[0]);
    device.tap(device.first<MenuItem>());
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

// Whatever the host sends, one take runs at a time: the speakers close with the take's answer.
TEST_P(SpeakSentences, AHostThatNeverSaysTheMicrophoneClosedStillGetsOneTakeAtATime) {
    Device device(GetParam());
    device.recorder().saysClosed = false;
    device.startStep(1, 2, StepKind::SpeakSentences);
    // As each take's score comes, the child taps every speaker, and again while the score shows.
    for (size_t scored = 0; !device.showsReward(); device.step()) {
        ASSERT_LT(device.now(), 300) << "the game ends";
        // An unchanged number of analysis calls means no new score. On a new one all the speakers
        // are tapped in three rounds, half a second apart, and still just six takes may result.
        if (device.host().calls("sendMSG_SBC_audioAnalysis").size() == scored) continue;
        ++scored;
        for (int i = 0; i < 3; ++i, device.wait(0.5))
            for (const auto& speaker : device.findAll(kScreenSpeaker)) device.tap(speaker);
    }
    EXPECT_THAT(saidSentences(device), SizeIs(6));
    EXPECT_THAT(device.reports(), ElementsAre("1 2 9 0 1 0"));
}

TEST_P(SpeakSentences, ALongSentenceClipCountsAsTwoSeconds) {
    Device device(GetParam());
    // The host claims 12 seconds for the sentence clip and gives the measured length for others.
    // If the 12 were used, the take would start after about 15.3 seconds, still inside the 20
    // second limit, so the comparison below would fail and show the wrong time.
    device.host().on("sendMSG_getMediaDuring", [](const FakeHost::Arguments& arguments) {
        const std::string& clip = std::get<std::string>(arguments[0]);
        return java::Argument(clip.ends_with("_3.mp3") ? 12.0f : measureClip(clip));
    });
    device.recorder().answers = false;
    device.startStep(1, 2, StepKind::SpeakSentences);
    device.waitToHear("*_3.mp3");
    const double heard = device.now();
    device.waitUntil([&] { return takesBegun(device) == 1; }, "the first take", 20);
    // 2 s, 0.5 s more, 2.5 s for the prompt and 0.3 s, after the clip began at 0.85 s.
    EXPECT_NEAR(device.now() - heard, 2 + 0.5 + 2.5 + 0.3, 0.1);
}

TEST(SpeakSentenceLines, ComeFromTheTableOrTheDictionary) {
    using game::SaySentenceLayer;
    // A line is looked up by word, level and unit together: "orange" has one in level 1, unit 2,
    // while in level 2, unit 3 the passed text comes back. The last argument can move the line
    // break, marked by \r, as "double-deckerbus" shows.
    EXPECT_EQ(SaySentenceLayer::getNewLine("orange", "Own text.", 1, 2, true),
              "I like orange \r ice cream. ");
    EXPECT_EQ(SaySentenceLayer::getNewLine("orange", "Own text.", 2, 3, true), "Own text.");
    EXPECT_EQ(SaySentenceLayer::getNewLine("watermelon", "x", 2, 3, true),
              "I like watermelon \r ice cream. ");
    EXPECT_EQ(SaySentenceLayer::getNewLine("burger", "x", 3, 1, true), "Would you like \r some burgers?");
    EXPECT_EQ(SaySentenceLayer::getNewLine("ears", "x", 6, 4, true), "I can hear with \r my ears.");
    EXPECT_EQ(SaySentenceLayer::getNewLine("ears", "x", 6, 3, true), "x");
    EXPECT_EQ(SaySentenceLayer::getNewLine("double-deckerbus", "x", 3, 3, true),
              " The double-decker \r bus is broken. ");
    EXPECT_EQ(SaySentenceLayer::getNewLine("double-deckerbus", "x", 3, 3, false),
              " The double-decker bus \r is broken. ");
}

TEST_P(SpeakSentences, TheUnscoredGamePraisesAnyVoice) {
    Device device(GetParam());
    device.recorder().script = {kPoor, kSilence, kSilence, kPoor};
    device.open("speak-sentences-unscored");
    device.wait(1);
    EXPECT_EQ(device.timesHeard(promptName(1)), 1);
    device.waitUntil([&] { return device.timesHeard(promptName(6)) + device.timesHeard(promptName(7)) == 1; },
                     "the praise");
    device.shot("praise");
    device.waitToHear(promptName(11));
    device.waitForReward(300);
    const auto takes = device.host().calls("sendMSG_startRecord");
    // Six sentences and one retry: the poor takes are praised and need none, and the second
    // sentence is silent twice.
    EXPECT_THAT(takes, SizeIs(7));
    for (const std::string& take : takes) EXPECT_EQ(take, "10");
    for (const char* scorer : {"sendMSG_SBC_startRecord", "sendMSG_SBC_audioAnalysis",
                               "sendMSG_SBC_initEngine", "sendMSG_SBC_destroyEngine"})
        EXPECT_THAT(device.host().calls(scorer), IsEmpty()) << scorer;
    EXPECT_THAT(device.findAll(sentenceBar("?", "*")), IsEmpty()) << "no bars";
}

}  // namespace
}  // namespace test
