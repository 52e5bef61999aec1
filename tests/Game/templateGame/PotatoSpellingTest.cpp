/*
 * Plays the spelling game by dragging fallen letter pieces into the holes of a word. Tags tie the
 * two together: fits() compares them, openHoles() uses them to drop holes that do not count, and
 * play() searches for the first pair that fits and hands it to dragInto(). kPlayer repeats play(),
 * which does nothing while touch is closed, so it can run across the pauses between words. The
 * later tests check the rules for levels and letters directly, and the same numbers explain how
 * many right sounds a played word gives.
 */
#include "Game/templateGame/potatoSpell/VXM_QDPotatoSpellLayer.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace potatoSpell;

constexpr float kHang = 128;  // a dragged piece hangs this far above the finger

VXM_QDPotatoSpellLayer* game(Device& device) {
    return device.first<VXM_QDPotatoSpellLayer>();
}

std::vector<Ref<Sprite>> openHoles(Device& device) {
    std::vector<Ref<Sprite>> holes = device.findAll(kOpenHole);
    // Tags above 99 are sprites that match the name pattern but are not holes waiting for a
    // letter.
    std::erase_if(holes, [](const Ref<Sprite>& hole) { return hole->tag() > 99; });
    return holes;
}

bool fits(const Sprite& piece, const Sprite& hole) {
    // A hole's tag is that of its piece plus 40, so piece 19 goes into hole 59. The decoy's -1
    // would need a hole tagged 39.
    return hole.tag() - 40 == piece.tag();
}

// Takes the piece to the hole, and lets go once it hangs there.
void dragInto(Device& device, Sprite& piece, const Sprite& hole) {
    device.press(&piece);
    // The finger stops 128 below the hole, since the piece hangs that far above it; aiming at the
    // hole itself would drop the piece too high.
    device.moveTo(hole.position() - Vec2{0, kHang}, 0.4);
    device.wait(0.8);
    device.release();
}

// Drags a fallen piece into a hole of its letter.
void play(Device& device) {
    VXM_QDPotatoSpellLayer* layer = game(device);
    if (!layer || !layer->isTouchOpen()) return;
    for (Sprite* piece : layer->loosePieces()) {
        if (!Device::canSee(*piece)) continue;
        for (const auto& hole : openHoles(device)) {
            // One drag per call. The lists of pieces and holes date from before the drag, so the
            // next move starts from fresh ones.
            if (fits(*piece, *hole)) return dragInto(device, *piece, *hole);
        }
    }
}

const Player kPlayer("potato-spelling", play);

// The layer must exist already; unlike play(), this does not test for null.
void waitForHoles(Device& device) {
    device.waitUntil([&] { return game(device)->isTouchOpen() && !openHoles(device).empty(); }, "the holes");
    device.wait(1);
}

// Finds a loose piece that no open hole takes, or null when each piece has a hole. In the first
// four levels that piece is the decoy.
Sprite* misfit(Device& device) {
    for (Sprite* piece : game(device)->loosePieces()) {
        if (std::ranges::none_of(openHoles(device), [&](const auto& hole) { return fits(*piece, *hole); }))
            return piece;
    }
    return nullptr;
}

using PotatoSpelling = OnBothDisplays;
ON_BOTH_DISPLAYS(PotatoSpelling);

