/*
 * Plays the bus game, where one of two choices is dragged to the question mark to complete a
 * repeating row of pictures, and checks the row, sounds, score and timing. The helpers find nodes
 * by tag or frame at each call, and isAsking tells when both choices can be taken, which tests and
 * kPlayer wait for before a drag. windows() turns the bus into a list of word numbers, so that a
 * pattern can be checked by arithmetic instead of by picture names.
 */
#include "Game/park/findLaw/FindLawLayer.h"
#include "support/ParkScreens.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::findLaw;

using Bus = FindLawLayer;

Bus* game(Device& device) {
    return device.first<Bus>();
}

Sprite* questionMark(Device& device) {
    return device.find(kQuestionMark);
}

Node* choice(Device& device, int tag) {
    Bus* bus = game(device);
    return bus ? bus->child(tag) : nullptr;
}

// Both choices have risen and touch is on.
bool isAsking(Device& device) {
    const Bus* bus = game(device);
    const Node* right = choice(device, Bus::kRightChoiceTag);
    const Node* other = choice(device, Bus::kOtherChoiceTag);
    // Touch alone is not enough, as it is already on while the bus drives in. isIdle() rules out a
    // choice still on its way, and canSee() one that rests out of sight. The null checks stand
    // before the calls that dereference.
    return bus && bus->isTouchEnabled() && right && other && right->isIdle() && other->isIdle() &&
           Device::canSee(*right) && questionMark(device);
}

void waitForQuestion(Device& device) {
    device.waitUntil([&] { return isAsking(device); }, "the choices to rise");
}

// Takes the picture that the pattern asks for to the question mark.
const Player kPlayer("bus-sequence", [](Device& device) {
    // isAsking() has just found both the choice and the question mark, so neither pointer is null
    // here.
    if (isAsking(device)) device.drag(choice(device, Bus::kRightChoiceTag), questionMark(device));
});

// The windows of the bus, left to right: the word of each, and -1 for the question mark.
std::vector<int> windows(Device& device) {
    std::vector<std::pair<float, int>> cells;
    for (const Ref<Node>& cell : game(device)->child(Bus::kBusTag)->children()) {
        // Children of another type give null and are skipped, as are hidden ones. Once the
        // question mark is hidden, -1 disappears from the list.
        const auto* picture = cell->as<MySprite>();
        if (picture && picture->isVisible())
            cells.emplace_back(cell->x(), cell->tag() == Bus::kQuestionMarkTag ? -1 : picture->state);
    }
    // Pairs sort by x first, so the order of the children does not matter: (300, 1), (100, 0),
    // (200, -1) becomes 0, -1, 1.
    std::ranges::sort(cells);
    std::vector<int> words;
    for (auto [x, word] : cells) words.push_back(word);
    return words;
}

using BusSequence = OnBothDisplays;
ON_BOTH_DISPLAYS(BusSequence);

TEST_P(BusSequence, EightPatternsWithADropOnNothingAndAWrongDropEndOnTwoStars) {
    Device device(GetParam());
    device.open("bus-sequence");
    // Touch is on while the bus drives in, before there is anything to take.
    device.tap(windowCentre());
    device.drag({300, 200}, windowCentre());
    device.shot("0-arriving");
    waitForQuestion(device);
    Bus* bus = game(device);
    EXPECT_EQ(bus->questionCount(), 8);
    device.shot("1-pattern");

    Node* right = choice(device, Bus::kRightChoiceTag);
    Node* other = choice(device, Bus::kOtherChoiceTag);
    // Taken before the first drag, as the place to which a failed drop must return.
    const Vec2 home = right->position();
    device.drag(right, {200, 700});
    device.wait(1);
    EXPECT_LT(distance(right->position(), home), 1) << "a drop on nothing goes home";
    EXPECT_EQ(device.timesHeard(kWrong), 0);

    Sprite* mark = questionMark(device);
    device.drag(other, mark);
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    device.wait(0.1);
    EXPECT_NE(mark->rotation(), 0) << "the question mark shakes";
    device.shot("2-wrong");
    device.wait(1);
    EXPECT_EQ(mark->rotation(), 0);

    device.drag(right, mark);
    const double dropped = device.now();
    // The wrong drop above spoils this question for good, which leaves 7 of 8 and two stars at the
    // end.
    EXPECT_EQ(bus->score, 0) << "after a wrong drop the right one does not score";
    EXPECT_EQ(bus->progressCount, 0);
    device.wait(0.3);
    device.shot("3-right");
    EXPECT_THAT(windows(device), Not(Contains(-1))) << "the picture takes the question mark's place";
    device.waitToHear(kPictures);
    EXPECT_NEAR(device.now() - dropped, 1.35 + 0.35, 0.05) << "the next pattern starts";

    for (int question = 1; question < 8; ++question) {
        waitForQuestion(device);
        ASSERT_EQ(bus->question(), question);
        // Answers are the unit's words in order: 0 to 5, then 0 and 1.
        const std::string answer = bus->getObjImgBy(bus->questionWords()[question % 6]);
        EXPECT_TRUE(choice(device, Bus::kRightChoiceTag)->as<Sprite>()->shows(answer)) << question;
        const std::vector<int> row = windows(device);
        // waitForQuestion has seen the question mark, so the row is expected to hold a -1 and this
        // is its index.
        const size_t gap = std::ranges::find(row, -1) - row.begin();
        // At least three windows come before the gap, so a whole period of two or three words is
        // visible ahead of it.
        EXPECT_GE(gap, 3);
        // Questions 1 to 3 repeat two words, questions 4 to 7 three.
        const size_t period = question < 4 ? 2 : 3;
        for (size_t cell = 0; cell + period < row.size(); ++cell) {
            // Each window must equal the one a period later, with the answer's word put in for the
            // gap. In question 4, a row 4, 1, 2, -1, 1 has its gap at 3: window 0 compares 4 with
            // the answer 4, and window 1 compares 1 with 1.
            const int word = cell == gap ? question % 6 : row[cell];
            const int later = cell + period == gap ? question % 6 : row[cell + period];
            EXPECT_EQ(word, later) << "question " << question << ", window " << cell;
        }
        if (question == 6) device.shot("4-three-words");
        // After the last pattern no higher question number follows, so the sound of the bus
        // leaving ends the loop instead.
        kPlayer.playUntil(device, [&] { return bus->question() > question || device.timesHeard(kBusOut); });
    }
    EXPECT_FALSE(device.showsReward()) << "the bus drives off first";
    device.waitForReward(1.1);
    device.wait(3);
    device.shot("5-end");
    EXPECT_EQ(bus->score, 7);
    EXPECT_EQ(starsShown(device), 2);
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    EXPECT_THAT(device.reports(), IsEmpty());
    EXPECT_THAT(device.host().calls("updateTestScore"), IsEmpty());
}

