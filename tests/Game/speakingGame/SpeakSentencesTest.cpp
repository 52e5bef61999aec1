#include "Game/speakingGame/SaySentenceLayer.h"
#include "support/Player.h"

namespace test {
namespace {

using Take = SpeechRecorder::Take;
constexpr Take kGood = SpeechRecorder::kGood;
constexpr Take kPoor = SpeechRecorder::kPoor;
constexpr Take kSilence = SpeechRecorder::kSilence;

// The game runs by itself; the recorder speaks for the child.
const Player kSentences("speak-sentences", [](Device&) {});
const Player kUnscored("speak-sentences-unscored", [](Device&) {});

std::string prompt(int number) {
    return fmt::format("speak_PubAudio{}.mp3", number);
}

int takesBegun(Device& device) {
    return int(device.host().calls("sendMSG_SBC_startRecord").size());
}

using SpeakSentences = OnBothDisplays;
ON_BOTH_DISPLAYS(SpeakSentences);

TEST_P(SpeakSentences, ThreeRepeatedAndThreeSaidSentencesEndInOneReport) {
    Device device(GetParam());
    device.recorder().script = {kPoor, kGood, kSilence, kSilence, kGood};
    device.startStep(1, 2, StepKind::SpeakSentences);
    device.wait(8);
    EXPECT_EQ(device.timesHeard(prompt(33)), 1);
    device.shot("0-opening");
    device.waitUntil([&] { return takesBegun(device) == 1; }, "the first take");
    device.wait(1);
    device.shot("1-take");
    device.waitToHear(prompt(9));
    device.shot("2-poor");
    device.waitForReward(300);
    device.shot("3-end");
    EXPECT_THAT(device.reports(), ElementsAre("1 2 9 0 1 0"));
}

}  // namespace
}  // namespace test
