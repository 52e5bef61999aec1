/*
 * Plays the unit test and the review with a scripted recorder and a fake host, and checks the
 * questions asked, the scores and what the host is told. answer() looks at the layer on the screen
 * and taps a card or drags a tile; reading questions need no finger, since the recorder's takes
 * answer them. playTest repeats this up to the reward. planOnly and onlyWords narrow the level's
 * plan and the unit's words so that one kind of question can be tested alone, and are called
 * before startStep.
 */
#include "Game/unitTest/PictureChoiceLayer.h"
#include "Game/unitTest/ReadAloudLayer.h"
#include "Game/unitTest/UnitTestFiles.h"
#include "Game/unitTest/WordSpellingLayer.h"
#include "app/GameApplication.h"
#include "entry/Entries.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::unitTest;
using Kind = TestQuestionKind;
using Take = SpeechRecorder::Take;

// A card whose written word is not on the board, or the one whose is.
TestSprite* card(Device& device, const PictureChoiceLayer& layer, bool right) {
    for (const Ref<TestSprite>& each : layer.cards()) {
        if (Device::canSee(*each) && bool(device.find(each->wordImageName())) == right) return each;
    }
    return nullptr;
}

// A tile of the tray that does not lie where it fits: one with the blank's letter, or one without.
SpellSprite* tile(const WordSpellingLayer& layer, const SpellSprite& blank, bool right) {
    for (const Ref<SpellSprite>& each : layer.trayTiles()) {
        // Letters are compared, not tiles, so with two tiles of the same letter either one fits.
        const bool fits = each->ownLetterName() == blank.ownLetterName();
        // A tile on a blank of its own letter is left alone; one on a wrong blank may be taken up
        // again.
        const bool placed = each->partner() && each->partner()->ownLetterName() == each->ownLetterName();
        // A tile that already lies on this blank is passed over, since dragging it there would
        // change nothing.
        if (!placed && fits == right && each->partner() != &blank) return each;
    }
    return nullptr;
}

// One that is empty, or else one with a tile that does not fit.
SpellSprite* emptyBlank(const WordSpellingLayer& layer) {
    // The first pass looks for empty blanks, the second for wrongly filled ones. The second is
    // reached only when no blank is empty, so lying is not null there.
    for (bool empty : {true, false}) {
        for (const Ref<SpellSprite>& blank : layer.blanks()) {
            const SpellSprite* lying = blank->partner();
            if (empty ? !lying : lying->ownLetterName() != blank->ownLetterName()) return blank;
        }
    }
    return nullptr;
}

// The answers checked so far.
int checks(Device& device) {
    // After a wrong card kYes is heard as well, when the right card is shown, so a picture
    // question can add two. The tests use this sum for spelling and reading.
    return device.timesHeard(kYes) + device.timesHeard(kNo);
}

// Answers the question on the screen, if one is asking. False if there was none.
bool answer(Device& device, bool right) {
    if (const auto* layer = device.first<PictureChoiceLayer>(); layer && layer->isTouchEnabled()) {
        // The comma operator taps first and then returns true. With no card to tap, control falls
        // through and the result is false.
        if (TestSprite* chosen = card(device, *layer, right)) return device.tap(chosen), true;
    }
    if (const auto* layer = device.first<WordSpellingLayer>(); layer && layer->isTouchEnabled()) {
        const SpellSprite* blank = emptyBlank(*layer);
        // tile() takes a reference, so it may be called only when there is a blank left to fill.
        SpellSprite* chosen = blank ? tile(*layer, *blank, right) : nullptr;
        if (chosen) return device.drag(chosen, blank), true;
    }
    // Reading layers end here as well.
    return false;
}

Kind kindOnScreen(Device& device) {
    // The four picture kinds are all found as a PictureChoiceLayer, so that is asked first and the
    // kind narrowed down inside. What is left over is named by elimination: ReadWords also stands
    // for reading sentences, and for a screen with no question on it.
    if (device.first<PictureChoiceLayer>()) {
        if (device.first<WordHearingLayer>()) return Kind::WordHearing;
        if (device.first<WordRecognitionLayer>()) return Kind::WordRecognition;
        if (device.first<SentenceListeningLayer>()) return Kind::SentenceListening;
        return Kind::SentenceRecognition;
    }
    return device.first<WordSpellingLayer>() ? Kind::WordSpelling : Kind::ReadWords;
}

