/*
 * Plays the double speaking game, in which a child and a parent read the same items by turns,
 * scored and unscored, on tablet and phone windows. The first tests call the plain functions for
 * play list, grade bands and verdict. The later ones open a whole game, script what the recorder
 * hears, tap through the turns and compare the calls that reached the host. Script entries are
 * used up in turn order, child before parent, so their positions decide who gets which score.
 * takeTurn plays a single turn under a test's eye, and a Player finishes the rest.
 */
#include "Game/speakingGame/double/DoublePractice.h"
#include "Game/speakingGame/double/DoublePracticeFiles.h"
#include "Game/speakingGame/double/DoubleScoreBoard.h"
#include "app/Catalogue.h"
#include "bridge/RecordType.h"
#include "engine/platform/Platform.h"
#include "entry/Entries.h"
#include "support/Gate.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::doublePractice;
using game::speaking::promptName;
using Take = SpeechRecorder::Take;
constexpr Take kGood = SpeechRecorder::kGood;
// A poor take is heard and scores 40, under the pass mark of 60, while a good one scores 90. A
// silent take differs from both: the scored game does not send it for analysis.
constexpr Take kPoor = SpeechRecorder::kPoor;
constexpr Take kSilence = SpeechRecorder::kSilence;

const std::string kTabletButton = tabletRecordButton("*");
const std::string kPhoneButton = phoneRecordButton("*");

// A phone of 3:4, upright.
constexpr Display kShortPhone{"ShortPhone", 768, 1024, false};

// Tablet and phone name their microphone pictures differently, so the lookup goes by the display's
// tablet flag. Both names are static constants, which keeps the returned reference valid.
const std::string& buttonOf(const Device& device) {
    return device.display().tablet ? kTabletButton : kPhoneButton;
}

// The child and the parent tap the microphone whenever it shows; a tap before it opens does nothing.
void tapMicrophone(Device& device) {
    // While no button shows, the search gives null and the tap is left out, so this may be called
    // at any moment of the game.
    if (Sprite* button = device.find(buttonOf(device))) device.tap(button);
}

// The board counts as up when its share button can be found too, since the tests tap that label
// right after playing to the end.
bool boardIsUp(Device& device) {
    return device.first<game::DoubleScoreBoard>() && device.findLabel("炫耀一下");
}

// The family's "76" and its "%" stand apart.
void expectSignAfterNumber(Device& device) {
    // This fits a game whose verdict is 76, as the one scripted by kMix is. The ASSERT leaves this
    // helper before a null label is read, but the calling test goes on.
    const Label* number = device.findLabel("76");
    const Label* sign = device.findLabel("%");
    ASSERT_TRUE(number && sign);
    EXPECT_FALSE(number->worldBounds().intersects(sign->worldBounds()));
}

const Player kTabletPlayer("double-speaking", tapMicrophone, boardIsUp);
const Player kPhonePlayer("double-speaking-phone", tapMicrophone, boardIsUp);
// The unscored practice stays on its last screen.
bool isOver(Device& device) {
    // Null before the game's layer exists, which counts as not over, so the player keeps tapping.
    const auto* game = device.first<game::DoublePracticeLayer>();
    return game && game->isOver();
}
const Player kUnscoredTabletPlayer("double-speaking-unscored", tapMicrophone, isOver);
const Player kUnscoredPhonePlayer("double-speaking-unscored-phone", tapMicrophone, isOver);

// Taps until the recorder has been started once more.
void takeTurn(Device& device) {
    // The count is taken before the first tap, and the condition taps again at each check. A tap
    // that comes too early is thus repeated until one opens the microphone, and an earlier take
    // cannot be mistaken for the new one.
    const int before = device.recorder().starts();
    device.waitUntil(
        [&] {
            tapMicrophone(device);
            return device.recorder().starts() > before;
        },
        "a take to start");
}

