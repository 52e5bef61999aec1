// The whole course, one level to a test: each of its six units is played as a child plays it, from the host's
// start of the first step to the request to leave, step after step, in one run of the engine. Each step is
// played by the player of the screen that the loading screen opens for it; the host plays the song and the
// test host's recorder speaks for the child. What the host was told is checked, in its order.
#include "app/GameApplication.h"
#include "bridge/JNItools.h"
#include "course/VXLoadingLayer.h"
#include "entry/Entries.h"
#include "entry/Screens.h"
#include "support/Player.h"

namespace test {
namespace {

using enum StepKind;

constexpr double kLoadingSeconds = 3;
constexpr double kSongSeconds = 4;

// The steps of units 1-5, in their order.
constexpr StepKind kSteps[] = {WordCards,    UnitGame,   Song,           Listening,     Spelling,
                               SentenceGame, SpeakWords, SpeakSentences, StepKind::Test};

// The listening and sentence games by their numbers in the tables that choose them, as rows of the table of
// screens.
const std::map<int, std::string> kListeningScreens = {
    {2, "pair-matching"}, {4, "television"}, {5, "conveyor-belt"}, {6, "hat-shuffle"}, {7, "tap-the-sign"}};
const std::map<int, std::string> kSentenceScreens = {{1, "sentence-building"}, {2, "sentence-monsters"}};

int gameNumberIn(const std::string& table, int level, int unit) {
    return Value::load("res/PublicImage/model_plist/" +
                       table)[fmt::format("level{}", level)][fmt::format("unit{}", unit)]
        .toInt();
}

// The row of the table of screens that the loading screen opens for a step.
std::string screenFor(int level, int unit, StepKind kind) {
    if (unit == kReviewUnit) return "review-test";
    switch (kind) {
        case WordCards:
            return "word-cards";
        case UnitGame:
            for (const Screen& screen : screens()) {
                if (screen.kind == UnitGame && screen.level == level && screen.unit == unit)
                    return screen.name;
            }
            return "";
        case Listening:
            return kListeningScreens.at(gameNumberIn("ModelMatch.plist", level, unit));
        case Spelling:
            return "potato-spelling";
        case SentenceGame:
            return kSentenceScreens.at(gameNumberIn("SentenceMatch.plist", level, unit));
        case SpeakWords:
            return "speak-words";
        case SpeakSentences:
            return "speak-sentences";
        case StepKind::Test:
            return "unit-test";
        default:
            return "";
    }
}

// The sentences that the speaking-sentences step of a unit practises.
int sentencesOf(int level, int unit) {
    static const int kSentences[kLevelCount][kReviewUnit - 1] = {
        {1, 1, 2, 1, 1}, {1, 1, 1, 1, 2}, {1, 2, 1, 1, 1}, {2, 2, 2, 4, 1}, {1, 1, 2, 2, 2}, {2, 4, 2, 4, 2},
    };
    return kSentences[level - 1][unit - 1];
}

// Units with a song step, which the host plays between the unit game and the listening game.
constexpr std::pair<int, int> kUnitsWithSong[] = {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 5},
                                                  {3, 2}, {3, 4}, {4, 1}, {5, 1}, {5, 2}};

std::vector<StepKind> stepsOf(int level, int unit) {
    if (unit == kReviewUnit) return {WordCards};
    std::vector<StepKind> steps(std::begin(kSteps), std::end(kSteps));
    if (!std::ranges::count(kUnitsWithSong, std::pair(level, unit))) std::erase(steps, Song);
    return steps;
}

// What the host must be told in a unit where every answer is right, in its order.
std::vector<std::string> expectedCalls(int level, int unit) {
    constexpr const char* kFlawlessTest = "updateTestScore 100 100 100 100 100 100";
    const auto report = [&](StepKind kind, int words, int sentences, int score) {
        return fmt::format("updateCourseProgress {} {} {} {} {} {}", level, unit, int(kind), words, sentences,
                           score);
    };
    // The review reports itself as a step of kind 1, whatever step the host started.
    if (unit == kReviewUnit) return {kFlawlessTest, report(Video, 0, 0, 0), "callClickBack"};

    std::vector<std::string> calls;
    for (StepKind kind : stepsOf(level, unit)) {
        switch (kind) {
            case Song:
                calls.push_back("startVipVedioActivity");
                break;
            case SpeakWords:
                calls.push_back(report(kind, level < 5 ? 6 : 8, 0, 0));
                break;
            case SpeakSentences:
                calls.push_back(report(kind, 0, sentencesOf(level, unit), 0));
                break;
            case StepKind::Test:
                calls.push_back(kFlawlessTest);
                calls.push_back(report(kind, 0, 0, 3));
                break;
            default:
                calls.push_back(report(kind, 0, 0, 0));
        }
    }
    calls.push_back("callClickBack");
    return calls;
}

// The host's calls that report on the course, and the song and leave requests, as "method arguments".
std::vector<std::string> courseCalls(Device& device, size_t from) {
    std::vector<std::string> found;
    const auto& calls = device.host().allCalls();
    for (size_t i = from; i < calls.size(); ++i) {
        const java::Call& call = calls[i];
        const bool leaves = call.method == "callClickBack" && call.className == hostClass::kCourse;
        if (!leaves && call.method != "updateCourseProgress" && call.method != "updateTestScore" &&
            call.method != "startVipVedioActivity")
            continue;
        std::vector<std::string> words{call.method};
        for (const java::Argument& argument : call.arguments)
            words.push_back(fmt::to_string(std::get<int>(argument)));
        found.push_back(fmt::to_string(fmt::join(words, " ")));
    }
    return found;
}

class EveryUnit : public TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, EveryUnit, Range(1, kLevelCount + 1),
                         [](const auto& info) { return fmt::format("Level{}", info.param); });