// The short game has four patterns. The prompt setting changes nothing here: the bus asks with pictures. The
// reward's tap leads to the wheel.
TEST(BusSequenceRules, TheShortGameEndsAfterFourPatterns) {
    Device device;
    openShortGame(device, "bus-sequence");
    kPlayer.playToEnd(device, 120);
    // Questions count from 0, so the fourth and last one is 3.
    EXPECT_EQ(game(device)->question(), 3);
    EXPECT_EQ(game(device)->score, 4);
    EXPECT_EQ(starsShown(device), 3);
    EXPECT_EQ(device.timesHeard(kBusOut), 1);
    EXPECT_THAT(device.reports(), IsEmpty());
    device.tapReward();
    EXPECT_TRUE(showsWheel()) << "the reward leads back to the wheel";
}

// A window's picture says its word while it is held. A cancelled drag puts the choice back without a
// sound, and the next drag is taken.
TEST(BusSequenceRules, ACancelledDragGoesHomeSilentlyAndTheNextDragCounts) {
    Device device;
    const double opened = device.now();
    device.open("bus-sequence");
    device.waitToHear(kPictures);
    EXPECT_NEAR(device.now() - opened, 0.2 + 1 + 0.25, 0.05) << "the bus drives in, then the windows fill";
    waitForQuestion(device);
    // The rise itself takes the last 0.5 s: 1.45 + 3 + 0.5 = 4.95 s after opening.
    EXPECT_NEAR(device.now() - opened, 1.45 + 3 + 0.5, 0.05) << "the choices rise after 3 s";
    Bus* bus = game(device);
    const auto* first = bus->child(Bus::kBusTag)->children().front()->as<MySprite>();
    ASSERT_TRUE(first);
    device.press(first);
    EXPECT_FLOAT_EQ(first->scale(), 0.475f);
    // A window's state is an index into questionWords(), which leads to the clip expected for its
    // picture.
    EXPECT_EQ(device.timesHeard(bus->getObjAudioBy(bus->questionWords()[first->state])), 1);
    device.release();
    EXPECT_FLOAT_EQ(first->scale(), 0.425f);

    Node* right = choice(device, Bus::kRightChoiceTag);
    const Vec2 home = right->position();
    device.press(right);
    device.moveTo(questionMark(device), 0.2);
    // Read after the choice has been picked up and moved, so that only a click caused by the
    // cancel could raise it.
    const int clicks = device.timesHeard("h6_click.wav");
    device.cancel();
    device.wait(1);
    EXPECT_LT(distance(right->position(), home), 1);
    // The choice must also be back at its resting size, not just in its place.
    EXPECT_FLOAT_EQ(right->scale(), 0.85f);
    EXPECT_EQ(device.timesHeard("h6_click.wav"), clicks);
    EXPECT_EQ(device.timesHeard(kWrong), 0);
    EXPECT_EQ(bus->progressCount, 0);

    device.drag(right, questionMark(device));
    EXPECT_EQ(bus->score, 1) << "a cancelled drag is no wrong drop";
}

}  // namespace
}  // namespace test