// Items are sorted by their order value, read from a string. Order 1 puts "yo-yo" first, "b" and
// "a" share order 2 and come out as they were set, and the entries with orders 7 and 0 are left
// out.
TEST(DoublePractice, PlaysItemsByOrderAndSplitsCharactersWhole) {
    Value info = Value::dictionary();
    const auto entry = [](const char* order, const char* kind) {
        Value value = Value::dictionary();
        value.set("order", Value(order));
        value.set("isword", Value(kind));
        return value;
    };
    info.set("b", entry("2", "0"));
    info.set("yo-yo", entry("1", "1"));
    info.set("lost", entry("7", "1"));
    info.set("a", entry("2", "1"));
    info.set("zero", entry("0", "1"));
    const auto scored = game::doublePractice::playList(info, 1, true);
    std::vector<std::string> texts, keys;
    for (const auto& item : scored) texts.push_back(item.text), keys.push_back(item.key);
    // With the last argument true the hyphen becomes a space in the text, while the key keeps it,
    // because the key still has to find the item's entry.
    EXPECT_THAT(texts, ElementsAre("yo yo", "b", "a"));
    EXPECT_THAT(keys, ElementsAre("yo-yo", "b", "a"));
    EXPECT_EQ(game::doublePractice::playList(info, 1, false).front().text, "yo-yo");

    using game::doublePractice::characters;
    EXPECT_THAT(characters("a猫é"), ElementsAre("a", "猫", "é"));
    // The cat is a single character of four bytes in UTF-8. Splitting must go by the length its
    // lead byte announces, or the "!" after it would not stand alone.
    EXPECT_THAT(characters("\xF0\x9F\x90\x88!"), ElementsAre("\xF0\x9F\x90\x88", "!"));
    // A stray continuation byte stands alone; a character cut short keeps what there is.
    EXPECT_THAT(characters("\x80x\xE7\x8C"), ElementsAre("\x80", "x", "\xE7\x8C"));
}

TEST(DoublePractice, GradesByBand) {
    using game::doublePractice::bandOf;
    struct Case {
        int score;
        bool word;
        int prompt, face;
        float wait;
    };
    // The bands meet at 90 and 60, so the cases sit on both sides of each: 90 gives face 1, 89 and
    // 60 face 2, 59 face 3. The kind of item matters below 60 alone, where a word gets prompt 10
    // and a sentence 11, and where the wait grows from 1 to 3.5 seconds.
    for (const Case& c : {Case{100, false, 6, 1, 1},
                          {90, true, 6, 1, 1},
                          {89, false, 7, 2, 1},
                          {60, true, 7, 2, 1},
                          {59, false, 11, 3, 3.5f},
                          {59, true, 10, 3, 3.5f},
                          {0, false, 11, 3, 3.5f}}) {
        SCOPED_TRACE(c.score);
        const auto band = bandOf(c.score, c.word);
        EXPECT_EQ(band.prompt, c.prompt);
        EXPECT_EQ(band.face, c.face);
        EXPECT_EQ(band.wait, c.wait);
    }
    using game::doublePractice::unscoredBand;
    // The arguments are, in order: whether a voice was heard, whether the item is a word, whether
    // this is the tablet, and a switch between the two praises 7 and 6. The word flag changes the
    // prompt just on the phone, and there just for silence.
    EXPECT_EQ(unscoredBand(true, false, true, true).prompt, 7);
    EXPECT_EQ(unscoredBand(true, false, true, false).prompt, 6);
    EXPECT_EQ(unscoredBand(false, false, true, false).prompt, 10) << "the tablet ignores the kind";
    EXPECT_EQ(unscoredBand(false, false, false, false).prompt, 11);
    EXPECT_EQ(unscoredBand(false, true, false, false).prompt, 10);
}

