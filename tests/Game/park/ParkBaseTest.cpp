// What every park game stands on: the unit it draws, its passes of targets, back, and the star reward.
#include "Game/park/ParkGameGameRewardLayer.h"
#include "Game/park/parkGameBaseLayer.h"
#include "Game/park/wheel/selectLayer.h"
#include "app/GameApplication.h"
#include "support/Device.h"

namespace test {
namespace {

// The using declarations bring three members of the base into public reach, so a test can run the
// passes of targets by hand.
class BareParkGame : public parkGameBaseLayer {
public:
    using parkGameBaseLayer::drawTarget;
    using parkGameBaseLayer::randCurrentSelectArr;
    using parkGameBaseLayer::wrongWords;

protected:
    bool init() override {
        PersonalApi::initDesignSize();
        return parkGameBaseLayer::init();
    }
};

// The units go into the app before the scene is made, since the game picks its unit from them; the
// step then lets the scene come up. The reference returned belongs to the running scene, so it
// must not be used once another scene has replaced it.
BareParkGame& openBareParkGame(Device& device, std::vector<std::string> units = {"11"}) {
    app().templateResUnits = std::move(units);
    director().runScene(sceneOf<BareParkGame>());
    device.step();
    return *device.first<BareParkGame>();
}

TEST(ParkBase, StarsFollowTheShareOfRightAnswersInSinglePrecision) {
    struct Case {
        int score, total, stars;
    };
    // The rows hold the bounds from both sides: 5 of 6 (0.833) is two stars and 9 of 10 three, 4
    // of 6 (0.667) is one and 7 of 10 two. As floats, 0.7 and 0.9 lie slightly below their double
    // values, so comparing them with a bound of 0.7 or 0.9 kept in double would cost those rows a
    // star. A total of 0 still gives one star.
    for (const Case& each : {Case{10, 10, 3},
                             {9, 10, 3},
                             {8, 10, 2},
                             {7, 10, 2},
                             {6, 10, 1},
                             {6, 6, 3},
                             {5, 6, 2},
                             {4, 6, 1},
                             {0, 6, 1},
                             {0, 0, 1}}) {
        EXPECT_EQ(parkGameBaseLayer::starsFor(each.score, each.total), each.stars)
            << each.score << " of " << each.total;
    }
}

TEST(ParkBase, TheGamePlaysOnOneOfTheUnitsWhoseWordsArePresent) {
    Device device;
    BareParkGame& game = openBareParkGame(device, {"11", "23"});
    // "11" reads as level 1, unit 1 and "23" as level 2, unit 3; the pick may be either, so both
    // are accepted.
    const std::pair chosen{game.level, game.unit};
    EXPECT_THAT(chosen, AnyOf(Pair(1, 1), Pair(2, 3)));
    EXPECT_THAT(game.words(), Not(IsEmpty()));
    EXPECT_EQ(device.timesLogged("allRes========2"), 1);
}

TEST(ParkBase, EveryWordIsATargetOnceBeforeANewPassBegins) {
    Device device;
    BareParkGame& game = openBareParkGame(device);
    const std::vector<std::string> all = game.words();
    ASSERT_GE(all.size(), 3u);

    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> targets;
        // randCurrentSelectArr comes before each drawTarget. The first pass ends with no words
        // remaining, so the second succeeds only if the words are filled up again at its start.
        for (size_t i = 0; i < all.size(); ++i) {
            game.randCurrentSelectArr();
            targets.push_back(game.drawTarget());
            const auto wrong = game.wrongWords(targets.back());
            EXPECT_THAT(wrong, SizeIs(2));
            // The wrong words come from the whole unit and not from the words still to be asked,
            // or the last target of a pass, with none remaining, would get no wrong words.
            EXPECT_THAT(wrong, Each(AllOf(Ne(targets.back()), AnyOfArray(all))));
            EXPECT_NE(wrong[0], wrong[1]);
        }
        EXPECT_THAT(targets, UnorderedElementsAreArray(all));
        EXPECT_THAT(game.remainingWords(), IsEmpty());
    }
}

TEST(ParkBase, BackGoesOnceAndAPressAfterThatOnlyLogs) {
    Device device;
    BareParkGame& game = openBareParkGame(device);
    game.backStudyLayer();
    game.backStudyLayer();
    EXPECT_EQ(device.timesHeard("s_clickBtn.mp3"), 1);
    EXPECT_EQ(device.timesLogged("游戏不允许点返回"), 1);
    EXPECT_EQ(device.host().leaveRequests(), 0);
}

// Building the wheel makes another game the current one. What the game had planned for the frame before
// the wheel shows would then ask for its files in that game's folder: it is dropped.
TEST(ParkBase, NothingOfTheGameGoesOnOnceTheChildHasLeftForTheWheel) {
    Device device;
    BareParkGame& game = openBareParkGame(device);
    int runs = 0;
    // A delay of 0 makes both of these due in the next frame, the same one in which the wheel
    // appears.
    game.startTimerOnce("next frame", 0, [&](float) { ++runs; });
    game.runAfter(0, [&] { ++runs; });
    game.backStudyLayer();
    device.step();
    EXPECT_TRUE(selectLayer::live());
    EXPECT_EQ(runs, 0);
}

TEST(ParkBase, TheRewardDropsItsStarsOneAfterAnotherAndShakesForEachAfterTheFirst) {
    for (int stars = 1; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        Device device;
        BareParkGame& game = openBareParkGame(device);
        game.addProgressBar({}, 10);
        // Out of 10, the scores 9, 7 and 2 earn three, two and one stars. The second gameCompleted
        // must add no second reward, which the count of one layer below checks.
        game.scorePlus(stars == 3 ? 9 : stars == 2 ? 7 : 2);
        game.gameCompleted();
        game.gameCompleted();
        device.step();
        ASSERT_THAT(device.all<ParkGameGameRewardLayer>(), SizeIs(1));
        EXPECT_EQ(device.first<ParkGameGameRewardLayer>()->stars(), stars);

        const Vec2 resting = game.position();
        std::set<float> heights;
        for (double waited = 0; waited < 5; waited += kFrameSeconds) {
            device.step();
            heights.insert(game.position().y - resting.y);
        }
        device.shot(fmt::format("stars{}", stars));
        EXPECT_EQ(device.all<Armature>().size(), size_t(1 + stars));  // the mascot and the stars
        EXPECT_EQ(device.timesHeard("xingXingPaiShangQu.mp3"), stars);
        // The set is sorted, so its first entry is the lowest the screen went from its resting
        // place. With one star that must stay within a point of rest.
        EXPECT_EQ(*heights.begin() < -1, stars > 1) << "the screen shakes";
        EXPECT_EQ(device.reports(), std::vector<std::string>{}) << "a park game reports nothing";
    }
}

TEST(ParkBase, TheMascotTakesOnlyATapThatBeginsAndEndsOnIt) {
    constexpr Vec2 kOutside{100, 100};
    Device device;
    BareParkGame& game = openBareParkGame(device);
    game.addProgressBar({}, 6);
    game.gameCompleted();
    device.waitUntil([&] { return device.first<ParkGameGameRewardLayer>()->isTouchEnabled(); }, "the mascot");
    const Vec2 mascot{windowCentre().x, 750};
    device.drag(kOutside, mascot, 0);
    device.drag(mascot, kOutside, 0);
    EXPECT_EQ(device.timesHeard("pub_d_jizhang.mp3"), 0);

    device.tap(mascot);
    EXPECT_EQ(device.timesHeard("pub_d_jizhang.mp3"), 1);
    EXPECT_EQ(device.timesHeard("pub_d_cheer1.mp3"), 1);
}

// A unit with fewer words than a game needs starts nothing: no picture of a word comes up, and back still
// leads to the wheel.
TEST(ParkGames, AUnitTooShortForTheGameStartsNothingAndBackStillLeadsToTheWheel) {
    struct Case {
        const char* screen;
        int needed;
    };
    for (const Case& each : {Case{"monster-hunt", 3},
                             {"sea-chests", 3},
                             {"bus-sequence", 6},
                             {"pyramid", 3},
                             {"amusement-park", 3}}) {
        SCOPED_TRACE(each.screen);
        Device device;
        // Entries go until one fewer than needed is left: for the bus sequence's 6 that is 5, the
        // number the log line must name. The edit comes before the screen opens, so that the game
        // meets the shortened list.
        device.editPropertyList("l1_unit1Info.plist", [&](Value& dictionary) {
            while (dictionary.size() >= each.needed) dictionary.erase(std::string(dictionary.keys().back()));
        });
        device.open(each.screen);
        device.wait(8);
        EXPECT_EQ(device.timesLogged(
                      fmt::format("*l1_unit1Info.plist: the game needs {} words, and the unit has {}",
                                  each.needed, each.needed - 1)),
                  1);
        EXPECT_THAT(device.findAll("l1u1_*.png"), IsEmpty()) << "no word's picture comes up";
        device.back();
        device.step();
        EXPECT_EQ(device.timesHeard("s_clickBtn.mp3"), 1);
        EXPECT_TRUE(selectLayer::live()) << "back leads to the wheel";
    }
}

}  // namespace
}  // namespace test
