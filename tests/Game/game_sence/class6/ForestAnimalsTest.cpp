/*
 * Plays the forest game on a simulated device and checks it by the clips heard, the frames shown,
 * the log and the final report. One filter over the sprites finds the animals in sight; play taps
 * the first of them, and kPlayer repeats that until a condition holds or the game ends. The first
 * test goes through all three levels on both displays. The others open the game directly and check
 * one rule at a time: which animal counts in level 1, how the rounds of level 2 are timed, and
 * what happens when the data holds too few animals. Clip counts run on across levels, so later
 * expectations include the earlier finds.
 */
#include <set>

#include "Game/game_sence/class6/unit3/ForestAnimalsFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "common/MySprite.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::forest;

// The animals still hiding that the child can see: found ones show their own frames.
std::vector<Ref<game::MySprite>> peeping(Device& device) {
    auto animals = device.all<game::MySprite>();
    std::erase_if(animals, [](const auto& animal) {
        return !Device::canSee(*animal) || animal->frameName().find("show") != std::string::npos;
    });
    return animals;
}

void play(Device& device) {
    // With nothing in sight this makes no tap, so it can be called between two flashes or while an
    // animal is being named.
    if (const auto animals = peeping(device); !animals.empty()) device.tap(animals.front());
}

const Player kPlayer("forest-animals", play);

// The middle of the forest floor, where nothing hides.
const Vec2 kEmptyGround{1400, 250};

using ForestAnimals = OnBothDisplays;
ON_BOTH_DISPLAYS(ForestAnimals);

TEST_P(ForestAnimals, FourThenFourThenEightAnimalsAreFound) {
    Device device(GetParam());
    device.startStep(6, 3, StepKind::UnitGame);
    device.waitToHear(kWhatsThat);
    EXPECT_TRUE(device.find(kQuestion)) << "the girl asks";
    device.waitUntil([&] { return peeping(device).size() == 1; }, "the first animal");
    device.shot("1-first");

    device.tap(kEmptyGround);
    device.wait(0.3);
    EXPECT_EQ(device.timesHeard(kAnimalPointed), 0) << "a tap on the ground finds nothing";
    // The lion's place goes through fitted, while kEmptyGround is used as a plain window point.
    device.tap(game::stagecraft::fitted({214, 230}));
    device.wait(0.3);
    EXPECT_TRUE(device.find("h29_lion_wen_*")) << "the lion wonders";

    kPlayer.playUntil(device, [&] { return device.timesHeard(namingClip("*")) == 1; });
    device.wait(0.6);
    EXPECT_TRUE(device.find(sentenceFrame("*"))) << "the lion says what it is";
    // Then its card grows out of the middle, with the animal's picture on it.
    Sprite* card = nullptr;
    // The lambda writes to card, so the assertions below use the sprite found by the last poll.
    // Either colour will do, and a card that has not been made yet keeps the wait going. Scale 2
    // is the grown size.
    device.waitUntil(
        [&] {
            card = device.find(kGreenCard) ? device.find(kGreenCard) : device.find(kPinkCard);
            return card && card->scale() == 2;
        },
        "its card grown", 2);
    ASSERT_THAT(card->children(), SizeIs(1));
    EXPECT_THAT(card->children().front()->as<Sprite>()->frameName(), StartsWith("h29_"));
    device.shot("2-card");

    kPlayer.playUntil(device, [&] { return device.timesHeard(kWin) == 1; });
    EXPECT_EQ(device.timesHeard(namingClip("*")), 4) << "each of four named";
    // One fewer than the four finds of the level.
    EXPECT_EQ(device.timesHeard(kAnimalAdded), 3);
    device.wait(0.5);
    device.shot("3-level1");

    // In level 2 the six left flash in turn.
    device.waitToHear(kWhatsThat);
    device.waitUntil([&] { return !peeping(device).empty(); }, "a flash");
    // Ten animals less the four found leave six. How many are in sight depends on the moment of
    // the poll, so only the upper bound is checked.
    EXPECT_LE(peeping(device).size(), 6u);
    kPlayer.playUntil(device, [&] { return device.timesHeard(kWin) == 2; });
    // The count includes level 1: 4 + 4 = 8. After level 3 it is 8 + 8 = 16.
    EXPECT_EQ(device.timesHeard(namingClip("*")), 8);

    // Level 3 brings the faceless set, and eight must be found.
    device.waitUntil([&] { return !device.findAll("h29_*NoFace_*").empty(); }, "a faceless animal");
    device.shot("4-faceless");
    kPlayer.playToEnd(device);
    device.shot("5-end");
    EXPECT_EQ(device.timesHeard(namingClip("*")), 16);
    // An animal's word may come from either of two sets of clips, the wordClip names or the unit's
    // l6u3 recordings. Only the sum over both is fixed, at one word for each of the 16 finds.
    int words = device.timesHeard(wordClip("*"));
    for (const char* word : {"bat", "fox", "tiger", "lion", "snake", "wolf", "woodpecker", "owl"})
        words += device.timesHeard(fmt::format("l6u3_{}_2.mp3", word));
    EXPECT_EQ(words, 16) << "and each word shown and said";
    EXPECT_EQ(device.timesHeard(kAnimalPointed), 16);
    EXPECT_EQ(device.timesHeard(kWin), 3);
    EXPECT_THAT(device.reports(), ElementsAre("6 3 3 0 0 0"));
}

