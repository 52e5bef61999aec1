/*
 * Plays the spoken duel from its title to the share gate, with scripted scores in place of a real
 * voice. Small helpers find the sprite that is on show, tap it and wait for the effect; the tests
 * then read the host's recorded calls, the clips heard and the pixels drawn. The host's record
 * runs on for as long as the Device lives, so a helper that waits for something new must compare
 * with an earlier count. Later tests put the gates up by hand to try swipes that a whole duel
 * would not reach.
 */
#include "Game/publicClass/ParentGate.h"
#include "Game/spokenGame/SG_end.h"
#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"
#include "Game/spokenGame/SG_mainLayer.h"
#include "Game/spokenGame/SpokenDuelFiles.h"
#include "entry/Entries.h"
#include "support/Gate.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::spokenGame;
using Take = SpeechRecorder::Take;
// In the totals checked below a good take is worth 90, a poor one 40 and silence 0. Once a script
// has run out, further takes score 90.
constexpr Take kGood = SpeechRecorder::kGood;
constexpr Take kPoor = SpeechRecorder::kPoor;
constexpr Take kSilence = SpeechRecorder::kSilence;
constexpr int kDuel = 1;

// Counts the takes since the Device was made, not since the duel began: a second duel of one
// sentence starts at 2. Compare with a count taken beforehand.
int takesBegun(Device& device) {
    return int(device.host().calls("sendMSG_SBC_startRecord").size());
}

// Stays true once a duel has ended, even while a second one runs on the same Device. The test with
// two duels waits for the score board instead.
bool finished(Device& device) {
    return !device.host().calls("setAudioTestFinished").empty();
}

Sprite* playButton(Device& device) {
    return device.find(kPlay);
}

// The microphone waiting for a take.
Sprite* microphone(Device& device) {
    return device.find(kMicWaiting);
}

// Taps play once the title takes touches.
void startDuel(Device& device) {
    // A tap before the entrance is over is lost, so being on show is not enough. A scale above
    // 1.01 means that the button has begun to swell and the title is listening.
    device.waitUntil([&] { return playButton(device) && playButton(device)->scale() > 1.01f; },
                     "play breathing");
    device.tap(playButton(device));
    // Callers look up the duel's layer straight after this, so it returns only when the layer
    // exists.
    device.waitUntil([&] { return device.first<game::SG_gameLayerBase>() != nullptr; }, "the duel");
}

// Taps the microphone until the next take starts.
void speak(Device& device) {
    // The microphone can be on show before it is enabled, and such a tap starts nothing. The count
    // from before the first tap tells a new take from the earlier ones, and tapping goes on until
    // it rises.
    const int before = takesBegun(device);
    device.waitUntil(
        [&] {
            if (takesBegun(device) > before) return true;
            if (Sprite* mic = microphone(device)) device.tap(mic);
            // Asked again after the tap, so that the wait ends with the tap that worked and no
            // further one lands on the running take.
            return takesBegun(device) > before;
        },
        "a take", 90);
}

// The board has one of two names depending on the display. Being found is not enough, as it may
// still be fading in; an alpha of 255 means that it is fully there.
bool endBoardShown(Device& device) {
    Sprite* board = device.find(kResults);
    if (!board) board = device.find(kPhoneResults);
    return board && board->shownColour().alpha == 255;
}

// Plays the title, the duel and the end: the board, then the podium's way out.
void playDuel(Device& device) {
    // Makes at most one tap per call and relies on being called again. The order follows the game:
    // play, the microphone, then the end. The end overlay is in the scene from the start of a
    // duel, so its buttons are not looked for until the host has been told that the duel is
    // finished.
    if (Sprite* play = playButton(device)) return device.tap(play);
    if (Sprite* mic = microphone(device)) return device.tap(mic);
    if (!finished(device)) return;
    if (Sprite* close = device.find(kResultsClose)) return device.tap(close);
    if (Sprite* close = device.find(kLeave)) return device.tap(close);
}
bool leftForTheHost(Device& device) {
    return device.host().leaveRequests() > 0;
}
// One routine serves three ways in, since the title, duel and end answer to the same sprite names
// in each. A run is over at the first request to leave.
const Player kPlayer("spoken-duel", playDuel, leftForTheHost),
    kDaily("daily-speaking", playDuel, leftForTheHost),
    kDevicePlayer("spoken-duel-device", playDuel, leftForTheHost);