TEST(DoubleScoreBoard, JudgesTheFamilyByItsMean) {
    struct Case {
        int child, parent, kind, beaten, total;
    };
    // The total is the mean with its half cut off: 75 and 80 make 77.5 and show 77, 9 and 10 show
    // 9. Kind 1 starts at 80 and kind 2 at 60. The beaten figure moves in steps, as the played
    // game below gets 76 for a total of 62, just as 60 does here.
    for (const Case& c : {Case{80, 80, 1, 91, 80},
                          {60, 60, 2, 76, 60},
                          {9, 10, 3, 2, 9},
                          {75, 80, 2, 83, 77},
                          {100, 90, 1, 99, 95},
                          {100, 81, 1, 94, 90},
                          {20, 21, 3, 31, 20},
                          {0, 0, 3, 2, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.child, c.parent));
        const auto verdict = game::scoreBoard::verdictOf(c.child, c.parent);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.beaten, c.beaten);
        EXPECT_EQ(verdict.total, c.total);
    }
    EXPECT_STREQ(game::scoreBoard::verdictOf(80, 80).title, "学霸家庭");
    EXPECT_STREQ(game::scoreBoard::verdictOf(60, 60).title, "亲子好声音");
    // A mean of 59.5 stays in the lowest band; rounding it up to 60 would give the middle title
    // instead.
    EXPECT_STREQ(game::scoreBoard::verdictOf(59, 60).title, "口语未来之星");
}

// The four items of the sample issue; the child and the parent by turns, eight takes.
const std::vector<Take> kMix = {Take{90}, kPoor, kSilence, Take{100}, Take{60}, Take{59}, Take{75}, Take{80}};
// Child: 90 + 0 + 60 + 75 = 225, over 4: 56. Parent: 40 + 100 + 59 + 80 = 279: 69. Mean 62.5.
constexpr const char* kChildAverage = "56";
// Averages are cut, not rounded: 279 over 4 is 69.75 and shows as 69. The board's total then comes
// from the cut averages, (56 + 69) / 2 = 62.5, which shows as 62.
constexpr const char* kParentAverage = "69";

using ScoredTablet = TestWithParam<Display>;
// The lambda puts the display's name into the test's name, so the names must differ from each
// other and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ScoredTablet, Values(kTablet, kWideTablet),
                         [](const auto& info) { return info.param.name; });

