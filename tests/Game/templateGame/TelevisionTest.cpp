/*
 * Plays the television listening game, where one of the raised remotes carries the answer, and
 * checks its stages, score, timing and sound button. Tests wait for isAsking, pick a remote by its
 * tag with remote(), tap it, and then compare the clips heard with the game's own counters. The
 * game ignores taps outside that state, so kPlayer asks for it before each tap. The length of a
 * stage depends on a stored difficulty setting: tests either read Game::stageLength() or set the
 * difficulty themselves and use fixed numbers.
 */
#include "Game/templateGame/television/VXM_QelTelevision.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::television;

using Game = VXM_QelTelevision;

Game* game(Device& device) {
    return device.first<Game>();
}

// The remotes can be tapped: they have risen, and the screen is not switching off or crackling.
bool isAsking(Device& device) {
    // Safe to poll before the game exists. For an empty list of remotes all_of is true, so
    // isOpen() alone decides then.
    const Game* tv = game(device);
    return tv && tv->isOpen() &&
           std::ranges::all_of(tv->remotes(), [](const auto& remote) { return remote->isIdle(); });
}

// The game must be on the screen, since it is used without a null check. Remotes that have dropped
// or not yet risen are passed over, so the result is null while none of the wanted sort can be
// seen.
Sprite* remote(Device& device, bool right) {
    for (const auto& each : game(device)->remotes()) {
        if ((each->tag() == Game::kAnswerTag) == right && Device::canSee(*each)) return each;
    }
    return nullptr;
}

void waitForQuestion(Device& device) {
    device.waitUntil([&] { return isAsking(device); }, "the remotes");
}

// isAsking also keeps remote() from being called before there is a game.
const Player kPlayer("television", [](Device& device) {
    if (isAsking(device)) device.tap(remote(device, true));
});

struct Course {
    int level;
    int unit;
    // Stages expected in the whole game; times the stage length it gives the number of questions.
    int stages;
};

// GoogleTest finds this by the type's namespace and prints 1-3 in its messages instead of the
// bytes of the struct.
void PrintTo(const Course& course, std::ostream* stream) {
    *stream << course.level << "-" << course.unit;
}

using Setting = std::tuple<Display, Course>;

std::string nameOf(const TestParamInfo<Setting>& info) {
    const auto& [display, course] = info.param;
    return fmt::format("{}Level{}Unit{}", display.name, course.level, course.unit);
}

// Two stages on the first two levels, three after; and a unit of eight words.
class Television : public TestWithParam<Setting> {};
INSTANTIATE_TEST_SUITE_P(, Television,
                         Combine(Values(kTablet, kPhone),
                                 Values(Course{1, 3, 2}, Course{3, 1, 3}, Course{5, 5, 3})),
                         nameOf);

TEST_P(Television, EveryStageWithOneWrongTapEndsInOneReport) {
    const auto& [display, course] = GetParam();
    Device device(display);
    device.startStep(course.level, course.unit, StepKind::Listening);
    waitForQuestion(device);
    device.shot("asking");

    Sprite* wrong = remote(device, false);
    device.tap(wrong);
    EXPECT_EQ(device.timesHeard(kWrongClip), 1);
    // The crackling is looked at 1.2 s after the tap, and the dropped remote at 1.8 s.
    device.wait(1.2);
    EXPECT_TRUE(device.find(fmt::format("{}*", kCrackle))) << "the screen crackles";
    device.shot("crackling");
    device.wait(0.6);
    EXPECT_FALSE(Device::canSee(*wrong)) << "the wrong remote has dropped";
    EXPECT_EQ(device.timesHeard(kRightClip), 0);

    const int n = Game::stageLength();
    // One answer beyond the first stage, so that the picture shows the pair stage and not the
    // change to it.
    kPlayer.playUntil(device, [&] { return game(device)->rightAnswers() == n + 1; });
    device.wait(2.5);
    device.shot("pair");
    kPlayer.playToEnd(device);
    device.wait(2);
    device.shot("reward");

    // With two stages of three questions this is 6: six right clips, one wrong clip, a progress of
    // 6 and a score of 5. A question tapped wrong first still has to be answered and still counts
    // as progress.
    const int questions = course.stages * n;
    EXPECT_EQ(device.timesHeard(kRightClip), questions);
    EXPECT_EQ(device.timesHeard(kWrongClip), 1);
    EXPECT_EQ(game(device)->score, questions - 1) << "the question that had a wrong tap scores nothing";
    EXPECT_EQ(game(device)->progressCount, questions);
    EXPECT_THAT(device.reports(), ElementsAre(fmt::format("{} {} 5 0 0 0", course.level, course.unit)));
}

TEST(TelevisionRules, TheDifficultyDecidesTheLengthOfEachStage) {
    // Setting 0 gives three questions a stage: two stages on level 2 make 6, three on level 4 make
    // 9. Setting 7 gives five, and three stages on level 6 make 15.
    for (auto [setting, level, unit, questions] : {std::tuple{0, 2, 2, 6}, {0, 4, 5, 9}, {7, 6, 5, 15}}) {
        Device device;
        userDefaults::setInteger("nanducishu", setting);
        device.startStep(level, unit, StepKind::Listening);
        kPlayer.playToEnd(device);
        EXPECT_EQ(device.timesHeard(kRightClip), questions) << "level " << level << ", setting " << setting;
        EXPECT_EQ(device.reports().size(), 1);
    }
}