class SpokenDuel : public TestWithParam<Display> {};
// The empty first argument leaves the test names without a prefix. The suffix is added for the
// phone alone, which is the one display in the list that is not a tablet.
INSTANTIATE_TEST_SUITE_P(, SpokenDuel, Values(kTablet, kWideTablet, kPhone.upright()), [](const auto& info) {
    return std::string(info.param.name) + (info.param.tablet ? "" : "Upright");
});

TEST_P(SpokenDuel, SixSentencesByTouchEndOnTheBoardAndThePodium) {
    Device device(GetParam());
    // Child and parent in turn: the child 90 40 0 90 40 90 = 350, the parent 40 90 90 90 40 90 = 440.
    device.recorder().script = {kGood, kPoor, kPoor, kGood, kSilence, kGood,
                                kGood, kGood, kPoor, kPoor, kGood,    kGood};
    entry::startAudioTest(1, "Issue 1");
    device.wait(0.5);
    // Too early: the title takes no touch before its entrance is over.
    device.tap(Spot(windowSize().centre()));
    // The duel has not replaced the title, so the early tap did nothing.
    EXPECT_TRUE(device.first<game::SG_mainLayerBase>());
    device.wait(3);
    device.shot("0-title");
    startDuel(device);
    EXPECT_EQ(device.timesHeard(kStart), 1);

    EXPECT_EQ(device.timesHeard(promptClip(1)), 1);
    device.waitToHear(promptClip(29), 30);
    // A tap on the microphone before it is enabled starts nothing.
    device.waitUntil([&] { return microphone(device) != nullptr; }, "the child's microphone");
    device.tap(microphone(device));
    EXPECT_EQ(takesBegun(device), 0);
    device.shot("1-child-turn");
    // Six sentences with two players make twelve takes, the child first and then the parent for
    // each sentence.
    for (int take = 0; take < 12; ++take) {
        speak(device);
        if (take == 0) {
            device.wait(0.5);
            device.shot("2-recording");
        }
    }
    device.waitUntil([&] { return finished(device); }, "the end", 60);
    EXPECT_THAT(device.host().calls("setAudioTestFinished"), SizeIs(1));
    const auto takes = device.host().calls("sendMSG_SBC_startRecord");
    // Each text comes twice in a row, once for each player. The last figure is 1 for the two
    // single words and 0 for the sentences.
    EXPECT_THAT(takes, ElementsAre("dog 1 1", "dog 1 1", "apple 1 1", "apple 1 1", "Good morning. 1 0",
                                   "Good morning. 1 0", "I have a red balloon. 1 0",
                                   "I have a red balloon. 1 0", "I go to school by bus. 1 0",
                                   "I go to school by bus. 1 0", "Good night. 1 0", "Good night. 1 0"));
    // Scores below 60: a word's clip, a sentence's clip.
    EXPECT_GE(device.timesHeard(promptClip(10)), 1);
    // The script puts one poor take on each of the two words and three takes below 60 on the
    // sentences: a silence and two poor ones. Hence at least one hearing is asked for, not an
    // exact number.
    EXPECT_GE(device.timesHeard(promptClip(11)), 1);
    EXPECT_EQ(device.timesHeard(promptClip(30)), 1);

    device.waitUntil([&] { return endBoardShown(device); }, "the score board");
    device.wait(0.5);
    device.shot("3-board");
    // The child's average of 350 over six sentences, its three good takes and its three weak ones.
    EXPECT_TRUE(device.findLabel("58 分"));
    // 350 / 6 is 58.33, shown as 58. The sentences on which the child had 90, 90 and 90 belong
    // under the first heading, and those with 40, 0 and 40 under the second.
    EXPECT_TRUE(device.findLabel("读的不错："));
    EXPECT_TRUE(device.findLabel("值得加强："));
    EXPECT_THAT(device.all<Label>(),
                Contains(Property(&Ref<Label>::get, Pointee(Property(&Label::text, "40分")))));
    // A long sentence ends short of its score.
    const auto labels = device.all<Label>();
    for (const auto& score : labels) {
        // Picks out the scores of single sentences, such as 90分, 40分 and 0分. The average is
        // written with a space before the sign, so it does not match.
        if (!score->text().ends_with("0分")) continue;
        for (const auto& sentence : labels) {
            // Labels at the same height share a row. Leaving out the score itself matters, as it
            // would overlap its own bounds.
            if (sentence == score || sentence->y() != score->y()) continue;
            EXPECT_FALSE(sentence->worldBounds().intersects(score->worldBounds())) << sentence->text();
        }
    }

    device.tap(device.find(kResultsClose));
    device.wait(1.5);
    device.shot("4-podium");
    EXPECT_EQ(device.timesHeard(kPodiumShows), 1);
    for (const char* button : {kLeave, kResultsAgain, kShare}) {
        const Rect box = device.find(button)->worldBounds();
        EXPECT_TRUE(box.x >= 0 && box.right() <= windowSize().width)
            << button << " stands whole in the window";
    }
    // The parent won: the parent's winning pose stands on the high step.
    EXPECT_TRUE(device.find(poseFrame(1, "*")));
    EXPECT_TRUE(device.find(poseFrame(4, "*")));
    // The share waits for a grown-up's swipe on the gate.
    device.tap(device.find(kShare));
    device.shot("5-gate");
    EXPECT_THAT(device.host().calls("sendMSG_openShareAudioTest"), IsEmpty());
    passParentGate(device);
    // The child's total comes first, then the parent's, and both are sums over the six sentences
    // rather than averages.
    EXPECT_THAT(device.host().calls("sendMSG_openShareAudioTest"), ElementsAre("350 440"));
    EXPECT_FALSE(device.first<game::ShareParentDoor>());
    device.tap(device.find(kLeave));
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

// The requests add up over the test: 1 from the key on the title, 2 from the button in the duel, 3
// from the key again. The host's request does not close the game here, which is why the duel can
// still be started after the first.
TEST_P(SpokenDuel, BackOnTheTitleAndInTheDuelAsksToLeaveOnce) {
    Device device(GetParam());
    entry::startAudioTest(1, std::nullopt);
    device.wait(1);
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
    EXPECT_THAT(device.host().calls("sendMSG_AVOSCLOUD_VIEWPAGEEND"), Contains("口语对练"));
    startDuel(device);
    device.wait(12);
    device.tap(device.find(kBack));
    EXPECT_EQ(device.host().leaveRequests(), 2);
    // The button is spent; the key still works.
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 3);
}