// Plays to the reward, answering the first question of each of these kinds wrong. Each kind's first question
// is pictured, and the first answer to it.
void playTest(Device& device, std::set<Kind> wrongOnce = {}) {
    std::set<Kind> pictured;
    // The condition does the playing itself: each time it is asked it gives at most one answer,
    // lets some time pass and then looks for the reward.
    device.waitUntil(
        [&] {
            const Kind kind = kindOnScreen(device);
            const auto* layer = device.first<TestQuestionLayer>();
            // Settled before the answer is given, because answering can close touch or change the
            // layer.
            const bool first = layer && layer->isTouchEnabled() && !pictured.contains(kind);
            if (first) device.shot(fmt::format("kind{}", int(kind)));
            // A kind is struck off only when an answer was really given, so polling while touch is
            // closed does not use up its wrong one. In a word with several blanks one tile goes
            // wrong and the others right.
            if (answer(device, !wrongOnce.contains(kind))) wrongOnce.erase(kind);
            if (first) {
                device.wait(1.2);
                device.shot(fmt::format("kind{}-answered", int(kind)));
                pictured.insert(kind);
            }
            device.wait(Player::kPause);
            return device.showsReward();
        },
        "the end of the test", 600);
}

const Player kPlayer("unit-test", [](Device& device) { answer(device, true); });
const Player kReviewPlayer("review-test", [](Device& device) { answer(device, true); });

using UnitTest = OnBothDisplays;
ON_BOTH_DISPLAYS(UnitTest);

// Level 1: word hearing 4, spelling 3, sentence listening 2, reading 3.
TEST_P(UnitTest, AMixOfAnswersIsReportedAsSixPercentagesAndStars) {
    Device device(GetParam());
    // The three reading questions take these in turn: one passes, one fails and one is silent,
    // which gives the 1 of 3 reported as 33.
    device.recorder().script = {SpeechRecorder::kGood, SpeechRecorder::kPoor, SpeechRecorder::kSilence};
    device.startStep(1, 1, StepKind::Test);
    device.wait(1);
    device.shot("0-hearing");
    playTest(device, {Kind::WordHearing, Kind::WordSpelling});
    device.wait(3);
    device.shot("9-reward");

    // 3 of 4, 3 of 4 copied, 2 of 3, 2 of 2, 2 of 2 copied, 1 of 3: 74.8 on average.
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("75 75 66 100 100 33"));
    EXPECT_THAT(device.host().calls("getStarByLevelAndUnit"), ElementsAre("1 1"));
    EXPECT_THAT(device.reports(), ElementsAre("1 1 10 0 0 2"));
    // An average of 74.8 is below 100 but not below 60, which earns two stars. The report ends
    // with the same number.
    EXPECT_EQ(app().lastTestStars, 2);
    EXPECT_EQ(device.host().calls("sendMSG_SBC_audioAnalysis").size(), 2) << "none for the silent take";
    // The number of questions asked: 4 + 3 + 2 + 3.
    EXPECT_EQ(device.findLabel("12")->text(), "12");
    EXPECT_THAT(device.host().calls("sendMSG_SBC_initEngine"), SizeIs(1));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_checkRecord"), SizeIs(1));

    // The speech engine is given up only after the reward has been tapped, so its end is checked
    // here and its start above.
    device.tapReward();
    device.wait(4);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_destroyEngine"), SizeIs(1));
    EXPECT_GE(device.host().leaveRequests(), 1) << "after the test the course goes back to the host";
}