TEST_P(EveryUnit, IsPlayedFromTheHostsFirstCallToItsLeaveRequest) {
    const int level = GetParam();
    Device device;
    int unit = 0;
    // Like the host, it remembers the unit, for the request to play the song names none.
    device.host().on("startVipVedioActivity", [&](const FakeHost::Arguments&) {
        device.host().after(kSongSeconds, [&, unit] { entry::startStep(level, unit, int(Listening)); });
        return java::Void{};
    });
    for (unit = 1; unit <= kReviewUnit; ++unit) {
        SCOPED_TRACE(fmt::format("level {} unit {}", level, unit));
        const size_t callsBefore = device.host().allCalls().size();
        const int leavesBefore = device.host().leaveRequests();
        const std::set<std::string> missingBefore = device.missingAssets();
        entry::startStep(level, unit, int(WordCards));
        for (StepKind kind : stepsOf(level, unit)) {
            SCOPED_TRACE(fmt::format("step {}", int(kind)));
            if (kind == Song) continue;
            // After the song, a second loading screen comes.
            device.waitUntil([&] { return !device.first<VXLoadingLayer>(); }, "the step's game",
                             2 * kLoadingSeconds + kSongSeconds + 1);
            const std::string screen = screenFor(level, unit, kind);
            const Player* player = Player::of(screen);
            ASSERT_TRUE(player) << screen << " has no player";
            player->playToEnd(device);
            device.tapReward();
        }
        device.waitUntil([&] { return device.host().leaveRequests() > leavesBefore; }, "the leave request",
                         kLoadingSeconds + 1);
        EXPECT_THAT(courseCalls(device, callsBefore), ElementsAreArray(expectedCalls(level, unit)));
        std::set<std::string> missing = device.missingAssets();
        for (const std::string& asset : missingBefore) missing.erase(asset);
        EXPECT_THAT(missing, IsEmpty()) << "the pack lacks what the unit asked for";
    }
}

}  // namespace
}  // namespace test