// The radius of a round picture, however it is turned and scaled.
float radiusOf(const Node& round) {
    // Taken from the node's own width and the length of its turned x axis. The world bounds would
    // not do: those of a square turned by 45 degrees are about 1.41 times as wide as the square.
    return round.width() * round.toWorld().xAxis.length() / 2;
}

// Two circles are apart when their centres are further from each other than both radii together.
// The centre of the world bounds can be used, because turning does not move it within them.
bool apart(const Node& one, const Node& other) {
    return distance(one.worldBounds().centre(), other.worldBounds().centre()) >
           radiusOf(one) + radiusOf(other);
}

bool apart(const Node& round, const Rect& box) {
    const Vec2 centre = round.worldBounds().centre();
    // Clamping the centre to the box gives the box's nearest point. For a centre at (50, 120) and
    // a box from (0, 0) to (100, 100) that is (50, 100), 20 away, so a radius of 15 is apart and
    // one of 25 is not. A centre inside the box gives distance 0 and is never apart.
    const Vec2 nearest{std::clamp(centre.x, box.x, box.right()), std::clamp(centre.y, box.y, box.top())};
    return distance(centre, nearest) > radiusOf(round);
}

// On every phone the title leaves both players' heads in sight, and in the duel the back button stays off
// the parent's head.
TEST(SpokenDuelPhone, TheHeadsShowBesideTheTitleAndTheBackButton) {
    for (const Display& phone : {kWindows[2].upright(), kWindows[3].upright()}) {
        SCOPED_TRACE(phone.name);
        Device device(phone);
        entry::startAudioTest(1, "Issue 1");
        device.wait(3.5);
        const Rect title = device.find(kTitle)->worldBounds();
        for (const char* character : {kParentWalker, kChildWalker}) {
            // The walker's card is larger than the head, so the head itself is measured, as a
            // round picture. The assertion has to stop the test here, since the pointer is
            // followed in the next check.
            const Node* head = device.find(character)->child<Node>(kNoTag);
            ASSERT_NE(head, nullptr);
            EXPECT_TRUE(apart(*head, title)) << character;
        }
        startDuel(device);
        device.wait(1);
        EXPECT_TRUE(apart(*device.find(kBack), *device.find(kParentHeadFrame)));
    }
}