// Levels 5 and 6 ask all seven kinds, and report both recognition parts as they are.
TEST(UnitTestEnds, ALevelFiveTestKeepsTheHigherStoredStars) {
    Device device(kWideTablet);
    // The host already holds three stars for this unit and the test earns two, so the report and
    // lastTestStars must both say three.
    device.host().answer("getStarByLevelAndUnit", 3);
    // Stands for every take, as no script is set. Silent takes are recorded but not sent for
    // analysis: five starts, no analysis, and a reading score of 0.
    device.recorder().usual = SpeechRecorder::kSilence;
    device.startStep(5, 3, StepKind::Test);
    playTest(device, {Kind::WordRecognition, Kind::SentenceRecognition});

    // 3 of 3, 2 of 3, 4 of 4, 2 of 2, 1 of 2, and none of five takes: 69.3 on average, two stars.
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("100 66 100 100 50 0"));
    EXPECT_THAT(device.host().calls("getStarByLevelAndUnit"), ElementsAre("5 3"));
    EXPECT_THAT(device.reports(), ElementsAre("5 3 10 0 0 3"));
    EXPECT_EQ(app().lastTestStars, 3);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_startRecord"), SizeIs(5));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_audioAnalysis"), IsEmpty());
    EXPECT_EQ(device.timesLogged("*asks them again*"), 0);
}

TEST(UnitTestEnds, TheReviewAsksTheWholeLevelAndEndsAsAStepOfKindOne) {
    Device device(kPhone);
    device.startStep(2, 6, StepKind::UnitGame);
    device.wait(1);
    device.shot("review");
    playTest(device);
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("100 100 100 100 100 100"));
    // Unlike the test, the review neither asks the host for stored stars nor checks the recorder.
    EXPECT_THAT(device.host().calls("getStarByLevelAndUnit"), IsEmpty());
    EXPECT_THAT(device.reports(), ElementsAre("2 6 1 0 0 0"));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_checkRecord"), IsEmpty());
    EXPECT_EQ(device.timesLogged("*asks them again*"), 0) << "no entry is asked twice";
    int clips = 0;
    for (const std::string& clip : device.sounds()) {
        if (!matches("res/pub_element/*", clip)) continue;
        // Characters 19 and 30 are the unit's digit in the folder and in the file name, both 3 in
        // the example below. This works for levels and units of one digit.
        ++clips;
        // "res/pub_element/L2U3/audio/l2u3_..."
        EXPECT_EQ(clip[19], clip[30]) << clip << " is played from the folder of its own unit";
    }
    // Without this the loop would pass even if no clip had matched the pattern.
    EXPECT_GT(clips, 12);
    device.tapReward();
    device.wait(4);
    EXPECT_GE(device.host().leaveRequests(), 1);
}

TEST(UnitTestScores, AreWorkedOutAsByHand) {
    struct Case {
        int level;
        // Right answers and questions asked, in the order word hearing, word recognition,
        // spelling, sentence listening, sentence recognition, reading. On level 1 the first is
        // copied into the second and the fourth into the fifth. On level 3 only the latter
        // happens, so the 2 of 2 given there for sentence recognition ends as 0.
        std::array<Tally, kPartCount> tallies;
        // Fractions are cut off, not rounded: 2 of 3 is 66, and 13 of 22 is 59.
        std::array<int, kPartCount> percentages;
        // None for an average of 0, one below 60, two from 60 and three only at 100. The average
        // itself is not rounded, so 59.83 stays at one star and 99.83 at two.
        int stars;
    };
    const Case cases[] = {
        // The copies make a flawless level-1 test whole.
        {1, {{{4, 4}, {}, {3, 3}, {2, 2}, {}, {3, 3}}}, {100, 100, 100, 100, 100, 100}, 3},
        // 99.83 on average.
        {5, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {99, 100}}}, {100, 100, 100, 100, 100, 99}, 2},
        {5, {{{3, 5}, {3, 5}, {3, 5}, {3, 5}, {3, 5}, {3, 5}}}, {60, 60, 60, 60, 60, 60}, 2},
        // 59.83.
        {5, {{{1, 1}, {1, 1}, {1, 1}, {0, 1}, {0, 1}, {13, 22}}}, {100, 100, 100, 0, 0, 59}, 1},
        // 2 of 3 is 66, 1 of 3 is 33: 60.67.
        {6, {{{2, 3}, {2, 3}, {1, 3}, {2, 3}, {1, 3}, {3, 3}}}, {66, 66, 33, 66, 33, 100}, 2},
        // Level 3 keeps its own word recognition, and copies sentence listening.
        {3, {{{0, 2}, {1, 2}, {0, 1}, {0, 2}, {2, 2}, {0, 1}}}, {0, 50, 0, 0, 0, 0}, 1},
        {4, {{{0, 2}, {0, 2}, {0, 1}, {0, 2}, {}, {0, 1}}}, {0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& each : cases) {
        const TestScoreReport report = scoreReport(each.tallies, each.level);
        EXPECT_EQ(report.percentages, each.percentages) << "level " << each.level;
        EXPECT_EQ(report.stars, each.stars) << fmt::format("{}", fmt::join(each.percentages, " "));
    }
}

