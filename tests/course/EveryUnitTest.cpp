// The whole course, one level to a test, on a tablet and a phone in turn: its six units are played one after
// another in one run of the engine, each from the host's start of its first step to the request to leave, and
// the loading screens that led into the steps and what the host was told are checked in their order, and that
// nothing of a unit outlives it.
#include "support/Course.h"

namespace test {
namespace {

using enum StepKind;

constexpr double kSongSeconds = 4;

// The sentences that the speaking-sentences step of a unit practises.
int sentencesOf(int level, int unit) {
    static const int kSentences[kLevelCount][kReviewUnit - 1] = {
        {1, 1, 2, 1, 1}, {1, 1, 1, 1, 2}, {1, 2, 1, 1, 1}, {2, 2, 2, 4, 1}, {1, 1, 2, 2, 2}, {2, 4, 2, 4, 2},
    };
    return kSentences[level - 1][unit - 1];
}

// What the host must be told in a unit where every answer is right, in its order.
std::vector<std::string> expectedCalls(int level, int unit) {
    constexpr const char* kFlawlessTest = "updateTestScore 100 100 100 100 100 100";
    // Sent before a speaking step or the test opens; the review has none.
    constexpr const char* kRecorderCheck = "sendMSG_SBC_checkRecord";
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
                calls.push_back(kRecorderCheck);
                calls.push_back(report(kind, level < 5 ? 6 : 8, 0, 0));
                break;
            case SpeakSentences:
                calls.push_back(kRecorderCheck);
                calls.push_back(report(kind, 0, sentencesOf(level, unit), 0));
                break;
            case StepKind::Test:
                calls.push_back(kRecorderCheck);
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

// The prompts of the loading screens that lead into the unit's steps, in their order.
std::vector<std::string> expectedPrompts(int level, int unit) {
    static const std::map<StepKind, std::string> kPrompts = {{WordCards, "memory"},
                                                             {UnitGame, "game"},
                                                             {Song, "song"},
                                                             {Listening, "listenning"},
                                                             {Spelling, "spell"},
                                                             {SentenceGame, "scentence"},
                                                             {SpeakWords, "speakword"},
                                                             {SpeakSentences, "speakscentence"},
                                                             {StepKind::Test, "test"}};
    if (unit == kReviewUnit) return {"pub_title_review.mp3"};
    std::vector<std::string> prompts;
    for (StepKind kind : stepsOf(level, unit)) prompts.push_back(kPrompts.at(kind) + ".mp3");
    return prompts;
}

std::vector<std::string> promptsHeard(const Device& device, size_t from) {
    std::vector<std::string> heard;
    for (size_t i = from; i < device.sounds().size(); ++i) {
        const std::string& sound = device.sounds()[i];
        if (matches("res/PublicAudio/loading/*", sound)) heard.push_back(sound.substr(sound.rfind('/') + 1));
    }
    return heard;
}

class EveryUnit : public TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, EveryUnit, Range(1, kLevelCount + 1),
                         [](const auto& info) { return fmt::format("Level{}", info.param); });

TEST_P(EveryUnit, IsPlayedFromTheHostsFirstCallToItsLeaveRequest) {
    const int level = GetParam();
    // Each level draws from a seed of its own.
    Device device(level % 2 ? kTablet : kPhone, level);
    std::pair<int, int> livingAfterFirst;
    for (int unit = 1; unit <= kReviewUnit; ++unit) {
        SCOPED_TRACE(fmt::format("level {} unit {}", level, unit));
        const size_t callsBefore = device.host().allCalls().size();
        const std::set<std::string> missingBefore = device.missingAssets();
        const size_t soundsBefore = device.sounds().size();
        playUnit(device, level, unit, kSongSeconds);
        EXPECT_THAT(promptsHeard(device, soundsBefore), ElementsAreArray(expectedPrompts(level, unit)));
        EXPECT_THAT(courseCalls(device.host(), callsBefore), ElementsAreArray(expectedCalls(level, unit)));
        // Only the ending loading screen is left; the renderer makes its white texture when it first draws
        // without one.
        if (unit == 1) livingAfterFirst = {Node::livingCount(), Texture::census().count};
        EXPECT_EQ(Node::livingCount(), livingAfterFirst.first) << "nodes outlive the unit";
        EXPECT_LE(Texture::census().count, livingAfterFirst.second + 1) << "textures outlive the unit";
        std::set<std::string> missing = device.missingAssets();
        for (const std::string& asset : missingBefore) missing.erase(asset);
        EXPECT_THAT(missing, IsEmpty()) << "the pack lacks what the unit asked for";
    }
}

}  // namespace
}  // namespace test