// Level 5 unit 4 has "T-shirt" among its first six words, and several holes to a word.
TEST_P(PotatoSpelling, SixWordsWithOneWrongDropEndInOneReport) {
    Device device(GetParam());
    device.startStep(5, 4, StepKind::Spelling);
    device.wait(3);
    device.shot("0-walking-in");
    device.wait(1.6);
    device.shot("0-cutting");
    device.wait(2.9);
    device.shot("1-letters");
    waitForHoles(device);
    device.shot("2-holes");

    // The references keep these hole sprites alive for wrongHole, and the size is compared again
    // after the wrong drop.
    std::vector<Ref<Sprite>> holes = openHoles(device);
    ASSERT_GE(holes.size(), 2u);
    Sprite* piece = nullptr;
    const Sprite* wrongHole = nullptr;
    for (Sprite* loose : game(device)->loosePieces()) {
        for (const auto& hole : holes) {
            // The search runs on to the end, so the last mismatch found is the one used. If all
            // the holes took the same letter as every loose piece, none would be found and the
            // assertion below would stop the test.
            if (!fits(*loose, *hole)) piece = loose, wrongHole = hole;
        }
    }
    ASSERT_TRUE(piece) << "two holes of different letters";
    dragInto(device, *piece, *wrongHole);
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    EXPECT_EQ(game(device)->wrongCount(), 1);
    device.wait(1.5);
    EXPECT_LT(piece->y(), 400) << "a piece that misses falls again";
    // A wrong drop must not use up the hole.
    EXPECT_EQ(openHoles(device).size(), holes.size());

    kPlayer.playUntil(device, [&] { return openHoles(device).size() < holes.size(); });
    device.wait(0.3);
    device.shot("3-one-placed");
    kPlayer.playToEnd(device);
    device.wait(5);
    device.shot("4-reward");
    for (const char* word : {"dress", "shoes", "sandals", "skirt", "T-shirt", "shirt"})
        EXPECT_EQ(device.timesHeard(fmt::format("l5u4_{}_2.mp3", word)), 1) << word;
    // Still one, after six whole words: the count comes from the deliberate mistake alone.
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    EXPECT_THAT(device.reports(), ElementsAre("5 4 6 0 0 0"));
}

TEST(PotatoSpellingRules, TheLevelDecidesTheHolesTheHintsAndTheDecoy) {
    struct Case {
        int level, unit;
        bool hints;
    };
    for (auto [level, unit, hints] :
         {Case{1, 1, true}, Case{2, 4, true}, Case{3, 3, false}, Case{5, 1, false}, Case{6, 3, false}}) {
        SCOPED_TRACE(fmt::format("level {} unit {}", level, unit));
        Device device;
        device.startStep(level, unit, StepKind::Spelling);
        for (int word = 0; word < 6; ++word) {
            waitForHoles(device);
            device.shot(fmt::format("L{}U{}-{}", level, unit, word));
            const int pieces = int(device.findAll(kAnyPiece).size());
            const int holes = int(openHoles(device).size());
            const int loose = int(game(device)->loosePieces().size());
            // The number of holes must follow the same rule that is checked with plain numbers in
            // the next test.
            EXPECT_EQ(holes, lettersToPlace(level, pieces));
            EXPECT_EQ(loose, holes + (level <= 4 ? 1 : 0)) << "only the first levels drop a decoy";
            EXPECT_EQ(!device.findAll(kAnyHint).empty(), hints);
            if (level <= 4) {
                // Must be an assertion, as the next line reads the tag through the pointer.
                ASSERT_TRUE(misfit(device));
                EXPECT_EQ(misfit(device)->tag(), -1);
            }
            const int heard = device.timesHeard(kRight);
            // The right sound comes once for each letter placed, so the word is complete when the
            // count has grown by the number of holes.
            kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == heard + holes; });
            // Lets the holes of this word go before the loop looks for the next ones, which could
            // otherwise be mistaken for them. After the sixth word no more holes come, and the
            // reward ends the wait too.
            device.waitUntil([&] { return device.showsReward() || openHoles(device).empty(); },
                             "the word's end");
        }
        device.waitForReward(12);
        EXPECT_EQ(device.reports().size(), 1u);
        if (level == 3 && unit == 3) {
            const auto read = [&](const std::string& file) {
                return std::ranges::any_of(device.filesRead(),
                                           [&](const std::string& path) { return matches(file, path); });
            };
            EXPECT_TRUE(read(objectFile(3)));
            EXPECT_FALSE(read("h56object[12].plist")) << "the third set, and no other";
        }
    }
}