// The level's plan asks only one kind of question, so many in each style.
void planOnly(Device& device, int level, const std::string& kind, std::vector<int> counts) {
    device.editPropertyList(kTable, [=](Value& table) {
        Value plan = Value::dictionary(), kinds = Value::array(), styles = Value::dictionary();
        kinds.append(Value(kind));
        // Counts of 0, 0 and 1 become style1 "0", style2 "0" and style3 "1", with a gamecount of
        // "1". Styles are numbered from 1, and the numbers are stored as text.
        int total = 0;
        for (size_t style = 0; style < counts.size(); ++style) {
            styles.set(fmt::format("style{}", style + 1), Value(fmt::to_string(counts[style])));
            total += counts[style];
        }
        plan.set("gametype", kinds);
        plan.set("gamecount", Value(fmt::to_string(total)));
        plan.set(kind, styles);
        // Replaces the level's whole plan, so the kinds it asked before are gone.
        table.set(fmt::format("level{}", level), plan);
    });
}

// The unit's dictionary holds only these words, each with the entry of the first word of the file.
void onlyWords(Device& device, int level, int unit, std::vector<std::string> words) {
    device.editPropertyList(unitDictionary(level, unit), [=](Value& dictionary) {
        // Built aside and assigned at the end, because the entries are read from the dictionary
        // that it replaces. A word the unit has keeps its own entry; a new one, such as abcdef,
        // borrows the first.
        Value kept = Value::dictionary();
        for (const std::string& word : words)
            kept.set(word, dictionary.contains(word) ? dictionary[word] : dictionary.at(0));
        dictionary = kept;
    });
}

WordSpellingLayer& waitForSpelling(Device& device) {
    device.waitUntil(
        [&] {
            const auto* layer = device.first<WordSpellingLayer>();
            return layer && layer->isTouchEnabled();
        },
        "a word to spell");
    return *device.first<WordSpellingLayer>();
}

SpellSprite* trayTileFor(const WordSpellingLayer& layer, const SpellSprite& blank) {
    // Unlike tile(), this also gives a tile that lies on another blank of the same letter; only
    // one already on this blank is passed over.
    for (const Ref<SpellSprite>& each : layer.trayTiles()) {
        if (each->ownLetterName() == blank.ownLetterName() && each->partner() != &blank) return each;
    }
    return nullptr;
}

TEST(UnitTestSpelling, PlacedTilesMoveAndSwapAndTheWordIsCheckedWhenEveryBlankIsFilled) {
    Device device;
    planOnly(device, 1, "spelling", {0, 0, 1});
    onlyWords(device, 1, 1, {"abcdef"});
    device.startStep(1, 1, StepKind::Test);
    WordSpellingLayer& layer = waitForSpelling(device);
    ASSERT_THAT(layer.blanks(), SizeIs(3));
    ASSERT_THAT(layer.trayTiles(), SizeIs(3)) << "no wrong tile with several blanks";
    SpellSprite &first = *layer.blanks()[0], &second = *layer.blanks()[1], &third = *layer.blanks()[2];
    SpellSprite *forFirst = trayTileFor(layer, first), *forSecond = trayTileFor(layer, second);
    // The tile that is pushed off the third blank later is to land here, in the place the other
    // one came from.
    const Vec2 secondsHome = forSecond->position();

    device.drag(forFirst, &second);
    // The same tile goes on from the second blank to the third, with no return to the tray
    // between.
    device.drag(forFirst, &third);
    EXPECT_EQ(second.partner(), nullptr) << "a tile that moves on leaves its blank";
    device.drag(forSecond, &third);
    EXPECT_LT(distance(forFirst->position(), secondsHome), 1) << "the tile that it displaces takes its place";
    // This move and the next put the two tiles on each other's blanks. The third blank is empty
    // again, so the wrong order is not judged.
    device.drag(forFirst, &second);
    device.drag(forSecond, &first);
    device.shot("wrong-way-round");
    // Dropped on the blank that forFirst holds, forSecond sends it to the blank it has just left,
    // and both are then right.
    device.drag(forSecond, &second);
    EXPECT_EQ(first.partner(), forFirst) << "the two swap";
    EXPECT_EQ(checks(device), 0);

    // This fills the last empty blank, and that is what sets off the check.
    device.drag(trayTileFor(layer, third), &third);
    device.wait(0.5);
    device.shot("spelt");
    EXPECT_EQ(device.timesHeard(kYes), 1);
    EXPECT_EQ(device.timesHeard(kNo), 0);
}