TEST(ForestAnimalsRules, AHiddenAnimalCanBeFoundBeforeItShows) {
    Device device;
    device.open("forest-animals");
    device.waitToHear(kWhatsThat);
    const auto animals = device.all<game::MySprite>();
    ASSERT_EQ(animals.size(), 10);
    // The first to come out is the one whose fade has been started.
    const auto first = std::ranges::find_if(animals, [](const auto& animal) { return !animal->isIdle(); });
    ASSERT_NE(first, animals.end());
    for (const auto& animal : animals) {
        if (animal == *first) continue;
        device.tap(animal);
    }
    EXPECT_EQ(device.timesHeard(kAnimalPointed), 0) << "in level 1 only the next one counts";
    // Still unseen at this point, so the tap that follows does hit a hidden animal.
    EXPECT_EQ((*first)->opacity(), 0);
    device.tap(*first);
    EXPECT_EQ(device.timesHeard(kAnimalPointed), 1);
    EXPECT_EQ((*first)->opacity(), 0) << "it comes out in its own time";
    device.wait(0.2);
    device.tap(kEmptyGround);
    // The first find is 0.2 s old and its naming is still going on. The empty tap and this repeat
    // must both leave the count at 1.
    device.tap(*first);
    EXPECT_EQ(device.timesHeard(kAnimalPointed), 1) << "touch is off while it is named";
    device.waitUntil([&] { return (*first)->opacity() == 255; }, "the animal to come out", 2.5);
}

// The interval is the number of animals still hidden plus half a second. Here the fifth find
// leaves 10 - 5 = 5 hidden, which gives 5.5 s. The checks count rounds by the log line that each
// one writes.
TEST(ForestAnimalsRules, AfterAFindTheFlashesComeEveryHiddenCountAndAHalfSeconds) {
    Device device;
    device.open("forest-animals");
    kPlayer.playUntil(device, [&] { return device.timesLogged("showL2Animals") == 1; });
    kPlayer.playUntil(device, [&] { return device.timesHeard(kAnimalPointed) == 4; });
    device.wait(0.1);
    const auto shown = [&] {
        std::set<game::MySprite*> found;
        for (const auto& animal : device.all<game::MySprite>())
            if (animal->frameName().find("show") != std::string::npos) found.insert(animal.get());
        return found;
    };
    // Taken before the fifth find, so that the difference afterwards holds just the newly found
    // animal. Both sets are ordered by pointer, as set_difference needs.
    const std::set<game::MySprite*> before = shown();
    kPlayer.playUntil(device, [&] { return device.timesHeard(kAnimalPointed) == 5; });
    const int rounds = device.timesLogged("showL2Animals");
    device.wait(0.1);
    std::vector<game::MySprite*> named;
    std::ranges::set_difference(shown(), before, std::back_inserter(named));
    ASSERT_THAT(named, SizeIs(1));
    // With the 0.1 s above this is 1.2 s after the find. A flash still running would have changed
    // the opacity by then.
    device.wait(1.1);
    EXPECT_EQ(named.front()->opacity(), 255) << "a find in level 2 ends its flash";
    // Brings the time since the find to 4.65 s, which is 0.1 s past the moment the new round is
    // due. The 1.2 s already waited are taken off.
    device.wait(4.55 + 0.1 - 1.2);
    EXPECT_EQ(device.timesLogged("showL2Animals"), rounds + 1) << "a new round as the next find begins";
    // From 4.65 s to 10.15 s after the find: the round due at 4.55 + 5.5 = 10.05 s has just come.
    device.wait(5.5);
    EXPECT_EQ(device.timesLogged("showL2Animals"), rounds + 2) << "five hidden: every 5.5 s";
}

TEST(ForestAnimalsRules, TooFewAnimalsStartNothingAndBackStillWorks) {
    Device device;
    device.allowMissingAssets();
    // The edit has to be in place before the game is opened, since the list is read from there on.
    // It replaces the first set with a dictionary of a single animal, well below the ten that are
    // needed.
    device.editPropertyList(fmt::format("*/{}", kInfo), [](Value& info) {
        Value animals = Value::dictionary();
        animals.set("one", info["animalAry1"]["animal1"]);
        info.set("animalAry1", animals);
    });
    device.open("forest-animals");
    // Long enough for the opening question to have been heard if the game had started after all.
    device.wait(5);
    EXPECT_EQ(device.timesLogged("*the forest has fewer than 10 animals"), 1);
    EXPECT_EQ(device.timesHeard(kWhatsThat), 0);
    device.back();
    EXPECT_THAT(device.host().calls("callClickBack"), Not(IsEmpty()));
}

}  // namespace
}  // namespace test