// The window's pixels of a rectangle in design units, as [x, y] of the picture.
std::vector<std::pair<int, int>> pixelsOf(const Device& device, const Rect& rect) {
    // One scale, taken from the heights, serves both directions. Design units count upwards from
    // the foot and picture rows downwards from the top, hence the flip when a pixel is stored: at
    // 2 pixels per unit a strip 4 units high at the foot gives the last 8 rows. The bounds cut off
    // whatever lies outside the window.
    const float perUnit = float(device.display().height) / windowSize().height;
    std::vector<std::pair<int, int>> pixels;
    for (int y = std::max(0, int(rect.y * perUnit));
         y < std::min(float(device.display().height), rect.top() * perUnit); ++y)
        for (int x = std::max(0, int(rect.x * perUnit));
             x < std::min(float(device.display().width), rect.right() * perUnit); ++x)
            pixels.push_back({x, device.display().height - 1 - y});
    return pixels;
}

// On a tablet the players come in beside the title's text, and the child's card ends above the window's foot:
// what showed there before they walked in shows there after.
TEST(SpokenDuelTitle, ThePlayersLeaveTheTitlesTextAndTheWindowsFootInSight) {
    for (const Display& tablet : {kWindows[0], kWindows[1]}) {
        SCOPED_TRACE(tablet.name);
        Device device(tablet);
        entry::startAudioTest(1, "Issue 1");
        // Early enough that the players have not yet walked in; the later picture is compared with
        // this one pixel by pixel.
        device.wait(0.2);
        const Image before = device.picture();
        device.wait(3.5);
        const Image after = device.picture();
        const auto same = [&](int x, int y) { return before.pixel(x, y) == after.pixel(x, y); };

        // The text is the ink in the top of the board.
        const Rect title = device.find(kTitle)->worldBounds();
        int ink = 0, covered = 0;
        for (const auto& [x, y] :
             pixelsOf(device, {title.x, title.y + 0.7f * title.height, title.width, 0.3f * title.height})) {
            const Colour colour = before.pixel(x, y);
            // Only dark pixels count as text. White adds up to 765 and is passed over, black to 0
            // and is kept. The picture from before the entrance decides, so text that a player
            // hides is still counted and shows up as covered.
            if (colour.red + colour.green + colour.blue >= 330) continue;
            ++ink;
            covered += !same(x, y);
        }
        // Without this the next check would pass on a board where no text was found at all.
        EXPECT_GT(ink, 500);
        EXPECT_EQ(covered, 0) << "of the title's text";

        const Rect child = device.find(kChildWalker)->worldBounds();
        int changed = 0;
        for (const auto& [x, y] : pixelsOf(device, {child.x, 0, child.width, 4})) changed += !same(x, y);
        EXPECT_EQ(changed, 0) << "at the window's foot, under the child";
    }
}

// The device edition's title, drawn for a wider window, shrinks on a tablet so that both players stand
// between the window's sides once they have walked in.
TEST(SpokenDuelTitle, TheDeviceEditionsPlayersStandBetweenATabletsSides) {
    for (const Display& tablet : {kWindows[0], kWindows[1]}) {
        SCOPED_TRACE(tablet.name);
        Device device(tablet);
        device.open("spoken-duel-device");
        device.wait(3.5);
        for (const char* player : {kParentWalker, kChildWalker}) {
            const Rect card = device.find(player)->worldBounds();
            EXPECT_GE(card.x, 0) << player;
            EXPECT_LE(card.right(), windowSize().width) << player;
        }
    }
}