TEST(UnitTestSpelling, EitherCopyOfALetterFitsEitherBlank) {
    Device device;
    planOnly(device, 1, "spelling", {0, 0, 1});
    onlyWords(device, 1, 1, {"llll"});
    device.startStep(1, 1, StepKind::Test);
    WordSpellingLayer& layer = waitForSpelling(device);
    ASSERT_THAT(layer.blanks(), SizeIs(2));
    // The tiles are crossed on purpose: the first goes to the second blank and the second to the
    // first. The word is right all the same, as the letters decide.
    device.drag(layer.trayTiles()[0], layer.blanks()[1]);
    device.drag(layer.trayTiles()[1], layer.blanks()[0]);
    EXPECT_EQ(device.timesHeard(kYes), 1);
}

TEST(UnitTestSpelling, AWrongLetterShowsACrossAndTheWrittenWord) {
    Device device;
    planOnly(device, 1, "spelling", {1});
    onlyWords(device, 1, 1, {"red"});
    device.startStep(1, 1, StepKind::Test);
    WordSpellingLayer& layer = waitForSpelling(device);
    ASSERT_THAT(layer.trayTiles(), SizeIs(2));
    const SpellSprite& blank = *layer.blanks()[0];
    // Letters are numbered from a = 1, so r is 18.
    EXPECT_TRUE(device.find(letterOutline(18))) << "the first style shows the outline of the r";
    std::set<float> trayX;
    // Measured from the middle of the window and collected in a set, so the test does not depend
    // on which of the two tiles comes first.
    for (const auto& each : layer.trayTiles()) trayX.insert(std::round(each->x() - windowCentre().x));
    EXPECT_THAT(trayX, ElementsAre(0, 320));

    SpellSprite* wrong = tile(layer, blank, false);
    // Press, move and cancel end the drag over the blank without a release, so no tile may stay
    // there and nothing is judged yet.
    device.press(wrong);
    device.moveTo(&blank);
    device.cancel();
    EXPECT_EQ(blank.partner(), nullptr) << "a cancelled drag is a drop that misses";
    device.drag(wrong, &blank);
    device.wait(0.5);
    device.shot("wrong");
    EXPECT_EQ(device.timesHeard(kNo), 1);
    EXPECT_TRUE(device.find(kCross));
    EXPECT_TRUE(device.find("l1u1_board.png"));
    EXPECT_TRUE(device.find("l1u1_red_word.png"));
    EXPECT_FALSE(device.find(letterFrame(18))) << "the right tile is put away";
    EXPECT_EQ(device.timesHeard("l1u1_red_1.mp3"), 2);
    device.waitForReward();
    // Spelling is the third figure, 0 for the wrong answer. The other five are 0 because the plan
    // asks no question of their kinds.
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("0 0 0 0 0 0"));
}

TEST(UnitTestSpelling, ASecondFingerMovesNoTile) {
    Device device;
    planOnly(device, 1, "spelling", {1});
    device.startStep(1, 1, StepKind::Test);
    WordSpellingLayer& layer = waitForSpelling(device);
    SpellSprite &held = *layer.trayTiles()[0], &other = *layer.trayTiles()[1];
    const Vec2 otherHome = other.position();
    // The last argument is the finger. Finger 0 holds its tile throughout while finger 1 tries to
    // take the other.
    device.press(&held, 0);
    device.press(&other, 1);
    device.moveTo(Vec2{200, 200}, 0.2, 1);
    device.release(1);
    EXPECT_LT(distance(other.position(), otherHome), 1);
    device.moveTo(layer.blanks()[0], 0.2, 0);
    device.release(0);
    // The held tile may be the right or the wrong one, so either verdict counts. One blank is all
    // there is to fill, and the check shows that the first finger's drag survived the second.
    EXPECT_EQ(checks(device), 1);
}

