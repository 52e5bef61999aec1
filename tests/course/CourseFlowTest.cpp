// The shell around the games: loading screen, dispatch, reward and reports.
#include "app/Catalogue.h"
#include "app/GameApplication.h"
#include "course/CourseFiles.h"
#include "course/GameRewardLayer.h"
#include "course/TempGameBaseLayer.h"
#include "course/VXLoadingLayer.h"
#include "course/VX_EveryDayLoadingLayer.h"
#include "entry/Entries.h"
#include "support/Device.h"

namespace test {
namespace {

using enum StepKind;

class BareGame : public TempGameBaseLayer {};

// Opens a game with nothing in it at this place of the course.
BareGame& openBareGame(Device& device, int level, int unit, StepKind kind) {
    // The step is set first and the bare game then put straight on stage, so the tests need not
    // sit through the loading screen.
    entry::startStep(level, unit, int(kind));
    director().runScene(sceneOf<BareGame>());
    device.step();
    return *device.first<BareGame>();
}

TEST(CourseFlow, AStepIsReportedOnceAndLeadsToTheNext) {
    struct Case {
        int level, unit;
        StepKind kind;
        const char* report;
        std::optional<StepKind> next;
    };
    // A report starts with level, unit and step number. The fourth number is filled for
    // SpeakWords, 6 for 4-2 and 8 for 5-2, and the fifth for SpeakSentences, 4 for 4-4 but 0 for
    // 2-6. An empty next marks a step with none after it: the step kind stays and the host is
    // asked to leave.
    for (const Case& step : {Case{1, 2, UnitGame, "1 2 3 0 0 0", Song},
                             {1, 4, UnitGame, "1 4 3 0 0 0", Listening},
                             {6, 3, UnitGame, "6 3 3 0 0 0", Listening},
                             {4, 2, SpeakWords, "4 2 8 6 0 0", SpeakSentences},
                             {5, 2, SpeakWords, "5 2 8 8 0 0", SpeakSentences},
                             {4, 4, SpeakSentences, "4 4 9 0 4 0", StepKind::Test},
                             {4, 5, StepKind::Test, "4 5 10 0 0 0", {}},
                             {2, 6, SpeakSentences, "2 6 9 0 0 0", {}}}) {
        SCOPED_TRACE(step.report);
        Device device;
        BareGame& game = openBareGame(device, step.level, step.unit, step.kind);
        game.gameCompleted();
        // Finishing twice must add neither a second report nor a second reward.
        game.gameCompleted();
        EXPECT_THAT(device.reports(), ElementsAre(step.report));
        EXPECT_THAT(device.all<GameRewardLayer>(), SizeIs(1));

        device.tapReward();
        EXPECT_EQ(app().stepKind, step.next.value_or(step.kind));
        device.wait(3.1);
        EXPECT_EQ(device.host().leaveRequests(), step.next ? 0 : 1);
    }
}

TEST(CourseFlow, TheRewardTakesOnlyATapThatBeginsAndEndsOnTheMascot) {
    constexpr Vec2 kMascot{1024, 750}, kOutside{100, 100};
    Device device;
    openBareGame(device, 1, 1, WordCards).gameCompleted();
    device.wait(3.2);
    // Out of the mascot, into it, and on the back button: none of these may start the clap or
    // leave.
    device.drag(kMascot, kOutside, 0);
    device.drag(kOutside, kMascot, 0);
    device.tap(device.find("pub_back_1.png"));
    EXPECT_EQ(device.timesHeard(course::kClap), 0);
    EXPECT_EQ(device.host().leaveRequests(), 0);

    // The mascot would turn to the child in the middle of this clap.
    device.tap(kMascot);
    device.wait(1.2);
    EXPECT_TRUE(device.first<VXLoadingLayer>());
}

TEST(CourseFlow, StepsWithoutAGameStayOnTheLoadingScreen) {
    for (auto [level, unit, kind] : {std::array{1, 1, 0},
                                     {1, 1, 1},
                                     {1, 1, 4},
                                     {1, 1, 11},
                                     {1, 1, 5},
                                     {0, 1, 2},
                                     {1, 7, 2},
                                     {7, 6, 2}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", level, unit, kind));
        Device device;
        // Without its level1 entry the listening table has no game to offer for level 1.
        device.editPropertyList(course::kListeningGames, [](Value& table) { table.erase("level1"); });
        entry::startStep(level, unit, kind);
        device.wait(10);
        EXPECT_TRUE(device.first<VXLoadingLayer>());
        // The comparison turns into 1 or 0, so the song step starts the video once and the others
        // not at all.
        EXPECT_THAT(device.host().calls("startVipVedioActivity"), SizeIs(kind == int(Song)));
    }
}

TEST(CourseFlow, TheHostStartsTheStepAfterTheSongOverTheLoadingScreen) {
    Device device;
    entry::startStep(1, 1, int(Song));
    device.wait(1.3);
    EXPECT_TRUE(device.findLabel("听歌曲"));
    EXPECT_THAT(device.findAll(course::kDot), SizeIs(2));
    EXPECT_EQ(device.timesHeard("song.mp3"), 1);
    device.shot("loading");
    device.wait(5);

    // The song's loading screen is still up when the host sends the next step, and the back button
    // must work after that.
    device.startStep(1, 1, WordCards);
    device.tap(device.find("pub_back_1.png"));
    std::vector<std::string> asked;
    // Other host calls are filtered out; what is left must name these four activities in this
    // order.
    for (const java::Call& call : device.host().allCalls()) {
        if (call.method == "callClickBack") asked.push_back(call.className);
    }
    EXPECT_THAT(asked, ElementsAre(EndsWith("GameTestGameActivity"), EndsWith("CourseGameAcitvity"),
                                   EndsWith("AudioTestGameActivity"), EndsWith("ParkGameActivity")));
}

TEST(CourseFlow, TheReviewUnitOpensTheTestWithoutARecorderCheck) {
    for (int unit : {5, 6}) {
        Device device;
        // With a bare game registered as the unit test, finding one on stage shows that the step
        // led there.
        catalogue().unitTest = sceneOf<BareGame>;
        device.startStep(2, unit, unit == 6 ? UnitGame : StepKind::Test);
        EXPECT_FALSE(device.first<BareGame>()->child(TempGameBaseLayer::kNextMenuTag));
        // Unit 5 asks about the recorder once, while unit 6, the review, must not ask.
        EXPECT_THAT(device.host().calls("sendMSG_SBC_checkRecord"), SizeIs(unit == 5));
    }
}

TEST(CourseFlow, AWordBoardShowsForASecondAndAHalfAndAnUnknownWordShowsNothing) {
    Device device;
    device.allowMissingAssets();
    BareGame& game = openBareGame(device, 1, 2, UnitGame);
    game.showWord("pear", windowCentre(), 1, true);
    game.showWord("dragon", windowCentre(), 1, true);
    // The waits of 1.4 and then 0.2 seconds fall on either side of the second and a half. The
    // single board is the pear's, as dragon gives none.
    device.wait(1.4);
    EXPECT_THAT(device.findAll("*board*"), SizeIs(1));
    EXPECT_EQ(device.timesHeard("*pear_2.mp3"), 1);
    device.wait(0.2);
    EXPECT_THAT(device.findAll("*board*"), IsEmpty());

    // Logos are counted over everything on stage: 8 still finds one, not two, so a new logo
    // replaces the last, and 9 leaves none.
    for (auto [index, logos] : {std::pair{3, 1}, {8, 1}, {9, 0}}) {
        game.addTivokLogo(game, index, 1, true);
        EXPECT_THAT(device.findAll("logo_white.png"), SizeIs(logos));
    }
}

TEST(CourseFlow, TheLauncherLeadsThroughLevelAndUnitToAStep) {
    Device device;
    device.open("launcher");
    device.tap(device.findLabel("Level2"));
    // A tap away from the labels must lead back from Level2, or Level6 could not be chosen.
    device.tap({10, 10});
    device.tap(device.findLabel("Level6"));
    device.tap(device.findLabel("lvl6unit4"));
    device.shot("steps");
    device.tap(device.findLabel("单词拼写"));
    EXPECT_TRUE(device.first<VXLoadingLayer>());
    EXPECT_THAT(std::tuple(app().level, app().unit, app().stepKind), FieldsAre(6, 4, Spelling));
}

TEST(CourseFlow, TheDailyScreenPassesItsIssueOnWithAFallbackTitle) {
    Device device(kPhone.upright());
    std::string opened;
    // Only notes what it is given; the empty Ref means there is no scene to open.
    catalogue().spokenDuel.phone = [&](int issue, const std::string& title, int) {
        opened = fmt::format("{} {}", issue, title);
        return Ref<Scene>();
    };
    // Issue 7 comes with a null title, so the screen must supply its own text.
    director().runScene(
        VX_EveryDayLoadingLayer::scene(7, nullptr, 0, VX_EveryDayLoadingLayer::Kind::Speaking));
    device.wait(1.5);
    device.shot("daily");
    device.wait(0.6);
    EXPECT_EQ(opened, "7 没有Title呀");
    EXPECT_THAT(device.host().calls("sendMSG_AVOSCLOUD_VIEWEVENT"),
                ElementsAre("每日Iphone游戏开启智能语音", "每日Iphone游戏开启智能语音"));
}

}  // namespace
}  // namespace test