TEST_P(ScoredTablet, TwoPlayersReadFourItemsAndTheBoardShowsTheirAverages) {
    Device device(GetParam());
    // The eight scripted takes cover the game exactly: four items, read by two speakers. The first
    // two turns are stepped through by hand, and the player uses up the other six.
    device.recorder().script = {kMix.begin(), kMix.end()};
    device.open("double-speaking");
    device.waitToHear(promptName(1));
    // The engine has to be started by the time the opening prompt is heard, and once for the whole
    // game rather than once per take.
    EXPECT_THAT(device.host().calls("sendMSG_SBC_initEngine"), SizeIs(1));
    device.shot("0-opening");

    // The microphone shows before it opens: an early tap starts nothing.
    Sprite* button = device.waitFor(kTabletButton, 30);
    device.tap(button);
    device.wait(1);
    EXPECT_EQ(device.recorder().starts(), 0);
    device.shot("1-child");

    takeTurn(device);
    device.waitToHear(promptName(6));
    EXPECT_TRUE(device.findLabel("90"));
    EXPECT_TRUE(device.find(tabletFace(1)));
    // Prompt 30 comes between the child's feedback and the parent's turn, so hearing it means the
    // next take belongs to the parent.
    device.waitToHear(promptName(30));
    takeTurn(device);
    device.waitToHear(promptName(10));  // a poor take of a word
    device.shot("2-parent");
    kTabletPlayer.playToEnd(device);
    device.wait(1.2);  // it grows
    device.shot("3-board");

    // A take's string is the text, a figure that is 1 throughout this game, and 1 for a word or 0
    // for a sentence. Each item stands twice in a row, since both speakers read it before the next
    // one comes.
    EXPECT_THAT(
        device.host().calls("sendMSG_SBC_startRecord"),
        ElementsAre("cat 1 1", "cat 1 1", "Good morning. 1 0", "Good morning. 1 0", "I have a balloon. 1 0",
                    "I have a balloon. 1 0", "Good night. 1 0", "Good night. 1 0"));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_audioAnalysis"), SizeIs(7)) << "none for the silent take";
    EXPECT_EQ(device.timesHeard(promptName(11)), 2) << "the silent take and 59, both of sentences";
    // These are the takes of 60, 75 and 80, which lie in the middle band from 60 to 89.
    EXPECT_EQ(device.timesHeard(promptName(7)), 3);
    EXPECT_TRUE(device.findLabel(kChildAverage));
    EXPECT_TRUE(device.findLabel(kParentAverage));
    EXPECT_TRUE(device.findLabel("亲子好声音"));
    expectSignAfterNumber(device);
    EXPECT_TRUE(device.findLabel("76"));
    EXPECT_TRUE(device.findLabel("62"));
    EXPECT_THAT(device.host().calls("setAudioTestFinished"), SizeIs(1));
    EXPECT_THAT(device.host().calls("updateCourseProgress"), IsEmpty());

    device.tap(device.findLabel("炫耀一下"));
    device.shot("3-gate");
    // The tap on the share button opens the parent gate first. The host hears of the sharing once
    // the gate is passed, and then gets the two averages, child before parent.
    EXPECT_THAT(device.host().calls("sendMSG_openShareAudioTest"), IsEmpty());
    passParentGate(device);
    EXPECT_THAT(device.host().calls("sendMSG_openShareAudioTest"), ElementsAre("56 69"));
    device.tap(device.find(kClose));
    // The tablet's board takes a while to go, so the test waits for it before it looks for the
    // restart button. The phone's board is gone right after the tap.
    device.waitUntil([&] { return !device.first<game::DoubleScoreBoard>(); }, "the board to close");
    Sprite* restart = device.waitFor(kTabletRestart, 5);
    device.shot("4-restart");
    device.tap(restart);
    device.waitUntil([&] { return device.timesHeard(promptName(1)) == 2; }, "the opening again");
    device.wait(1);
    EXPECT_FALSE(device.find(kTabletRestart)) << "the restart control fades";
}

// However wide the window, the child's head, face and grade stand in the list's left column, the parent's in
// its right one, and the microphone on the line between them.
TEST_P(ScoredTablet, EachSpeakerStandsInTheirOwnColumnOfTheList) {
    using Layer = game::DoublePracticeLayer;
    Device device(GetParam());
    device.open("double-speaking");
    const Rect list = device.waitFor(kSeparator, 30)->worldBounds();
    const float between = device.find(kDivider)->worldBounds().centre().x;
    EXPECT_NEAR(between, list.centre().x, 2);
    // The layer is kept by reference while its children are looked up by tag. Each box is measured
    // in window coordinates, so it can be compared with the list whatever node the child hangs
    // under.
    const Layer& layer = *device.first<Layer>();
    const auto box = [&](int tag) { return layer.child(tag)->worldBounds(); };
    for (int tag : {Layer::kChildHeadTag, Layer::kChildFaceTag, Layer::kChildGradeTag}) {
        SCOPED_TRACE(tag);
        EXPECT_GE(box(tag).x, list.x);
        EXPECT_LE(box(tag).right(), between);
    }
    for (int tag : {Layer::kParentHeadTag, Layer::kParentFaceTag, Layer::kParentGradeTag}) {
        SCOPED_TRACE(tag);
        EXPECT_GE(box(tag).x, between);
        EXPECT_LE(box(tag).right(), list.right());
    }
    EXPECT_NEAR(device.waitFor(kTabletButton, 30)->worldBounds().centre().x, between, 2);
}