TEST(UnitTestSpelling, TheTilesOfALongWordAreSmallerOnANarrowScreen) {
    // A word of nine letters is made smaller on the tablet but keeps its full size on the phone;
    // one of ten letters is made smaller there too.
    for (auto [display, word, scale] : {std::tuple{kTablet, "sharpener", 0.9f},
                                        {kPhone, "sharpener", 1.0f},
                                        {kPhone, "sunglasses", 0.8f}}) {
        Device device(display);
        planOnly(device, 5, "spelling", {1});
        onlyWords(device, 5, 3, {word});
        device.startStep(5, 3, StepKind::Test);
        const WordSpellingLayer& layer = waitForSpelling(device);
        EXPECT_FLOAT_EQ(layer.trayTiles()[0]->scale(), scale) << word << " on the " << display.name;
    }
}

TEST(UnitTestSpelling, AWordThatCannotBeSpeltIsNeverAsked) {
    Device device;
    planOnly(device, 5, "spelling", {1, 1});
    // The hyphen rules out the first word and the capital the last, which leaves pen alone for the
    // two questions planned.
    onlyWords(device, 5, 3, {"pencil-case", "pen", "Pen"});
    device.startStep(5, 3, StepKind::Test);
    playTest(device);
    EXPECT_GE(device.timesLogged("*does not ask to spell pencil-case"), 1);
    EXPECT_GE(device.timesLogged("*does not ask to spell Pen"), 1) << "the letters have no capitals";
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("0 0 100 0 0 0"))
        << "pen is asked twice, from a pool filled again";
}

TEST(UnitTestPlan, KindsAndStylesComeInTheirOrderAndWhatCannotBePlayedIsSkipped) {
    Device device;
    device.editPropertyList(kTable, [](Value& table) {
        Value plan = Value::dictionary(), kinds = Value::array(), spelling = Value::dictionary();
        // The unknown kind stands between known ones, and wordHearing has no styles below, so play
        // must pass over both and go on to the second spelling.
        for (const char* kind : {"spelling", "riddles", "wordHearing", "spelling"}) kinds.append(Value(kind));
        for (auto [style, count] : {std::pair{"style1", "2"}, {"style2", "0"}, {"style3", "1"}})
            spelling.set(style, Value(count));
        plan.set("gametype", kinds);
        // Spelling asks 2 + 0 + 1 questions and is named twice, which makes six.
        plan.set("gamecount", Value("6"));
        plan.set("spelling", spelling);
        plan.set("wordHearing", Value::dictionary());
        table.set("level1", plan);
    });
    device.startStep(1, 1, StepKind::Test);
    std::string hints;
    device.waitUntil(
        [&] {
            const auto* layer = device.first<WordSpellingLayer>();
            // A question is noted only while all its blanks are empty. The answer given right
            // after fills one, so a word with several blanks still adds a single digit.
            const auto isEmpty = [](const auto& blank) { return !blank->partner(); };
            if (layer && layer->isTouchEnabled() && std::ranges::all_of(layer->blanks(), isEmpty))
                hints += device.find(letterOutline("*")) ? "1" : "3";
            answer(device, true);
            device.wait(Player::kPause);
            return device.showsReward();
        },
        "the end of the test");
    EXPECT_EQ(hints, "113113") << "the kind named twice is played twice, each time in styles 1, 1 and 3";
    EXPECT_EQ(device.timesLogged("*no kind of question named riddles"), 1);
    EXPECT_EQ(device.timesLogged("*asks no question of the kind wordHearing"), 1);
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("0 0 100 0 0 0"));
    EXPECT_EQ(device.findLabel("6")->text(), "6");
}

TEST(UnitTestPictures, AUnitWithTooFewWordsShowsFewerCards) {
    Device device;
    // The second style shows four cards when the unit has words enough.
    planOnly(device, 3, "wordRecognition", {0, 1});
    onlyWords(device, 3, 1, {"grandpa", "grandma"});
    device.startStep(3, 1, StepKind::Test);
    device.waitUntil(
        [&] {
            const auto* layer = device.first<PictureChoiceLayer>();
            return layer && layer->isTouchEnabled();
        },
        "the cards");
    EXPECT_THAT(device.first<PictureChoiceLayer>()->cards(), SizeIs(2));
    playTest(device);
    // Word recognition is the second figure, so the one question was answered right with only two
    // cards.
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("0 100 0 0 0 0"));
}

