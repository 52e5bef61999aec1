/*
 * Checks the game of speaking words, from the bare mapping of scores to bars, faces and prompts up
 * to whole games of nine items. The game runs by itself: it says a word, opens a take, shows the
 * result and goes on, or gives the same word a second try. The tests feed it scripted takes, then
 * read the screen through small helpers and the takes through the calls that reached the host.
 * Several tests tap the speaker or send answers at awkward moments, to make sure that a single
 * take runs at a time.
 */
#include "Game/speakingGame/SpeakWordsLayer.h"
#include "Game/speakingGame/SpeakingFiles.h"
#include "Game/speakingGame/SpeechGradeBands.h"
#include "bridge/RecordType.h"
#include "entry/Entries.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::speaking;
using Take = SpeechRecorder::Take;
constexpr Take kGood = SpeechRecorder::kGood;
constexpr Take kPoor = SpeechRecorder::kPoor;
constexpr Take kSilence = SpeechRecorder::kSilence;

// The game runs by itself; the recorder speaks for the child.
const Player kWords("speak-words", [](Device&) {});
const Player kTwice("speak-words-twice", [](Device&) {});
const Player kUnscored("speak-words-unscored", [](Device&) {});

// Counts sprites, not steps of the scale. Bars light in pairs, so this is twice the number the
// bands give: 8 for a score of 40.
int shownBars(Device& device) {
    return int(device.findAll(barFrame("*")).size());
}

// The score's digits as the child reads them, left to right.
std::string shownDigits(Device& device) {
    // The search promises no order, so the digits are sorted by their x before reading. The digit
    // itself is the ninth character of the frame's name. With no digits showing the result is an
    // empty string.
    auto digits = device.findAll(digitFrame("*"));
    std::ranges::sort(digits, {}, [](const auto& digit) { return digit->x(); });
    std::string read;
    for (const auto& digit : digits) read += digit->frameName().substr(8, 1);
    return read;
}

// Waits until the take's result shows: the face comes up.
Sprite* waitForFace(Device& device) {
    // The face can be there before it can be seen, so the wait is for full opacity. Digits and
    // bars are read after this.
    device.waitUntil(
        [&] { return device.find(faceFrame("*")) && device.find(faceFrame("*"))->opacity() == 255; },
        "the face");
    return device.find(faceFrame("*"));
}