TEST(SpokenDuelTitle, PlayReleasedOffTheButtonStartsNothing) {
    Device device(kTablet);
    entry::startAudioTest(1, "Issue 1");
    device.wait(4);
    Sprite* play = playButton(device);
    ASSERT_TRUE(play);
    device.press(play);
    // Shows that the press did land on the button; otherwise the release elsewhere would prove
    // nothing.
    EXPECT_TRUE(device.find(kPlayPressed));
    device.moveTo(Spot(Vec2{10, 10}));
    device.release();
    device.wait(1);
    EXPECT_TRUE(playButton(device));
    EXPECT_FALSE(device.first<game::SG_gameLayerBase>());
    EXPECT_EQ(device.host().leaveRequests(), 0);
    // The abandoned press must leave the button usable, so an ordinary tap still has to start the
    // duel.
    startDuel(device);
}

TEST(SpokenDuelGame, OneSentenceIssuePromptsBothAndEndsAfterTheParent) {
    Device device(kTablet);
    device.recorder().script = {kGood, kPoor};
    entry::startAudioTest(2, "Issue 2");
    startDuel(device);
    speak(device);
    speak(device);
    device.waitUntil([&] { return finished(device); }, "the end");
    // With a single sentence the first pair of turns is also the last. The clip counts tell which
    // prompts were heard in that case, and that number 32 was not among them.
    EXPECT_EQ(device.timesHeard(promptClip(22)), 1);
    EXPECT_EQ(device.timesHeard(promptClip(30)), 1);
    EXPECT_EQ(device.timesHeard(promptClip(32)), 0);
    device.waitUntil([&] { return endBoardShown(device); }, "the score board");
    // Won by the child: 90 against 40, shown as 90 over one sentence.
    EXPECT_TRUE(device.findLabel("90 分"));
    device.tap(device.find(kResultsClose));
    device.wait(1.5);
    // The child won, so the poses are 2 and 3, where a win for the parent shows 1 and 4.
    EXPECT_TRUE(device.find(poseFrame(2, "*")));
    EXPECT_TRUE(device.find(poseFrame(3, "*")));
}

TEST(SpokenDuelGame, ASecondDuelInTheProcessStartsFromNothing) {
    Device device(kPhone.upright());
    // Two entries cover the first duel alone. If the second duel carried over any score, its
    // shared totals would not be 90 and 90.
    device.recorder().script = {kGood, kPoor};
    for (int duel = 1; duel <= 2; ++duel) {
        SCOPED_TRACE(duel);
        entry::startAudioTest(2, "Issue 2");
        startDuel(device);
        // The Device's count goes on from duel to duel: 0 takes are expected before the first and
        // 2 before the second.
        EXPECT_EQ(takesBegun(device), 2 * (duel - 1));
        speak(device);
        speak(device);
        device.waitUntil([&] { return endBoardShown(device); }, "the score board");
        device.tap(device.find(kResultsClose));
        device.wait(1.5);
        device.tap(device.find(kShare));
        passParentGate(device);
        entry::finishedTheGameEngine();
        device.wait(0.5);
        // The phone's duel must no longer be registered as live once the engine has finished, or
        // the next round would not start from nothing.
        EXPECT_FALSE(game::SG_gameLayerPhone::live());
    }
    // The first duel 90 against 40, the second the usual 90 for each side.
    EXPECT_THAT(device.host().calls("sendMSG_openShareAudioTest"), ElementsAre("90 40", "90 90"));
    EXPECT_THAT(device.host().calls("setAudioTestFinished"), SizeIs(2));
}

TEST(SpokenDuelGame, LateAndRepeatedAnswersAreDropped) {
    Device device(kTablet);
    device.recorder().script = {kGood, kGood};
    entry::startAudioTest(2, "Issue 2");
    startDuel(device);
    // An answer with no take under way does nothing.
    entry::nativeRecordAudioFinished(kDuel);
    entry::nativePlayAudioFinished(kDuel, 1);
    device.wait(1);
    EXPECT_EQ(device.timesHeard(kScoreShows), 0) << "no score is shown";
    speak(device);
    const auto* duel = device.first<game::SG_gameLayerBase>();
    device.waitUntil([&] { return duel->childTotal() == 90; }, "the child's score");
    // Repeated: it must not take the parent's turn or end the duel.
    entry::nativePlayAudioFinished(kDuel, 1);
    device.wait(1);
    EXPECT_EQ(device.timesHeard(kScoreShows), 1);
    EXPECT_EQ(duel->parentTotal(), 0);
    EXPECT_FALSE(finished(device));
    speak(device);
    device.waitUntil([&] { return finished(device); }, "the end");
    // An answer after the end must not report the duel as finished a second time, so the count is
    // read again after a wait.
    entry::nativePlayAudioFinished(kDuel, 1);
    device.wait(5);
    EXPECT_THAT(device.host().calls("setAudioTestFinished"), SizeIs(1));
}