PictureChoiceLayer& waitForCards(Device& device) {
    device.waitUntil(
        [&] {
            const auto* layer = device.first<PictureChoiceLayer>();
            return layer && layer->isTouchEnabled();
        },
        "the cards");
    return *device.first<PictureChoiceLayer>();
}

TEST(UnitTestPictures, FourCardsFitUnderTheRaisedBoardOnANarrowScreen) {
    Device device(kTablet);
    planOnly(device, 3, "wordRecognition", {0, 1});
    device.startStep(3, 1, StepKind::Test);
    const PictureChoiceLayer& layer = waitForCards(device);
    device.shot("four");
    ASSERT_THAT(layer.cards(), SizeIs(4));
    const Rect board = device.find(kWordBoard)->worldBounds();
    const Rect window(Vec2{}, windowSize());
    for (const auto& each : layer.cards()) {
        const Rect box = each->worldBounds();
        EXPECT_FALSE(box.intersects(board));
        // With its lower left and its upper right corner inside the window, the whole card is
        // inside.
        EXPECT_TRUE(window.contains(box.origin()) &&
                    window.contains(box.origin() + Vec2{box.width, box.height}));
        // The inner loop meets the card itself too, and a card overlaps itself, so that pair is
        // let through.
        for (const auto& other : layer.cards())
            EXPECT_TRUE(other == each || !box.intersects(other->worldBounds()));
    }
}

TEST(UnitTestPictures, TheBoardSaysItAgainAndAWrongCardShowsTheRightOne) {
    Device device;
    planOnly(device, 1, "wordHearing", {1});
    device.startStep(1, 1, StepKind::Test);
    PictureChoiceLayer& layer = waitForCards(device);
    ASSERT_THAT(layer.cards(), SizeIs(2));
    TestSprite* right = card(device, layer, true);
    // The pattern leaves the level and unit open and fixes the word, so only this card's clip is
    // counted.
    const std::string said = fmt::format("*{}_1.mp3", right->testName());
    EXPECT_EQ(device.timesHeard(said), 1);
    device.tap(device.find(kSpeaker));
    EXPECT_EQ(device.timesHeard(said), 2);

    device.tap(card(device, layer, false));
    // The question is already decided, so this tap must count for nothing: the one kYes below
    // comes with the showing of the right card 2.6 s after the wrong tap.
    device.tap(right);
    EXPECT_EQ(device.timesHeard(kNo), 1);
    device.wait(0.3);
    EXPECT_TRUE(device.find(kCross));
    device.wait(2.3);
    device.shot("shown");
    EXPECT_TRUE(device.find(kTick));
    EXPECT_EQ(device.timesHeard(kYes), 1);
    EXPECT_EQ(device.timesHeard(said), 3) << "the right card says its word";
    device.waitForReward();
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("0 0 0 0 0 0"));
}

TEST(UnitTestPictures, ASentenceWithoutItsOwnPictureShowsTheWordsPicture) {
    Device device;
    planOnly(device, 1, "sentenceListening", {1});
    device.editPropertyList(unitDictionary(1, 1), [](Value& dictionary) {
        // The keys are copied first, because the loop changes the dictionary that they come from.
        for (const std::string& word : std::vector(dictionary.keys())) {
            Value entry = dictionary[word];
            entry.erase("pic_img");
            dictionary.set(word, entry);
        }
    });
    device.startStep(1, 1, StepKind::Test);
    PictureChoiceLayer& layer = waitForCards(device);
    // With pic_img gone, a card for the word w has to fall back on l1u1_w.png.
    for (const auto& each : layer.cards())
        EXPECT_EQ(each->picture()->frameName(), fmt::format("l1u1_{}.png", each->testName()));
    device.shot("sentences");
}

ReadAloudLayer& waitForTake(Device& device) {
    // A busy recorder means that a take is running, so the reading layer is on the screen by then.
    device.waitUntil([&] { return device.recorder().isBusy(); }, "a take");
    return *device.first<ReadAloudLayer>();
}