TEST_P(ScoredTablet, TheHornSaysItAgainAndStartsTheTurnAfresh) {
    Device device(GetParam());
    // With no answers from the recorder the first take stays open, which gives the horn a running
    // take to break off.
    device.recorder().answers = false;
    device.open("double-speaking");
    takeTurn(device);
    const int teacher = device.timesHeard("practice_1.mp3");
    device.tap(device.find(tabletHorn("*")));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_resetRecord"), SizeIs(1));
    EXPECT_EQ(device.timesHeard("practice_1.mp3"), teacher + 1);
    // The teacher's "Cat." is a fifth of a second long.
    tapMicrophone(device);
    EXPECT_EQ(device.recorder().starts(), 1) << "the microphone waits for the teacher";
    // The fresh turn is for the same item and the same speaker, which is why both recorded strings
    // are "cat 1 1".
    takeTurn(device);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_startRecord"), ElementsAre("cat 1 1", "cat 1 1"));

    // A host that never answers leaves the game waiting; back still works.
    device.wait(20);
    EXPECT_EQ(device.recorder().starts(), 2);
    device.tap(device.find(kScoredBack));
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST_P(ScoredTablet, OrderHyphensAndAnswersForNoTake) {
    Device device(GetParam());
    // The copy of the "cat" entry gets order 2, which "Good morning." has too, and plays after it.
    // "Good night." moves to 9 and drops out. Four items remain, so there are still eight takes,
    // with "yo yo" at positions 4 and 5.
    device.editPropertyList(infoName(1), [](Value& info) {
        Value yoyo = info["cat"];
        yoyo.set("order", Value("2"));
        yoyo.set("isword", Value("1"));
        info.set("yo-yo", yoyo);
        Value night = info["Good night."];
        night.set("order", Value("9"));
        info.set("Good night.", night);
    });
    device.recorder().usual = Take{80};
    device.open("double-speaking");
    device.wait(5);
    // Answers while no take runs are dropped, on both of the type's routes.
    game::entry::nativeRecordAudioFinished(int(game::RecordType::Duel));
    game::entry::nativePlayAudioFinished(int(game::RecordType::Duel), 1);
    device.wait(1);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_audioAnalysis"), IsEmpty());
    kTabletPlayer.playToEnd(device);
    const auto takes = device.host().calls("sendMSG_SBC_startRecord");
    EXPECT_THAT(takes, SizeIs(8));
    EXPECT_EQ(takes[2], "Good morning. 1 0");
    EXPECT_EQ(takes[4], "yo yo 1 1") << "shown without its hyphen, found by its key";
    EXPECT_EQ(std::ranges::count(takes, "Good night. 1 0"), 0);
    EXPECT_TRUE(device.findLabel("80")) << "averaged over the four items played";
}

TEST_P(ScoredTablet, ASecondRoundHasAWorkingRestart) {
    Device device(GetParam());
    device.recorder().usual = kGood;
    device.open("double-speaking");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // A full round is needed each time, because the restart button shows after the board has
        // been closed. The second pass shows that a restarted game can reach its board and be
        // restarted again.
        kTabletPlayer.playToEnd(device);
        EXPECT_TRUE(device.findLabel("90"));
        device.tap(device.find(kClose));
        device.tap(device.waitFor(kTabletRestart, 5));
        device.waitUntil([&] { return device.timesHeard(promptName(1)) == round + 1; }, "the opening again");
    }
    // Two rounds of four items with two speakers make 16 takes. The third opening has begun by
    // now, but no take has started in it.
    EXPECT_THAT(device.host().calls("sendMSG_SBC_startRecord"), SizeIs(16));
    EXPECT_THAT(device.host().calls("setAudioTestFinished"), SizeIs(2));
}

using ScoredPhone = TestWithParam<Display>;
INSTANTIATE_TEST_SUITE_P(, ScoredPhone, Values(kPhone.upright(), kShortPhone),
                         [](const auto& info) { return info.param.name; });

