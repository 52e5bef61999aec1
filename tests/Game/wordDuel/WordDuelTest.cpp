/*
 * Drives whole word duels by touch and checks the sounds, the sprites on screen, the scores and
 * the calls made to the host. A test brings up the ready screen with `start`, taps both signs,
 * waits for a live turn and then finds the plate to tap from the word last heard, so a plate must
 * be looked up only once its turn is live. `playTurns` repeats those steps until the host is told
 * that the game has finished. The scores and the session are read through static calls rather than
 * from the device, so some tests check what a replay or a second start leaves in them. The issue
 * parser is tested at the end without a device.
 */
#include <ranges>

#include "Game/wordDuel/DuelBoard.h"
#include "Game/wordDuel/DuelFiles.h"
#include "Game/wordDuel/DuelReady.h"
#include "Game/wordDuel/SecondDuel.h"
#include "common/PersonalApi.h"
#include "entry/Entries.h"
#include "support/Gate.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::wordDuel;

// The parent's plates lie at the top of the window and the child's at the bottom.
constexpr int kParent = 0, kChild = 1;

DuelBoard* board(Device& device) {
    return device.first<DuelBoard>();
}

bool isLive(Device& device) {
    // There is no board while the ready screen is still waiting, so the null check lets this be
    // polled from the start of a game.
    return board(device) && board(device)->isLive();
}

void waitUntilLive(Device& device) {
    device.waitUntil([&] { return isLive(device); }, "a live turn");
}

// The word last said: 1 to 6.
int lastWord(Device& device) {
    // The list runs from oldest to newest, so it is searched backwards: the first word voice met
    // is the current one, even when ticks or other effects have sounded since.
    for (const std::string& sound : device.sounds() | std::views::reverse) {
        for (int word = 1; word <= 6; ++word) {
            if (matches(wordVoice(word), sound)) return word;
        }
    }
    // Zero means that no word has been said yet; it matches none of the six pictures.
    return 0;
}

bool onSide(const Node& node, int side) {
    const float y = node.worldBounds().centre().y;
    // The band from 0.4 to 0.6 of the height belongs to neither side. In a window 1000 high, a
    // centre at 700 is the parent's, 300 is the child's and 500 is nobody's.
    return side == kParent ? y > windowSize().height * 0.6f : y < windowSize().height * 0.4f;
}

// A picture on a side's plates that shows the word last said, or one that does not.
Sprite* picture(Device& device, int side, bool right) {
    // Before a word is said this is 0, so asking for a right picture gives null while asking for a
    // wrong one accepts any of the six.
    const int word = lastWord(device);
    for (int shown = 1; shown <= 6; ++shown) {
        // Keeps a picture when being the said word agrees with `right`. With word 3 said, true
        // leaves only 3, and false leaves 1, 2, 4, 5 and 6.
        if ((shown == word) != right) continue;
        // A plate may show its picture in colour or in grey, so both frames are tried.
        for (const std::string& frame : {wordPicture(shown), greyPicture(shown)}) {
            for (const auto& found : device.findAll(frame)) {
                if (onSide(*found, side)) return found;
            }
        }
    }
    return nullptr;
}

// The ready signs that still wait for a tap.
std::vector<Sprite*> waitingSigns(Device& device) {
    std::vector<Sprite*> signs;
    // A waiting sign can show either frame; looking for one alone could miss a sign.
    for (const char* frame : {kSign, kSignLit}) {
        for (const auto& sign : device.findAll(frame)) signs.push_back(sign.get());
    }
    return signs;
}

void tapSigns(Device& device) {
    const std::vector<Sprite*> signs = waitingSigns(device);
    // Both signs go into one touch event. With no sign left this does nothing, so calling it again
    // is harmless.
    if (!signs.empty()) device.tapTogether(std::vector<Spot>(signs.begin(), signs.end()));
}

bool isFinished(Device& device) {
    // The host's record of calls is kept, so this stays true once the end has been reported.
    return !device.host().calls("setGameFinished").empty();
}

// Played to its end, or left through the menu's home button, which random input finds in the middle.
bool isOver(Device& device) {
    return isFinished(device) || device.host().leaveRequests() > 0;
}