TEST(SpeechGradeBands, MapScoresToBarsFacesAndPrompts) {
    namespace Bands = game::SpeechGradeBands;
    struct Case {
        int score, bars;
        std::string face;
        int firstPrompt, secondPrompt;
    };
    // The scores stand on both sides of each step: 10 lights one bar and 11 two, 60 lights five
    // and 61 six, 90 seven and 91 eight. Faces and prompts change at 60 and 90 instead, so bars
    // and face need not change together.
    for (const Case& c : {Case{-5, 0, "", 0, 0},
                          {0, 0, faceFrame(3), 8, 10},
                          {1, 1, faceFrame(3), 8, 10},
                          {10, 1, faceFrame(3), 8, 10},
                          {11, 2, faceFrame(3), 8, 10},
                          {40, 4, faceFrame(3), 8, 10},
                          {41, 5, faceFrame(3), 8, 10},
                          {59, 5, faceFrame(3), 8, 10},
                          {60, 5, faceFrame(2), 7, 7},
                          {61, 6, faceFrame(2), 7, 7},
                          {80, 6, faceFrame(2), 7, 7},
                          {81, 7, faceFrame(2), 7, 7},
                          {89, 7, faceFrame(2), 7, 7},
                          {90, 7, faceFrame(1), 6, 6},
                          {91, 8, faceFrame(1), 6, 6},
                          {101, 8, faceFrame(1), 6, 6}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(Bands::bars(c.score), c.bars);
        EXPECT_EQ(Bands::face(c.score), c.face);
        EXPECT_EQ(Bands::prompt(c.score, 1, false), c.firstPrompt);
        EXPECT_EQ(Bands::prompt(c.score, 2, false), c.secondPrompt);
        // A negative score counts as passed although it has no bars, no face and no prompt, so the
        // game goes on without a retry.
        EXPECT_EQ(Bands::passes(c.score), c.score < 0 || c.score >= 60);
    }
    // The last argument is true for sentences, which use prompts 9 and 11 where words use 8 and
    // 10.
    EXPECT_EQ(Bands::prompt(30, 1, true), 9);
    EXPECT_EQ(Bands::prompt(30, 2, true), 11);
    // On the first silent try the last number chooses between 16 and 15. On the second it has no
    // effect here, and the prompt is the one a failed second try gets: 10 for words, 11 for
    // sentences.
    EXPECT_EQ(Bands::silencePrompt(1, false, 3), 16);
    EXPECT_EQ(Bands::silencePrompt(1, false, 4), 15);
    EXPECT_EQ(Bands::silencePrompt(2, false, 4), 10);
    EXPECT_EQ(Bands::silencePrompt(2, true, 4), 11);
}

using SpeakWords = OnBothDisplays;
ON_BOTH_DISPLAYS(SpeakWords);

// 60-89: the mascot smiles through the feedback's second, then rests on its first frame.
TEST(SpeakWordsFeedback, AFairTakeMakesTheMascotSmileForOneSecond) {
    Device device;
    device.recorder().script = {{70, true}};
    device.startStep(1, 2, StepKind::SpeakWords);
    device.waitToHear(promptName(7));
    // The limit of 0.9 seconds makes the smile come within the feedback's second. After half a
    // second more the mascot must be back on its first frame.
    EXPECT_TRUE(device.waitFor(fmt::format("{}3.png", kSmile), 0.9)) << "the smile";
    device.wait(0.5);
    EXPECT_TRUE(device.find(kMascotFirstFrame));
}

TEST_P(SpeakWords, NineWordsWithPoorAndSilentTakesEndInOneReport) {
    Device device(GetParam());
    // The first word fails, then is silent: it ends. The third is silent, then good.
    device.recorder().script = {kPoor, kSilence, kGood, kSilence, kGood};
    device.startStep(1, 2, StepKind::SpeakWords);
    EXPECT_TRUE(device.waitFor(fmt::format("{}*", kSmile)));
    device.waitToHear(promptName(33));
    device.shot("0-opening");
    EXPECT_THAT(device.host().calls("sendMSG_SBC_initEngine"), SizeIs(1));

    Sprite* face = waitForFace(device);
    EXPECT_EQ(face->frameName(), faceFrame(3));
    EXPECT_EQ(shownBars(device), 8) << "40 lights four pairs";
    EXPECT_EQ(shownDigits(device), "40");
    device.shot("1-poor");
    device.waitToHear(promptName(8));
    device.waitToHear(promptName(10));
    EXPECT_EQ(device.timesHeard(promptName(15)) + device.timesHeard(promptName(16)), 0)
        << "a silent second try ends the word at once";

    // By now prompt 10 has been heard, so the first word is over and the next full face belongs to
    // the good take.
    face = waitForFace(device);
    EXPECT_EQ(face->frameName(), faceFrame(1));
    EXPECT_EQ(shownDigits(device), "90");
    device.shot("2-good");
    device.waitToHear(promptName(6));
    device.waitUntil(
        [&] { return device.timesHeard(promptName(15)) + device.timesHeard(promptName(16)) == 1; },
        "the silent take's prompt");

    device.waitForReward(200);
    device.shot("3-end");
    const auto takes = device.host().calls("sendMSG_SBC_startRecord");
    EXPECT_THAT(takes, SizeIs(11)) << "nine words, two of them twice";
    for (const std::string& take : takes) EXPECT_THAT(take, EndsWith(" 3 1"));
    std::set<std::string> said;
    // What stands before the first space is the word, since this unit's words are single ones. The
    // set drops retries and repeats.
    for (const std::string& take : takes) said.insert(take.substr(0, take.find(' ')));
    // The first five words differ. The four after them come from a new shuffle, which may or may
    // not bring in a sixth word, so both counts are right.
    EXPECT_THAT(said, SizeIs(AllOf(Ge(5), Le(6)))) << "five words, then four in a new order";
    EXPECT_EQ(device.timesHeard(promptName(19)), 1);
    EXPECT_EQ(device.timesHeard(promptName(14)), 1);
    EXPECT_THAT(device.reports(), ElementsAre("1 2 8 6 0 0"));
    // The engine stays up while the reward shows and is shut down once, when the tap on the reward
    // leaves the game.
    EXPECT_THAT(device.host().calls("sendMSG_SBC_destroyEngine"), IsEmpty());
    device.tapReward();
    EXPECT_THAT(device.host().calls("sendMSG_SBC_destroyEngine"), SizeIs(1)) << "as the game leaves";
}

int takesBegun(Device& device) {
    return int(device.host().calls("sendMSG_SBC_startRecord").size());
}

TEST_P(SpeakWords, TheSpeakerSaysTheWordAgainAndStartsTheTakeAfresh) {
    Device device(GetParam());
    device.recorder().answers = false;
    device.startStep(1, 2, StepKind::SpeakWords);
    device.waitUntil([&] { return takesBegun(device) == 1; }, "the first take");
    const std::string word = device.host().calls("sendMSG_SBC_startRecord")[0];
    // The take has been running for a moment when the speaker is tapped, so the tap must reset it,
    // say the word and begin the same word's take anew.
    device.wait(0.3);
    device.tap(device.find(kSpeaker));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_resetRecord"), SizeIs(1));
    device.wait(0.2);
    EXPECT_EQ(takesBegun(device), 1) << "the word is said first";
    device.waitUntil([&] { return takesBegun(device) == 2; }, "the take again", 5);
    EXPECT_EQ(device.host().calls("sendMSG_SBC_startRecord")[1], word);
    device.shot("again");

    // A host that never answers leaves the game waiting, and back still works.
    device.wait(30);
    EXPECT_EQ(takesBegun(device), 2);
    device.tap(device.first<MenuItem>());
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST_P(SpeakWords, ATapWhileTheRetryIsPendingStartsOneTakeOnly) {
    Device device(GetParam());
    device.recorder().script = {kPoor};
    device.startStep(1, 2, StepKind::SpeakWords);
    device.waitToHear(promptName(8));
    // The tap falls between the speaker's opening and the retry at 4 seconds, so a start is
    // already pending. The tap has to replace it, or two takes would run.
    device.wait(3.3);  // the speaker has opened again; the retry would start at 4 s
    EXPECT_EQ(takesBegun(device), 1);
    device.tap(device.find(kSpeaker));
    device.waitUntil([&] { return takesBegun(device) == 2; }, "the take again", 5);
    // This goes past the moment of the old retry; a start that was not cancelled would show up as
    // a third take.
    device.wait(2);
    EXPECT_EQ(takesBegun(device), 2);
    EXPECT_EQ(device.recorder().starts(), 2);
}

TEST_P(SpeakWords, AfterTheSecondFailureTheSpeakerStaysShut) {
    Device device(GetParam());
    device.recorder().script = {kPoor, kPoor};
    device.startStep(1, 2, StepKind::SpeakWords);
    device.waitToHear(promptName(10));
    device.wait(3.3);  // where a first failure opens it again
    device.tap(device.find(kSpeaker));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_resetRecord"), IsEmpty());
    device.waitUntil([&] { return takesBegun(device) == 3; }, "the next word");
    // Takes 0 and 1 are the two tries of one word, and take 2 is a different one. The tap in
    // between neither reset anything nor added a try.
    const auto takes = device.host().calls("sendMSG_SBC_startRecord");
    EXPECT_EQ(takes[0], takes[1]);
    EXPECT_NE(takes[2], takes[0]);
}

TEST_P(SpeakWords, AnswersForNoTakeAreDropped) {
    Device device(GetParam());
    device.startStep(1, 2, StepKind::SpeakWords);
    device.wait(2);
    // No take is open two seconds into the game, so an answer has nothing to belong to, whether it
    // comes with the game's own record type or another.
    game::entry::nativePlayAudioFinished(int(game::RecordType::Words), 1);
    game::entry::nativePlayAudioFinished(int(game::RecordType::Sentences), 1);
    device.wait(1);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_audioAnalysis"), IsEmpty());
    EXPECT_EQ(device.timesHeard(promptName(6)) + device.timesHeard(promptName(8)), 0);
    device.waitToHear(promptName(6));
    // The single analysis call belongs to the first real take, so the dropped answers have left
    // nothing behind.
    EXPECT_THAT(device.host().calls("sendMSG_SBC_audioAnalysis"), SizeIs(1));
}

TEST_P(SpeakWords, ScoresShowAsDigitsFacesAndPrompts) {
    Device device(GetParam());
    device.recorder().script = {Take{100}, Take{101}, Take{60}, Take{9}, Take{61}};
    device.startStep(1, 2, StepKind::SpeakWords);
    struct Shown {
        std::string digits, face;
        int bars, prompt;
    };
    // A score of 101 shows no digits but still gets the best face, all the bars and prompt 6. The
    // 9 fails, so the 61 after it is the retry of the same word.
    for (const Shown& shown : {Shown{"100", faceFrame(1), 8, 6},
                               {"", faceFrame(1), 8, 6},
                               {"60", faceFrame(2), 5, 7},
                               {"9", faceFrame(3), 1, 8},
                               {"61", faceFrame(2), 6, 7}}) {
        SCOPED_TRACE(shown.digits);
        // Prompts 6 and 7 come up twice in this list, so the count from before is kept and the
        // wait is for one more.
        const int heard = device.timesHeard(promptName(shown.prompt));
        Sprite* face = waitForFace(device);
        EXPECT_EQ(face->frameName(), shown.face);
        EXPECT_EQ(shownDigits(device), shown.digits);
        EXPECT_EQ(shownBars(device), 2 * shown.bars);
        device.waitUntil([&] { return device.timesHeard(promptName(shown.prompt)) > heard; }, "the prompt");
        // The old face has to go first; otherwise the next round would find it at once and read
        // the previous score.
        device.waitUntil([&] { return !device.find(faceFrame("*")); }, "the next word");
    }
}

// The face and the digits show on the display of the child's loudspeaker, none of them over its left side.
TEST(SpeakWordsLayout, OnEveryWindowTheGradeLiesOnTheChildsLoudspeaker) {
    for (const Display& window : kWindows) {
        Device device(reduced(window, 4));
        device.recorder().script = {kGood};
        device.startStep(1, 2, StepKind::SpeakWords);
        const Rect stand = device.find(loudspeaker(2))->worldBounds();
        std::vector<Ref<Sprite>> grade{waitForFace(device)};
        std::ranges::copy(device.findAll(digitFrame("*")), std::back_inserter(grade));
        // The score of 90 has two digits, so with the face there are three sprites. The ASSERT
        // keeps the loop from passing with parts that were not found.
        ASSERT_EQ(grade.size(), 3) << "the face and 90";
        device.shot(window.name);
        for (const auto& part : grade) {
            const Rect box = part->worldBounds();
            EXPECT_TRUE(box.x >= stand.x && box.right() <= stand.right())
                << window.name << ": " << part->frameName();
        }
    }
}

TEST_P(SpeakWords, WrittenCompoundsAndAOneWordUnit) {
    Device device(GetParam());
    // One word is left: it comes round again at each of the nine items.
    device.editPropertyList("l3_unit3Info.plist", [](Value& dictionary) {
        // The loop runs over a copy of the keys, because erasing changes the dictionary's own list
        // while it is being walked.
        for (const std::string& key : std::vector(dictionary.keys()))
            if (key != "double-deckerbus") dictionary.erase(key);
    });
    device.startStep(3, 3, StepKind::SpeakWords);
    device.waitUntil([&] { return takesBegun(device) == 1; }, "the first take");
    // The scorer gets the compound as separate words, while the label keeps the hyphen. Both are
    // made from the key "double-deckerbus", which has neither form.
    EXPECT_EQ(device.host().calls("sendMSG_SBC_startRecord")[0], "double decker bus 3 1");
    EXPECT_TRUE(device.findLabel("double-decker bus"));
    device.waitForReward(200);
    EXPECT_EQ(takesBegun(device), 9);
}

TEST_P(SpeakWords, TheUnscoredGamePraisesAnyVoice) {
    Device device(GetParam());
    device.recorder().script = {kPoor, kSilence, kSilence, kPoor};
    device.open("speak-words-unscored");
    device.waitUntil([&] { return device.find(faceFrame(1)); }, "the praise");
    device.shot("praise");
    device.waitUntil([&] { return device.timesHeard(promptName(6)) + device.timesHeard(promptName(7)) == 1; },
                     "the praise's prompt");
    device.waitToHear(promptName(10));
    device.waitForReward(200);
    const auto takes = device.host().calls("sendMSG_startRecord");
    // Nine words and one retry: the second word is silent twice, while a poor take counts as a
    // voice and is praised.
    EXPECT_THAT(takes, SizeIs(10));
    for (const std::string& take : takes) EXPECT_EQ(take, "8");
    for (const char* scorer : {"sendMSG_SBC_startRecord", "sendMSG_SBC_audioAnalysis",
                               "sendMSG_SBC_initEngine", "sendMSG_SBC_destroyEngine"})
        EXPECT_THAT(device.host().calls(scorer), IsEmpty()) << scorer;
    EXPECT_FALSE(device.find(digitFrame("*"))) << "no score is shown";
    // The first silence brings 15 or 16 and the second prompt 10, so the two prompts come to one
    // between them.
    EXPECT_EQ(device.timesHeard(promptName(15)) + device.timesHeard(promptName(16)), 1);
}

TEST_P(SpeakWords, UnscoredSpeakerIsOpenWhileTheWordIsSaid) {
    Device device(GetParam());
    device.recorder().answers = false;
    device.open("speak-words-unscored");
    device.waitUntil([&] { return device.find(kSpeaker); }, "the speaker", 20);
    device.wait(0.3);
    // The word is still being said and no take has begun. The tap resets the host and says the
    // word again, so the start planned for the first saying must be dropped.
    device.tap(device.find(kSpeaker));
    EXPECT_THAT(device.host().calls("sendMSG_resetRecord"), SizeIs(1));
    device.waitUntil([&] { return !device.host().calls("sendMSG_startRecord").empty(); }, "the take", 10);
    device.wait(3);
    EXPECT_THAT(device.host().calls("sendMSG_startRecord"), SizeIs(1)) << "the pending start was cancelled";
}

TEST_P(SpeakWords, TheTwoShowingVariantShowsTheWrittenWordSecond) {
    Device device(GetParam());
    // The picture's take is good. The written word then fails twice, which brings prompt 9 and
    // after the retry prompt 11, the same pair that sentences use.
    device.recorder().script = {kGood, kPoor, kPoor};
    device.open("speak-words-twice");
    device.waitUntil([&] { return takesBegun(device) == 2; }, "the second showing");
    EXPECT_TRUE(device.find("*_word*")) << "the written word's picture";
    device.shot("written");
    EXPECT_EQ(device.timesHeard(promptName(3)), 1);
    device.waitToHear(promptName(9));
    device.waitToHear(promptName(11));
    device.waitForReward(300);
    // One of the sixteen takes is the retry, which leaves fifteen showings.
    EXPECT_EQ(takesBegun(device), 16);
}

}  // namespace
}  // namespace test