TEST(SpokenDuelGame, TheSpeakerReplaysTheTeacherButNotDuringATake) {
    Device device(kTablet);
    device.recorder().script = {kGood, kGood};
    entry::startAudioTest(2, "Issue 2");
    startDuel(device);
    device.waitUntil([&] { return microphone(device) != nullptr; }, "the child's microphone");
    device.wait(4);
    // The teacher reading issue 2's one sentence.
    constexpr const char* kTeacher = "duel_1.mp3";
    // The teacher may have been heard already when the turn opened, so the replay is measured
    // against this count.
    const int before = device.timesHeard(kTeacher);
    device.tap(device.find(kSpeaker));
    EXPECT_EQ(device.timesHeard(kTeacher), before + 1);
    // The microphone waits for the replay to end.
    device.tap(microphone(device));
    EXPECT_EQ(takesBegun(device), 0);
    device.wait(3);
    speak(device);
    // Now a take is under way, so the tap on the speaker must leave the count where the first
    // replay put it.
    device.tap(device.find(kSpeaker));
    EXPECT_EQ(device.timesHeard(kTeacher), before + 1);
}

// The issue's one sentence is given the order 7, which leaves the duel nothing to play. It then
// has to stay quiet, with no microphone, take or end, while the back key still leads out.
TEST(SpokenDuelGame, AnIssueWithoutPlayableSentencesPutsUpNothing) {
    Device device(kTablet);
    device.editPropertyList("ti_2/img/speakinfo.plist", [](Value& info) {
        Value entry = info["I like cats."];
        entry.set("order", Value("7"));
        info.set("I like cats.", entry);
    });
    entry::startAudioTest(2, "Issue 2");
    startDuel(device);
    device.wait(20);
    EXPECT_EQ(takesBegun(device), 0);
    EXPECT_FALSE(microphone(device));
    EXPECT_FALSE(finished(device));
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

// The idle side greys: on the phone its bar turns over half a second, its score bar at once.
TEST(SpokenDuelGame, OnThePhoneOnlyTheBarOfTheIdleSideTurnsGreySlowly) {
    constexpr Colour kGrey{192, 192, 192};
    Device device(kPhone.upright());
    entry::startAudioTest(1, "Issue 1");
    startDuel(device);
    std::vector<Progress*> scoreBars;
    for (const auto& each : device.all<Progress>()) {
        // Frame names may carry something in front, hence the wildcard. There must be two score
        // bars, one for each side.
        if (matches(fmt::format("*{}", kScoreFilling), each->sprite()->frameName()))
            scoreBars.push_back(each.get());
    }
    ASSERT_THAT(scoreBars, SizeIs(2));
    Progress* greyed = nullptr;
    device.waitUntil(
        [&] {
            for (Progress* each : scoreBars) greyed = each->tint() == kGrey ? each : greyed;
            return greyed != nullptr;
        },
        "a grey score bar");
    // The side's bar is two levels above its score bar. Its tint has to be read before any more
    // time passes, as it reaches grey within half a second.
    Node* bar = greyed->parent()->parent();
    EXPECT_NE(bar->tint(), kGrey) << "the bar is still turning";
    device.wait(0.6);
    EXPECT_EQ(bar->tint(), kGrey);
    EXPECT_EQ(greyed->tint(), kGrey);
}

TEST(SpokenDuelGame, TheScoreBarStepIsTheTakesShareOfTheDuel) {
    struct Case {
        int score, sentences, step;
    };
    // The score is divided by the number of sentences in whole numbers, and small shares are
    // lifted to a step: 36 / 6 = 6 gives 10, 66 / 6 = 11 gives 16 and 0 gives 5. From 16 upwards
    // these cases keep their share, as 102 / 6 = 17 does.
    for (const Case& c : {Case{100, 6, 16}, Case{40, 6, 10}, Case{0, 30, 5}, Case{36, 6, 10}, Case{60, 6, 10},
                          Case{66, 6, 16}, Case{100, 1, 100}, Case{102, 6, 17}}) {
        EXPECT_EQ(game::SG_gameLayerBase::everyScore(c.score, c.sentences), c.step)
            << c.score << "/" << c.sentences;
    }
}

TEST(SpokenDuelGame, TheDeviceSkinPlaysToItsEndWithTheAnswersRoutedToIt) {
    Device device(kWideTablet);
    device.recorder().script = {kPoor, kGood};
    device.open("spoken-duel-device");
    startDuel(device);
    EXPECT_TRUE(device.first<game::SG_gameLayerPadForKestu>());
    EXPECT_EQ(device.timesLogged("*SG_gameLayerPadForKestu*"), 1);
    // The script covers the first sentence; the other ten takes score 90.
    for (int take = 0; take < 12; ++take) speak(device);
    device.waitUntil([&] { return finished(device); }, "the end");
    // No photo heads: the stars fly to the corner, and the bars still grow.
    EXPECT_FALSE(device.find(kParentHeadFrame));
    EXPECT_FALSE(device.find(kChildHeadFrame));
    device.waitUntil([&] { return endBoardShown(device); }, "the score board");
    device.shot("device-end");
}

TEST(SpokenDuelGame, TheDailyLoadingScreenOpensTheTitleOfTheDevice) {
    for (const Display& display : {kTablet, kPhone.upright()}) {
        Device device(display);
        device.open("daily-speaking");
        device.waitUntil([&] { return device.first<game::SG_mainLayerBase>() != nullptr; }, "the title");
        // Compares two truths, so one line checks both that a tablet gets the tablet's title and
        // that a phone does not.
        EXPECT_EQ(device.first<game::SG_mainLayerPad>() != nullptr, display.tablet);
        startDuel(device);
        EXPECT_EQ(device.first<game::SG_gameLayerPhone>() != nullptr, !display.tablet);
    }
}

TEST(SpokenDuelGame, TheReadingStartOpensTheDuelToo) {
    Device device(kPhone.upright());
    entry::startMakeStory(1, "Issue 1");
    device.wait(1);
    EXPECT_TRUE(device.first<game::SG_mainLayerPhone>());
    startDuel(device);
    EXPECT_TRUE(device.first<game::SG_gameLayerPhone>());
}

// The end overlay of a duel just begun, shown, with a gate on it that would share 350 and 440.
game::SG_endBase& gateOnEnd(Device& device) {
    entry::startAudioTest(2, "Issue 2");
    startDuel(device);
    auto* end = device.first<game::SG_endBase>();
    // The end overlay is made together with the duel but hidden. It is shown by hand, and the gate
    // is put in front at z 100 so that it gets the touches first.
    end->setVisible(true);
    end->add(game::ShareParentDoor::create(0, 350, 440, {}, {}), {.z = 100});
    device.step();
    return *end;
}

TEST(SpokenDuelGate, OnlyASwipeToTheRightAlongTheTrackShares) {
    struct Case {
        const char* what;
        Vec2 by;
        bool drag;  // else a tap
        bool passes;
    };
    // The first two cases mark the limit: a drift of 149 passes and 150 does not. Moving 1 to the
    // right is enough, while 0 or a move to the left fails.
    for (const Case& c :
         {Case{"a short swipe", {1, 149}, true, true}, Case{"too much drift", {1, 150}, true, false},
          Case{"straight up", {0, 100}, true, false}, Case{"to the left", {-300, 0}, true, false},
          Case{"a tap", {0, 0}, false, false}, Case{"a long swipe", {400, -20}, true, true}}) {
        SCOPED_TRACE(c.what);
        Device device(kTablet);
        gateOnEnd(device);
        Sprite* track = device.find("parentGatbg.png");
        ASSERT_TRUE(track);
        // Starts 200 left of the track's middle, which leaves room for the longest swipe.
        const Vec2 from = track->worldBounds().centre() - Vec2{200, 0};
        if (c.drag)
            device.drag(Spot(from), Spot(from + c.by));
        else
            device.tap(Spot(from));
        EXPECT_THAT(device.host().calls("sendMSG_openShareAudioTest"), SizeIs(c.passes ? 1 : 0));
        // A gate that has let the swipe through takes itself away; after a failed swipe it stays
        // for another try.
        EXPECT_EQ(device.first<game::ShareParentDoor>() == nullptr, c.passes);
    }
}

TEST(SpokenDuelGate, ClosingReArmsTheEndButSendsNothing) {
    Device device(kTablet);
    gateOnEnd(device);
    device.tap(device.find("alert_close.png"));
    EXPECT_FALSE(device.first<game::ShareParentDoor>());
    EXPECT_EQ(device.timesHeard("pubclick2.mp3"), 1);
    EXPECT_THAT(device.host().calls("sendMSG_openShareAudioTest"), IsEmpty());
    // The podium's buttons take taps again.
    Sprite* share = nullptr;
    for (const auto& sprite : device.all<Sprite>()) {
        if (matches(kShare, sprite->frameName())) share = sprite.get();
    }
    ASSERT_TRUE(share);
    // The podium is still transparent, since no board was closed, but its buttons answer: the share button
    // opens a gate of its own.
    device.tap(Spot(share->worldBounds().centre()));
    EXPECT_TRUE(device.first<game::ShareParentDoor>());
    passParentGate(device);
    // These are the totals of the duel itself, in which no take was made. The 350 and 440 of the
    // closed gate would show that the old one had answered.
    EXPECT_THAT(device.host().calls("sendMSG_openShareAudioTest"), ElementsAre("0 0"));
}

// The gate's black backdrop stands on its lower left corner, so it hides all of a white screen; its panel
// shrinks where the copy's scale would push the close button off a narrow screen.
TEST(SpokenDuelGate, EachGateHidesTheWholeScreenBelowAndCanBeClosed) {
    for (const Display& display : {kTablet, kPhone.upright()}) {
        for (bool spoken : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", display.name, spoken ? "spoken duel" : "word duel"));
            Device device(display);
            auto scene = make<Scene>();
            scene->add(make<ColourLayer>(kWhite));
            scene->add(spoken ? Ref<Layer>(game::ShareParentDoor::create(0, 1, 2, {}, {}))
                              : Ref<Layer>(game::ShareParentDoor_QZ::create(0, 1, 2, {}, {})));
            director().runScene(scene);
            device.step();
            const Size window = windowSize();
            // The points lie 2 units inside each corner. Uncovered white would add up to 765
            // there, far above the limit of 30.
            for (Vec2 corner : {Vec2{2, 2}, Vec2{window.width - 2, 2}, Vec2{2, window.height - 2},
                                Vec2{window.width - 2, window.height - 2}}) {
                const Colour seen = device.pixelAt(Spot(corner));
                EXPECT_LT(int(seen.red) + seen.green + seen.blue, 30) << corner.x << ", " << corner.y;
            }
            const engine::Rect close = device.find("alert_close.png")->worldBounds();
            EXPECT_GE(close.x, 0);
            EXPECT_GE(close.y, 0);
            EXPECT_LE(close.x + close.width, window.width);
            EXPECT_LE(close.y + close.height, window.height);
        }
    }
}

TEST(SpokenDuelGate, TheWordDuelsGateRunsDownTheTabletAndRightOnPhones) {
    struct Case {
        Display display;
        Vec2 by;
        bool passes;
    };
    for (const Case& c :
         {Case{kTablet.upright(), {20, -300}, true}, Case{kTablet.upright(), {300, 0}, false},
          Case{kPhone.upright(), {300, 20}, true}, Case{kPhone.upright(), {0, -300}, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.display.name, c.by.x, c.by.y));
        Device device(c.display);
        auto scene = make<Scene>();
        scene->add(game::ShareParentDoor_QZ::create(0, 60, 40, {}, {}));
        director().runScene(scene);
        device.step();
        // Half the swipe is taken off so that it runs across the track's middle: for (20, -300) it
        // starts 10 to the left and 150 above, and ends 10 to the right and 150 below.
        const Vec2 from = device.find("parentGatbg.png")->worldBounds().centre() - c.by * 0.5f;
        device.drag(Spot(from), Spot(from + c.by));
        EXPECT_THAT(device.host().calls("sendMSG_openShareGame"), SizeIs(c.passes ? 1 : 0));
    }
}

}  // namespace
}  // namespace test