// The child wins every word.
void move(Device& device) {
    // The first duel keeps its ready screen under the board, so finding one is not enough. Without
    // the touch check this branch would return on each move and the plates would never be tapped.
    if (auto* ready = device.first<DuelReady>(); ready && ready->isTouchEnabled()) return tapSigns(device);
    // The pause menu comes before the plates, because no turn is live until the duel is resumed.
    if (const Sprite* resume = device.find(kResume)) return device.tap(resume);
    if (isLive(device)) device.tap(picture(device, kChild, true));
}

// One move serves all four names, since it acts on what is on the screen and not on how the game
// was opened.
const Player kPlayer("word-duel", move, isOver), kInOrder("word-duel-in-order", move, isOver),
    kDaily("daily-playing", move, isOver), kSecond("word-duel-2", move, isOver);

// Mode 1 is the first duel and mode 2 the second. On return the signs accept taps, so callers may
// tap them at once.
void start(Device& device, int issue, int mode = 1) {
    entry::startGameTest(issue, mode);
    device.wait(2.1);
    // The screen exists before it takes touches, and a tap in between would be lost, so both are
    // awaited.
    device.waitUntil([&] { return device.first<DuelReady>() && device.first<DuelReady>()->isTouchEnabled(); },
                     "the ready signs");
}

// Plays turns until the board ends, `turn` choosing who wins each: a set of sides.
void playTurns(Device& device, const std::function<std::vector<int>(int turn)>& winners, int turns = 100) {
    for (int turn = 0; turn < turns && !isFinished(device); ++turn) {
        // Stops a duel that never ends: the longest one here takes 25 turns, 24 words and one
        // time-out. A failed assertion leaves only this helper, and the test that called it goes
        // on.
        ASSERT_LT(turn, 40);
        // The end is awaited along with the turn, because after the last word no further turn
        // comes.
        device.waitUntil([&] { return isLive(device) || isFinished(device); }, "a turn or the end", 120);
        if (isFinished(device)) break;
        std::vector<Spot> taps;
        // The winners are asked for only while the turn is live, so a callback may read the word
        // of this turn with `lastWord`.
        for (int side : winners(turn)) taps.push_back(picture(device, side, true));
        // An empty set means that nobody wins, so the turn is left to run out.
        if (taps.empty()) {
            device.waitUntil([&] { return !isLive(device); }, "the time-out");
        } else {
            device.tapTogether(taps);
        }
        // Lets the tap take effect before the loop asks again for a live turn; otherwise the same
        // turn could be counted twice.
        device.wait(0.2);
        // On the last turn asked for, this wait is skipped. A caller that passes exactly the
        // number of turns in the duel, such as 18, gets control back before the end and can time
        // it.
        if (turn + 1 < turns && device.timesHeard(kEnd))
            device.waitUntil([&] { return isFinished(device); }, "the end", 30);
    }
    // The end menu slides in.
    if (isFinished(device)) device.wait(1);
}

// A tap, and the score label's pop that counts it.
void tapAndCount(Device& device, Spot spot) {
    device.tap(spot);
    device.wait(0.1);
}

int shownScore(Device& device, int side) {
    for (const auto& label : device.all<Label>()) {
        // The parent's score is turned by 180 degrees to face the other way, and that is what
        // tells the two labels apart.
        if (label->style().font == kScoreFont && (label->rotation() == 180) == (side == kParent))
            return std::stoi(label->text());
    }
    // Differs from any score expected here, so a missing label fails the comparison.
    return -1;
}

class WordDuel : public TestWithParam<Display> {
protected:
    Device device{GetParam().upright()};
};
INSTANTIATE_TEST_SUITE_P(, WordDuel, Values(kTablet, kPhone),
                         [](const auto& info) { return info.param.name; });