TEST(PotatoSpellingRules, LettersHaveNumbersVoicesAndPictures) {
    std::vector<int> numbers;
    for (const std::string& letter : spelledLetters("T-shirt")) numbers.push_back(backString(letter));
    // Small letters count from a = 1, so s is 19 and t is 20. The hyphen is 27 and the capital T
    // 28.
    EXPECT_THAT(numbers, ElementsAre(28, 27, 19, 8, 9, 18, 20));
    // A capital shares the voice and the picture of its small letter: 28 becomes 20, the t. The
    // hyphen keeps its own 27.
    EXPECT_EQ(voiceNumber(28), 20);
    EXPECT_EQ(voiceNumber(29), 19);
    EXPECT_EQ(voiceNumber(27), 27);
    EXPECT_EQ(letterFrame(28), "h56big20.png");
    EXPECT_EQ(hintFrame(3), "h56_xsmall3.png");
    // Words with other capitals, with a space, or of two letters give an empty list, which is how
    // the game knows to pass them over.
    for (const char* unspelled : {"TV", "DVDplayer", "ox", "ice cream"})
        EXPECT_THAT(spelledLetters(unspelled), IsEmpty()) << unspelled;
    // From 3 to 11 letters the index is the length less 3. A length of 16 has the next index, 9,
    // and not 13.
    EXPECT_EQ(layoutIndex(3), 0);
    EXPECT_EQ(layoutIndex(11), 8);
    EXPECT_EQ(layoutIndex(16), 9);
    // One letter in the first four levels. The cases from level 5 on fit half the pieces, rounded
    // down but at least two: 3 gives 2, 7 gives 3, 16 gives 8.
    for (auto [level, pieces, placed] : {std::tuple{1, 7, 1}, {4, 3, 1}, {5, 3, 2}, {5, 7, 3}, {6, 16, 8}})
        EXPECT_EQ(lettersToPlace(level, pieces), placed) << level << " " << pieces;
}

TEST(PotatoSpellingRules, UnspellableWordsAreSkippedAndNoneLeftEndsAtOnce) {
    {
        Device device;
        // "TV" first, and only four other words.
        device.editPropertyList("l6_unit5Info.plist", [](Value& dictionary) {
            Value shorter = Value::dictionary();
            shorter.set("TV", dictionary["TV"]);
            for (const char* word : {"fridge", "sofa", "bed", "lamp"}) shorter.set(word, dictionary[word]);
            dictionary = shorter;
        });
        device.startStep(6, 5, StepKind::Spelling);
        kPlayer.playToEnd(device);
        for (const char* word : {"fridge", "sofa", "bed", "lamp"})
            EXPECT_EQ(device.timesHeard(fmt::format("l6u5_{}_2.mp3", word)), 1) << word;
        EXPECT_EQ(device.timesHeard("l6u5_TV_1.mp3"), 0);
        // Level 6 leaves half of each word open: 3 letters of "fridge", 2 of "sofa", 2 of "bed",
        // where half would be 1, and 2 of "lamp".
        EXPECT_EQ(device.timesHeard(kRight), 3 + 2 + 2 + 2);
    }
    {
        Device device;
        device.editPropertyList("l6_unit5Info.plist", [](Value& dictionary) {
            Value unspellable = Value::dictionary();
            unspellable.set("TV", dictionary["TV"]);
            unspellable.set("DVDplayer", dictionary["DVDplayer"]);
            dictionary = unspellable;
        });
        device.startStep(6, 5, StepKind::Spelling);
        device.waitForReward(2);
        device.wait(2);
        // With no word to spell, the reward comes at once and the report is the one a full game
        // gives. The extra wait would let a second report show up.
        EXPECT_THAT(device.reports(), ElementsAre("6 5 6 0 0 0"));
    }
}

TEST(PotatoSpellingRules, ACancelledDragLetsThePieceFallAndTheNextDragWorks) {
    Device device;
    device.startStep(5, 1, StepKind::Spelling);
    waitForHoles(device);
    Sprite* piece = game(device)->loosePieces().front();
    device.press(piece);
    device.moveTo(windowCentre(), 0.3);
    // Gives the piece time to catch up with the finger, so that the position stored below is one
    // at rest.
    device.wait(0.5);
    EXPECT_GT(piece->y(), 600) << "it hangs from the finger";
    const Vec2 held = piece->position();
    // At x = 2 the finger is almost off the left side. A piece that followed it would move by far
    // more than the 2 allowed.
    device.moveTo(Vec2{2, windowCentre().y});
    device.wait(0.5);
    EXPECT_LT(distance(piece->position(), held), 2) << "a finger at the edge does not pull it along";
    device.cancel();
    device.wait(1.5);
    EXPECT_LT(piece->y(), 400) << "it falls once the touch is cancelled";
    // A cancel that left the drag half open would keep touch closed, and no further piece could be
    // moved.
    EXPECT_TRUE(game(device)->isTouchOpen());
    kPlayer.playToEnd(device);
    EXPECT_THAT(device.reports(), ElementsAre("5 1 6 0 0 0"));
}

}  // namespace
}  // namespace test