TEST(UnitTestReading, TheFirstWordIsIntroducedAndItsModelCanBeHeardAgain) {
    Device device;
    planOnly(device, 3, "readWords", {1});
    onlyWords(device, 3, 3, {"double-deckerbus"});
    device.startStep(3, 3, StepKind::Test);
    device.waitToHear(kFollowWord);
    const double introduced = device.now();
    device.waitToHear("l3u3_double-deckerbus_1.mp3");
    EXPECT_NEAR(device.now() - introduced, 4.5, 0.05);
    // The host reports a finished recording before a take has begun. Nothing may be judged by it,
    // which is checked once the real take is running.
    entry::nativePlayAudioFinished(int(RecordType::TestWords), 1);
    // A tap on the board before the take says the model again and resets the record once.
    device.tap(device.find(kWordBoard));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_resetRecord"), SizeIs(1));
    EXPECT_EQ(device.timesHeard("l3u3_double-deckerbus_1.mp3"), 2);
    const double replayed = device.now();

    device.waitToHear(kTakeComing);
    // The wait for the take starts anew with the replay: the signal comes one clip length after
    // it, not after the first hearing.
    EXPECT_NEAR(device.now() - replayed,
                measureClip(files::fullPath("res/pub_element/L3U3/audio/l3u3_double-deckerbus_1.mp3")), 0.05);
    waitForTake(device);
    device.shot("recording");
    // The word goes to the host in the form in which it is spoken: the hyphen becomes a space and
    // the joined bus a word of its own.
    EXPECT_THAT(device.host().calls("sendMSG_SBC_startRecord"), ElementsAre("double decker bus 4 1"));
    EXPECT_EQ(checks(device), 0) << "an answer before the take is dropped";
    device.tap(device.find(kWordBoard));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_resetRecord"), SizeIs(1)) << "no replay while recording";
    device.waitForReward();
    EXPECT_EQ(device.timesHeard(kYes), 1);
}

TEST(UnitTestReading, ALongModelIsHeardToItsEndBeforeTheTake) {
    Device device;
    planOnly(device, 1, "readWords", {1});
    device.host().on("sendMSG_getMediaDuring",
                     [](const FakeHost::Arguments&) { return java::Argument(9.0f); });
    device.startStep(1, 1, StepKind::Test);
    device.waitToHear("l1u1_*_1.mp3", 10);
    const double model = device.now();
    device.waitToHear(kTakeComing, 15);
    EXPECT_NEAR(device.now() - model, 9, 0.05);
}

TEST(UnitTestReading, FiftyNineFailsSixtyPassesAndSilenceIsNotScored) {
    Device device;
    planOnly(device, 4, "readSentences", {1, 2});
    onlyWords(device, 4, 2, {"yo-yo", "ball", "doll"});
    // One take for each of the three sentences, one point below the pass mark, right on it, and
    // silent. One of three gives the 33 below, and the silent take accounts for there being two
    // analyses.
    device.recorder().script = {{59, true}, {60, true}, SpeechRecorder::kSilence};
    device.startStep(4, 2, StepKind::Test);
    device.waitForReward(120);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_audioAnalysis"), SizeIs(2));
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("0 0 0 0 0 33"));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_startRecord"), Contains("The yo yo is in the box. 5 0"));
    // Each style has an introduction of its own. The second asks two questions but is introduced
    // once.
    EXPECT_EQ(device.timesHeard(kFollowSentence), 1);
    EXPECT_EQ(device.timesHeard(kSelfSentence), 1)
        << "the second style's layer introduces its first question";
}

TEST(UnitTestReading, AHostThatNeverAnswersKeepsTheQuestionWaitingAndBackStillLeaves) {
    Device device;
    planOnly(device, 1, "readWords", {0, 1});
    // The recorder takes the request but never sends a result back.
    device.recorder().answers = false;
    device.startStep(1, 1, StepKind::Test);
    waitForTake(device);
    // Half a minute without a result must bring neither a verdict nor the reward; the question
    // waits.
    device.wait(30);
    EXPECT_EQ(checks(device), 0);
    EXPECT_FALSE(device.showsReward());
    // Leaving has to work while the take is still open, and the host is asked exactly once.
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

}  // namespace
}  // namespace test