TEST(TelevisionRules, RemotesTakeNoTapWhileTheyRiseOrTheScreenCrackles) {
    Device device;
    device.startStep(3, 1, StepKind::Listening);
    int taps = 0;
    // While the right remote is out of sight a step moves time on; once it shows, it is tapped
    // over and over until touch opens. The loop can end only because a tap takes time as well.
    while (!game(device)->isOpen()) {
        if (Sprite* right = remote(device, true)) {
            device.tap(right);
            ++taps;
        } else {
            device.step();
        }
    }
    // Shows that the remote really was in sight and tapped before touch opened; with no taps the
    // next check would hold without testing anything.
    EXPECT_GT(taps, 10);
    EXPECT_EQ(device.timesHeard(kRightClip) + device.timesHeard(kWrongClip), 0);

    waitForQuestion(device);
    device.tap(remote(device, false));
    // The right remote is now tapped for as long as the crackling lasts. The one clip counted
    // afterwards is that of the wrong tap above.
    device.waitFor(fmt::format("{}*", kCrackle));
    while (device.find(fmt::format("{}*", kCrackle))) device.tap(remote(device, true));
    EXPECT_EQ(device.timesHeard(kRightClip) + device.timesHeard(kWrongClip), 1);
}

// The remotes stay up until the last picture of the answer is shown, then wait 1.5 s and go down.
TEST(TelevisionRules, RemotesGoDownOnlyAfterTheAnswerIsShown) {
    Device device;
    device.startStep(1, 3, StepKind::Listening);
    const int n = Game::stageLength();
    // Each pair holds the right answers given before and the seconds until the last picture of the
    // next answer is shown. After n answers the first pair is asked, which takes longer to show.
    for (const auto& [answers, shown] : {std::pair{0, 0.75}, {n, 2.75}}) {
        kPlayer.playUntil(device,
                          [&] { return game(device)->rightAnswers() == answers && isAsking(device); });
        const float raised = game(device)->remotes().front()->y();
        const int drops = device.timesHeard(kRemotesDown);
        Sprite* right = remote(device, true);
        // Which remote has the answer varies, and the first remote's answer is shown sooner, so
        // this is noted before the tap.
        const bool left = right == game(device)->remotes().front().get();
        device.tap(right);
        // For the first question 0.75 + 1.5 = 2.25 s, or 2.0 s if the first remote has the answer;
        // for the pair 2.75 + 1.5 = 4.25 s.
        const double wait = shown + (left && answers == 0 ? -0.25 : 0) + 1.5;
        // The two looks fall 0.1 s before the expected moment and 0.2 s after it.
        device.wait(wait - 0.1);
        EXPECT_EQ(device.timesHeard(kRemotesDown), drops) << answers << " answers";
        EXPECT_FLOAT_EQ(game(device)->remotes().front()->y(), raised) << answers << " answers";
        device.wait(0.3);
        EXPECT_EQ(device.timesHeard(kRemotesDown), drops + 1) << answers << " answers";
        EXPECT_LT(game(device)->remotes().front()->y(), raised) << answers << " answers";
    }
}

// On the later levels the last stage shows written words, the second picture has gone and the sound button
// says one word; in the pair stage it says both.
TEST(TelevisionRules, TheSoundButtonSaysWhatTheScreenAsks) {
    Device device;
    userDefaults::setInteger("nanducishu", 0);
    device.startStep(3, 1, StepKind::Listening);
    const auto words = game(device)->words();
    const auto saidOnce = [&] {
        // Clips from this index on were heard after the tap. Sounds that belong to no word of the
        // unit are not counted.
        const int before = int(device.sounds().size());
        device.tap(device.find(fmt::format("*{}", kSoundButton)));
        device.wait(1.5);
        int said = 0;
        for (int i = before; i < int(device.sounds().size()); ++i)
            said += std::ranges::any_of(words, [&](const std::string& word) {
                return matches(fmt::format("*_{}_1.mp3", word), device.sounds()[i]);
            });
        return said;
    };

    // With setting 0 a stage has three questions, so 3 answers lead to the pairs and 6 to the last
    // stage. The count rises before the next question is up, which is why isAsking is part of the
    // condition.
    kPlayer.playUntil(device, [&] { return game(device)->rightAnswers() == 3 && isAsking(device); });
    EXPECT_EQ(saidOnce(), 2) << "a pair";
    kPlayer.playUntil(device, [&] { return game(device)->rightAnswers() == 6 && isAsking(device); });
    device.shot("written-words");
    EXPECT_EQ(saidOnce(), 1);
    EXPECT_EQ(game(device)->secondPicture(), nullptr);
    for (const auto& each : game(device)->remotes())
        EXPECT_THAT(each->children().front()->as<Sprite>()->frameName(), EndsWith("_word.png"));
}

}  // namespace
}  // namespace test