TEST_P(WordDuel, IsPlayedToItsEndByTouchAndSharesTheChildsShare) {
    start(device, 1);
    device.shot("ready");
    tapSigns(device);
    device.wait(2.5);
    device.shot("countdown");
    waitUntilLive(device);
    device.shot("board");

    // A wrong plate shakes and costs nothing.
    device.tap(picture(device, kChild, false));
    EXPECT_EQ(device.timesHeard(kWrongPlate), 1);
    EXPECT_TRUE(isLive(device));

    // Both win the first word in one event, nobody the second; then the parent takes five and the child the
    // rest: 1 - 1 + 5 for the parent and 1 - 1 + 18 for the child.
    playTurns(device, [](int turn) -> std::vector<int> {
        if (turn == 0) return {kParent, kChild};
        if (turn == 1) return {};
        // Turns 2 to 6 are the parent's five. The word timed out in turn 1 is asked again, so the
        // 24 words of four stages take 25 turns and leave 18 for the child.
        return turn <= 6 ? std::vector{kParent} : std::vector{kChild};
    });
    EXPECT_EQ(device.timesHeard(kTimeUp), 1);
    // The sound marks the step from one stage to the next, so four stages give three; the last one
    // leads to the result instead.
    EXPECT_EQ(device.timesHeard(kStageWon), 3) << "four stages";
    EXPECT_EQ(shownScore(device, kParent), 5);
    EXPECT_EQ(shownScore(device, kChild), 18);
    EXPECT_EQ(fightLayer::fen1(), 5);
    EXPECT_EQ(fightLayer::fen2(), 18);
    EXPECT_EQ(device.timesHeard(kWinner), 1);
    EXPECT_EQ(device.timesHeard(kLoser), 1);
    device.shot("result");

    // The share opens the gate; the menu below it waits, and only a grown-up's swipe shares.
    device.tap(device.find(kShare));
    // The second tap falls while the gate is open and must not lead to a second share.
    device.tap(device.find(kShare));
    EXPECT_THAT(device.host().calls("sendMSG_openShareGame"), IsEmpty());
    device.shot("gate");
    passParentGate(device);
    // The child's share comes first. The divisor 24 is one more than the 5 + 18 points, and 1800 /
    // 24 is exactly 75, which leaves 25 for the parent.
    EXPECT_THAT(device.host().calls("sendMSG_openShareGame"), ElementsAre("75 25")) << "1800 / 24, once";
    device.tap(device.find(kShare));
    passParentGate(device);
    EXPECT_EQ(device.host().calls("sendMSG_openShareGame").size(), 2u);
    // Sharing twice must not report the end again.
    EXPECT_THAT(device.host().calls("setGameFinished"), SizeIs(1));
    device.wait(1.6);
    device.tap(device.find(kHome));
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST_P(WordDuel, AFlaggedIssueAsksInFileOrderOverThreeStagesAndATieSharesAllToTheChild) {
    start(device, 2);
    tapSigns(device);
    std::vector<int> asked;
    bool grey = false;
    // Both sides win each turn, so nothing times out and the row is never reordered. That keeps
    // the asked words in plain file order, six for each of the three stages.
    playTurns(device, [&](int) {
        asked.push_back(lastWord(device));
        // Looked at in each live turn and remembered, because a grey picture seen once is enough
        // to fail.
        grey = grey || !device.findAll(greyPicture("*")).empty();
        return std::vector{kParent, kChild};
    });
    EXPECT_THAT(asked, ElementsAre(1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6));
    EXPECT_FALSE(grey) << "with the flag, the second stage blinks in colour";
    EXPECT_EQ(device.timesHeard(kTie), 1);
    EXPECT_EQ(device.timesHeard(kLoser), 0);
    // A tie shows the winning picture on both sides and plays no loser's sound.
    EXPECT_EQ(device.findAll(kWin).size(), 2u);
    device.tap(device.find(kShare));
    passParentGate(device);
    // Equal scores do not give an even split: the whole share goes to the child.
    EXPECT_THAT(device.host().calls("sendMSG_openShareGame"), ElementsAre("100 0"));
}

TEST(WordDuelRules, ATieEndsOnTheMenuSixSecondsAfterTheResult) {
    Device device(kTablet.upright());
    start(device, 2);
    tapSigns(device);
    // Three stages of six words make 18 turns. Passing that number brings control back before the
    // end, so the pause after the result can be measured.
    playTurns(
        device,
        [](int) {
            return std::vector{kParent, kChild};
        },
        18);
    device.waitToHear(kEnd);
    device.waitToHear(kResult);
    const double result = device.now();
    device.waitUntil([&] { return isFinished(device); }, "the end menu");
    EXPECT_NEAR(device.now() - result, 6, 0.05);
    EXPECT_EQ(device.timesHeard(kWinner), 0);
}

TEST(WordDuelRules, TheDailyLoadingScreenOpensTheFirstDuelOfItsIssue) {
    Device device(kTablet.upright());
    device.open("daily-playing");
    device.wait(1);
    // After one second the loading screen is still up; by two and a half seconds the duel must
    // have replaced it.
    EXPECT_EQ(device.first<zongLayer>(), nullptr);
    device.wait(1.5);
    ASSERT_THAT(device.first<zongLayer>(), NotNull());
    EXPECT_EQ(wordDuel::session().qiShu, 1);
    EXPECT_THAT(device.findLabel("Animals"), NotNull());
}

TEST(WordDuelRules, ReadyTapsCountOncePerSignAndTheBoardStartsFiveSecondsAfterTheSecond) {
    Device device(kPhone.upright());
    start(device, 1);
    // Looked up once, so that each index means the same sign through all the taps below.
    const std::vector<Sprite*> signs = waitingSigns(device);
    ASSERT_EQ(signs.size(), 2u);
    device.tap(signs[0]);
    device.tap(signs[0]);
    EXPECT_EQ(device.first<DuelReady>()->readyTaps(), 1);
    device.tap(signs[1]);
    const double second = device.now();
    // Both signs have counted by now; these late taps must neither repeat the voices nor restart
    // the countdown.
    device.tap(signs[1]);
    device.tap(signs[0]);
    EXPECT_EQ(device.timesHeard(kParentReady), 1);
    EXPECT_EQ(device.timesHeard(kChildReady), 1);
    device.waitToHear(kGo);
    // The go sound comes a quarter of a second before the board starts, after three ticks.
    EXPECT_NEAR(device.now() - second, 4.75, 0.05);
    EXPECT_EQ(device.timesHeard(kTick), 3);
}

TEST(WordDuelRules, TheSecondDuelsBackButtonIsTurnedAtTheTopRightOfTabletsOnly) {
    for (const Display& display : {kTablet.upright(), kPhone.upright()}) {
        Device device(display);
        start(device, 1, 2);
        const Sprite* back = device.find(kSecondLook.backNormal);
        ASSERT_THAT(back, NotNull());
        const Vec2 at = back->worldBounds().centre();
        // On a tablet the button must be in the right half, and on a phone in the left half; both
        // keep it in the top tenth.
        EXPECT_EQ(at.x > windowSize().width / 2, display.tablet);
        EXPECT_GT(at.y, windowSize().height * 0.9f);
        EXPECT_EQ(back->parent()->rotation(), display.tablet ? 90 : 0);
    }
}

TEST(WordDuelRules, PauseWinsOverAPlateInTheSameEventAndAQuickResumeLeavesTheTurnClear) {
    Device device(kPhone.upright());
    start(device, 1);
    tapSigns(device);
    waitUntilLive(device);
    // The plate is listed first and is the right one, so it would score if the order of the
    // touches decided.
    device.tapTogether({picture(device, kChild, true), device.findAll(kPause).back().get()});
    EXPECT_FALSE(isLive(device));
    EXPECT_EQ(fightLayer::fen2(), 0) << "the pause wins";
    // Resumes soon after the pause, to show that a short stay does not leave the menu lying over
    // the turn.
    device.wait(0.3);
    device.tap(device.find(kResume));
    device.wait(1);
    EXPECT_TRUE(isLive(device));
    EXPECT_EQ(device.find(kPanel), nullptr) << "the menu has left";
    // The plate that lost to the pause can still be won, so the pause did not use up the turn.
    tapAndCount(device, picture(device, kChild, true));
    EXPECT_EQ(fightLayer::fen2(), 1);
}

TEST(WordDuelRules, ReplayStartsAFreshDuelWithNewCharactersAndHomeDoesNotReportAnEnd) {
    Device device(kTablet.upright());
    start(device, 1);
    tapSigns(device);
    waitUntilLive(device);
    // One point is scored first, so that the reset to 0 after the replay proves something.
    tapAndCount(device, picture(device, kChild, true));
    waitUntilLive(device);
    EXPECT_EQ(fightLayer::fen2(), 1);
    device.tap(device.findAll(kPause).front().get());
    device.wait(1);
    EXPECT_EQ(device.timesHeard(kSlide), 5);
    device.tap(device.find(kReplay));
    device.wait(0.5);
    EXPECT_EQ(fightLayer::fen2(), 0) << "the old board has gone";
    device.waitUntil([&] { return device.first<DuelReady>() != nullptr; }, "a new ready screen");
    EXPECT_NE(wordDuel::session().qmDiBan1, -1);
    // Both sides must have drawn a character, and not the same one.
    EXPECT_NE(wordDuel::session().qmDiBan1, wordDuel::session().qmDiBan2);
    tapSigns(device);
    // The wait above only shows that the ready screen exists, not that it takes touches, so the
    // signs are tapped again. A sign counts once, so the repeat does no harm if the first taps
    // worked.
    device.wait(2);
    tapSigns(device);
    waitUntilLive(device);
    device.tap(device.findAll(kPause).front().get());
    device.wait(1);
    device.tap(device.find(kHome));
    EXPECT_EQ(device.host().leaveRequests(), 1);
    // Leaving from the pause menu asks the host to leave but is not a played game.
    EXPECT_THAT(device.host().calls("setGameFinished"), IsEmpty());
}

TEST(WordDuelRules, OnePressOfBackAsksTheHostOnceAndStopsTheDuel) {
    for (int mode : {1, 2}) {
        for (bool onBoard : {false, true}) {
            SCOPED_TRACE(fmt::format("duel {}, {}", mode, onBoard ? "on the board" : "on the ready screen"));
            // A fresh device for each of the four cases keeps the host's count and the sounds
            // apart.
            Device device(kTablet.upright());
            start(device, 1, mode);
            if (onBoard) {
                tapSigns(device);
                waitUntilLive(device);
            }
            device.back();
            EXPECT_EQ(device.host().leaveRequests(), 1);
            const size_t heard = device.sounds().size();
            // Twelve seconds outlast the longest turn, ten seconds in the second duel, so a turn
            // left running would time out and be heard.
            device.wait(12);
            EXPECT_FALSE(isLive(device));
            EXPECT_EQ(device.sounds().size(), heard) << "nothing runs on";
        }
    }
}

TEST(WordDuelRules, ASecondDuelInTheProcessKeepsTheCharactersAndStartsFromNothing) {
    int characters[2];
    {
        Device device(kTablet.upright());
        start(device, 2);
        characters[0] = wordDuel::session().qmDiBan1;
        characters[1] = wordDuel::session().qmDiBan2;
        tapSigns(device);
        // The child wins all 18 words of the flagged issue, which leaves a high score that the
        // next duel must not inherit.
        playTurns(device, [](int) { return std::vector{kChild}; });
        EXPECT_EQ(fightLayer::fen2(), 18);
        device.tap(device.find(kHome));
        // Ends the game but not the process; the score must be cleared here while the characters
        // stay in the session.
        entry::finishedTheGameEngine();
        device.wait(0.5);
        EXPECT_EQ(fightLayer::fen2(), 0);
        start(device, 1);
        EXPECT_EQ(wordDuel::session().qmDiBan1, characters[0]);
        EXPECT_EQ(wordDuel::session().qmDiBan2, characters[1]);
        tapSigns(device);
        waitUntilLive(device);
        tapAndCount(device, picture(device, kParent, true));
        EXPECT_EQ(fightLayer::fen1(), 1);
        EXPECT_EQ(fightLayer::fen2(), 0);
    }
}

TEST(WordDuelRules, ATimeOutSendsTheWordToTheEndOfTheRow) {
    Device device(kTablet.upright());
    start(device, 1);
    tapSigns(device);
    waitUntilLive(device);
    // A first point gives the time-out something to take away: the score falls from 1 to 0.
    device.tap(picture(device, kChild, true));
    waitUntilLive(device);
    const Row before = board(device)->rowInUse();
    const double live = device.now();
    device.waitUntil([&] { return !isLive(device); }, "the time-out");
    EXPECT_NEAR(device.now() - live, 5, 0.05) << "300 frames";
    device.wait(0.1);
    EXPECT_EQ(fightLayer::fen2(), 0);
    const Row after = board(device)->rowInUse();
    // Index 0 was won and index 1 timed out. A row of 0 1 2 3 4 5 becomes 0 2 3 4 5 1.
    EXPECT_THAT(after, ElementsAre(before[0], before[2], before[3], before[4], before[5], before[1]));
    waitUntilLive(device);
    // The row counts words from 0 and the voices from 1, hence the added one.
    EXPECT_EQ(lastWord(device), before[2] + 1);
}

TEST_P(WordDuel, TheSecondDuelFloatsTheWordsAndSharesRawScoresAfterFourStages) {
    start(device, 1, 2);
    device.shot("second-ready");
    tapSigns(device);
    waitUntilLive(device);
    device.shot("second-board");
    EXPECT_FALSE(device.find(kTimer)) << "no timer shows";
    // Both win the first word in one event, the parent the second, the child the other 22: 2 and 23.
    playTurns(device, [&](int turn) {
        if (turn == 0) return std::vector{kParent, kChild};
        // Four stages of six words make 24 turns: one for both, one for the parent and 22 for the
        // child.
        return turn == 1 ? std::vector{kParent} : std::vector{kChild};
    });
    EXPECT_EQ(VXM_XKFightLayer::fen1(), 2);
    EXPECT_EQ(VXM_XKFightLayer::fen2(), 23);
    EXPECT_EQ(device.timesHeard(kStageWon), 3);
    device.shot("second-end");
    device.tap(device.find(kShare));
    device.tap(device.find(kShare));
    passParentGate(device);
    // The child's score comes first, as in the first duel, but here the points are sent as they
    // are and not as a percentage.
    EXPECT_THAT(device.host().calls("sendMSG_openShareGame"), ElementsAre("23 2")) << "raw, once";
}

TEST(WordDuelRules, TheSecondDuelsTurnLastsTenSecondsAndEachPointFloatsItsWord) {
    Device device(kPhone.upright());
    start(device, 2, 2);
    tapSigns(device);
    waitUntilLive(device);
    device.tapTogether({picture(device, kParent, true), picture(device, kChild, true)});
    device.wait(0.2);
    // Two points in one event must give two floating words, one for each side.
    EXPECT_EQ(device.all<FloatWorord>().size(), 2u);
    EXPECT_THAT(device.findLabel("apple"), NotNull()) << "the flagged issue starts in file order";
    waitUntilLive(device);
    const double live = device.now();
    device.waitUntil([&] { return !isLive(device); }, "the time-out", 20);
    EXPECT_NEAR(device.now() - live, 10, 0.05) << "601 frames";
    device.wait(2);
    // The words have floated away by now, and the time-out has added none.
    EXPECT_TRUE(device.all<FloatWorord>().empty());
}

// The sprites of the frames that reach into the window, seen or not.
std::vector<std::string> reachingIn(Device& device, std::initializer_list<std::string_view> patterns) {
    // One unit smaller on each side, so a sprite that merely touches the window's edge does not
    // count as reaching in.
    const Rect inside{1, 1, windowSize().width - 2, windowSize().height - 2};
    std::vector<std::string> found;
    for (const auto& sprite : device.all<Sprite>()) {
        const bool named =
            std::ranges::any_of(patterns, [&](auto p) { return matches(p, sprite->frameName()); });
        if (named && sprite->isShown() && sprite->worldBounds().intersects(inside))
            found.push_back(sprite->frameName());
    }
    return found;
}

// The ready screen's characters and signs wait wholly out of sight before they slide in and after they leave
// (the first duel keeps the ready screen under its board): also on an upright tablet, where the window is
// wider than the duel's shape.
TEST(WordDuelRules, WhatWaitsAboveAndBelowTheWindowShowsNoPartOfItself) {
    for (const Display& tablet : {kWindows[0], kWindows[1]}) {
        SCOPED_TRACE(tablet.name);
        Device device(tablet.upright());
        // Started directly, because `start` returns only when the signs take touches, too late to
        // see them waiting outside.
        entry::startGameTest(1, 1);
        device.waitUntil([&] { return device.first<DuelReady>(); }, "the ready screen");
        EXPECT_THAT(reachingIn(device, {"mKuang*", kSign}), IsEmpty());
        device.waitUntil([&] { return device.first<DuelReady>()->isTouchEnabled(); }, "the ready signs");
        tapSigns(device);
        waitUntilLive(device);
        EXPECT_THAT(reachingIn(device, {"mKuang*", kSign}), IsEmpty()) << "after they left";
    }
}

// On every window, narrow phones too, a point's word floats inside its side's board, and the score, grown
// back after its pop, stays clear of the head beside it.
class SecondDuelOnEveryWindow : public TestWithParam<Display> {
protected:
    Device device{GetParam().upright()};
};
INSTANTIATE_TEST_SUITE_P(, SecondDuelOnEveryWindow, ValuesIn(kWindows),
                         [](const auto& info) { return info.param.name; });

TEST_P(SecondDuelOnEveryWindow, TheFloatingWordStaysOnItsBoardAndTheScoreClearOfTheHead) {
    start(device, 1, 2);
    tapSigns(device);
    // Twelve points for each side give a score of two digits, a wider label that comes closer to
    // the head than a single digit would.
    for (int turn = 0; turn < 12; ++turn) {
        waitUntilLive(device);
        device.tapTogether({picture(device, kParent, true), picture(device, kChild, true)});
        // Long enough for the last score to finish its pop, yet short enough for the last two
        // words to be still afloat.
        device.wait(0.8);
    }
    const auto words = device.all<FloatWorord>();
    ASSERT_EQ(words.size(), 2u);
    for (const auto& word : words) {
        const Rect text = word->children().front()->worldBounds();
        const int side = onSide(*word->children().front(), kParent) ? kParent : kChild;
        const auto boards = device.findAll(kBoard);
        const auto own = std::ranges::find_if(boards, [&](const auto& b) { return onSide(*b, side); });
        // Guards the dereference below, since a search that finds no board returns the end of the
        // list.
        ASSERT_NE(own, boards.end());
        const Rect board = (*own)->worldBounds();
        // Two opposite corners are enough for an upright rectangle. Each is moved in by one unit,
        // so text that just meets the edge passes.
        EXPECT_TRUE(board.contains(text.origin() + Vec2{1, 1}) &&
                    board.contains({text.right() - 1, text.top() - 1}))
            << "side " << side;
        const Rect head = (*own)->child<Node>(5)->children().front()->worldBounds();
        for (const auto& label : device.all<Label>()) {
            if (label->style().font != kScoreFont || !onSide(*label, side)) continue;
            EXPECT_FALSE(label->worldBounds().intersects(head)) << label->text() << " on side " << side;
        }
    }
}

TEST(WordDuelIssue, SplitsAtTheFirstSevenCommasAndTrimsNothing) {
    // Seven commas make eight fields: the flag, the title and six words. The line break stays part
    // of the last word.
    const auto issue = parseIssue("yes,Animals,cat,dog,pig,hen,cow,owl\n");
    EXPECT_TRUE(issue.flag);
    EXPECT_EQ(issue.title, "Animals");
    EXPECT_THAT(issue.words, ElementsAre("cat", "dog", "pig", "hen", "cow", "owl\n"));
    // Only the exact text yes sets the flag; capitals and spaces around it count as a difference.
    for (const char* flag : {"Yes", " yes", "yes ", "no"})
        EXPECT_FALSE(parseIssue(fmt::format("{},t,a,b,c,d,e,f", flag)).flag) << flag;
    // Commas after the seventh belong to the sixth word and do not start another one.
    EXPECT_THAT(parseIssue("no,t,a,b,c,d,e,f,g,h").words, ElementsAre("a", "b", "c", "d", "e", "f,g,h"));
    const auto shortIssue = parseIssue("yes,Title,a");
    // Fields that are not there become empty words, so there are six words even for a short or
    // empty line.
    EXPECT_THAT(shortIssue.words, ElementsAre("a", "", "", "", "", ""));
    EXPECT_TRUE(parseIssue("").words[0].empty());
}

}  // namespace
}  // namespace test