TEST_P(ScoredPhone, TwoPlayersReadFourItemsAndTheBoardShowsTheirAverages) {
    Device device(GetParam());
    device.recorder().script = {kMix.begin(), kMix.end()};
    device.open("double-speaking-phone");
    device.waitToHear(promptName(28));
    device.shot("0-opening");
    device.tap(device.waitFor(kPhoneButton, 30));
    // Half a second after the button appears the microphone is still shut, so the tap just made
    // must not have started a take.
    device.wait(0.5);
    EXPECT_EQ(device.recorder().starts(), 0) << "too early";
    takeTurn(device);
    device.waitToHear(promptName(6));
    device.shot("1-child");
    kPhonePlayer.playToEnd(device);
    device.wait(1.2);
    device.shot("2-board");
    // The narrow upright windows are the ones where the board could stick out, so its left and
    // right edges are checked against the window.
    const Rect panel = device.find(kBoardPanel)->worldBounds();
    EXPECT_GE(panel.x, 0) << "the board within the window's sides";
    EXPECT_LE(panel.x + panel.width, windowSize().width);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_startRecord"), SizeIs(8));
    for (const std::string& take : device.host().calls("sendMSG_SBC_startRecord"))
        EXPECT_THAT(take, HasSubstr(" 1 "));
    EXPECT_TRUE(device.findLabel(kChildAverage));
    EXPECT_TRUE(device.findLabel(kParentAverage));
    EXPECT_TRUE(device.findLabel("亲子好声音"));
    expectSignAfterNumber(device);
    EXPECT_THAT(device.host().calls("setAudioTestFinished"), SizeIs(1));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_initEngine"), SizeIs(1));

    device.tap(device.find(kClose));
    EXPECT_FALSE(device.first<game::DoubleScoreBoard>()) << "the phone's board goes at once";
    device.tap(device.waitFor(kPhoneRestart, 5));
    device.waitUntil([&] { return device.timesHeard(promptName(1)) == 2; }, "the opening again");
    EXPECT_TRUE(device.find(kHeadFrame)) << "the heads are back";
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST_P(ScoredPhone, TheHornStopsTheTakeAndSaysTheItemAgain) {
    Device device(GetParam());
    device.recorder().answers = false;
    device.open("double-speaking-phone");
    takeTurn(device);
    EXPECT_TRUE(device.recorder().isBusy());
    const int teacher = device.timesHeard("practice_1.mp3");
    // The horn is reached by its tag on the game's layer, which is the first child of the running
    // scene.
    device.tap(
        game::director().runningScene()->children().front()->child(game::DoublePracticeLayer::kHornTag));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_resetRecord"), SizeIs(1));
    // The horn has to stop the recorder as well as tell the host; a take left running would
    // overlap the teacher's voice.
    EXPECT_FALSE(device.recorder().isBusy());
    EXPECT_EQ(device.timesHeard("practice_1.mp3"), teacher + 1);
    EXPECT_TRUE(device.find(kHornSaying));
    takeTurn(device);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_startRecord"), ElementsAre("cat 1 1", "cat 1 1"));
}

using UnscoredTablet = TestWithParam<Display>;
INSTANTIATE_TEST_SUITE_P(, UnscoredTablet, Values(kTablet, kWideTablet),
                         [](const auto& info) { return info.param.name; });

TEST_P(UnscoredTablet, PraisesAnyVoiceAndStaysOnItsLastScreen) {
    Device device(GetParam());
    // Child and parent alternate: the child's poor take is praised, the parent is silent, the
    // child is good, the parent is silent again. That makes two silent takes, hence prompt 10
    // twice at the end.
    device.recorder().script = {kPoor, kSilence, kGood, kSilence};
    device.open("double-speaking-unscored");
    takeTurn(device);
    // Either of the two praises may come, so their counts are added up.
    device.waitUntil([&] { return device.timesHeard(promptName(6)) + device.timesHeard(promptName(7)) == 1; },
                     "the praise");
    EXPECT_TRUE(device.find(tabletFace(1)));
    EXPECT_FALSE(device.findLabel("40")) << "no grade is shown";
    device.shot("0-praise");
    takeTurn(device);
    device.waitToHear(promptName(10));
    EXPECT_TRUE(device.find(tabletFace(3)));
    kUnscoredTabletPlayer.playToEnd(device);
    // Ten idle seconds give a board or a restart button time to appear, so that the checks for
    // their absence mean something.
    device.wait(10);
    device.shot("1-end");
    EXPECT_EQ(device.timesHeard(promptName(10)), 2);
    EXPECT_THAT(device.host().calls("sendMSG_startRecord"), Each(Eq("7")));
    EXPECT_THAT(device.host().calls("sendMSG_startRecord"), SizeIs(8));
    // The unscored game records through a host call of its own, so none of the scoring calls may
    // turn up, not even the one that starts the engine.
    for (const char* scorer : {"sendMSG_SBC_startRecord", "sendMSG_SBC_audioAnalysis",
                               "sendMSG_SBC_initEngine", "sendMSG_SBC_destroyEngine", "setAudioTestFinished"})
        EXPECT_THAT(device.host().calls(scorer), IsEmpty()) << scorer;
    EXPECT_FALSE(device.first<game::DoubleScoreBoard>());
    EXPECT_FALSE(device.find(kTabletRestart));
    // It takes no back key, and its second button does nothing; its back button is the way out.
    device.back();
    device.tap(device.find(kLearn));
    EXPECT_EQ(device.host().leaveRequests(), 0);
    device.tap(device.find(kUnscoredBack));
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

using UnscoredPhone = TestWithParam<Display>;
INSTANTIATE_TEST_SUITE_P(, UnscoredPhone, Values(kPhone.upright(), kShortPhone),
                         [](const auto& info) { return info.param.name; });

TEST_P(UnscoredPhone, TheLowPromptFollowsTheItemKind) {
    Device device(GetParam());
    // The word's child is silent, then the sentence's child.
    device.recorder().script = {kSilence, kGood, kSilence, kGood};
    device.open("double-speaking-unscored-phone");
    takeTurn(device);
    device.waitToHear(promptName(10));
    device.shot("0-silent");
    // This turn is the parent's good take of the word. The one after it is the child's silent take
    // of the sentence, which brings prompt 11 instead of 10.
    takeTurn(device);
    takeTurn(device);
    device.waitToHear(promptName(11));
    kUnscoredPhonePlayer.playToEnd(device);
    device.shot("1-end");
    EXPECT_THAT(device.host().calls("sendMSG_startRecord"), Each(Eq("6")));
    EXPECT_THAT(device.host().calls("sendMSG_startRecord"), SizeIs(8));
    EXPECT_THAT(device.host().calls("sendMSG_SBC_initEngine"), IsEmpty());
    EXPECT_FALSE(device.first<game::DoubleScoreBoard>());

    // The top right piece opens the theme; the top left one leaves.
    Node* game = game::director().runningScene()->children().front();
    device.tap(game->child(game::DoublePracticeLayer::kRightPieceTag));
    EXPECT_THAT(device.host().calls("sendMSG_openCurrentTheme"), SizeIs(1));
    EXPECT_EQ(device.timesLogged("click tag 27"), 1);
    device.tap(game->child(game::DoublePracticeLayer::kLeftPieceTag));
    device.wait(0.2);
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST(DoublePracticeEntry, TheSpeakingEntryHandsOverToTheScoredGames) {
    for (const Display& display : {kTablet, kPhone.upright()}) {
        SCOPED_TRACE(display.name);
        Device device(display);
        const int type = display.tablet ? 2 : 3;
        // The scene is started from a task posted to the engine, so the test steps the device
        // twice before it looks for the result.
        engine::post(
            [type] { game::director().runScene(game::catalogue().speaking(1, 0, "Issue 1", 0, type)); });
        device.step();
        device.step();
        // The pointers are turned into bool so that both can be compared with the flag: on either
        // display exactly one of the two classes must be there.
        EXPECT_EQ(bool(device.first<game::VXM_DoubleItemScene>()), display.tablet);
        EXPECT_EQ(bool(device.first<game::VXM_DoubleIphoneLayer>()), !display.tablet);
        EXPECT_TRUE(device.findLabel("本期：Issue 1"));
    }
}

}  // namespace
}  // namespace test
