#include "Game/unitTest/PictureChoiceLayer.h"
#include "Game/unitTest/ReadAloudLayer.h"
#include "Game/unitTest/WordSpellingLayer.h"
#include "app/GameApplication.h"
#include "support/Player.h"

namespace test {
namespace {

using Kind = TestQuestionKind;
using Take = SpeechRecorder::Take;

// A card whose written word is not on the board, or the one whose is.
TestSprite* card(Device& device, const PictureChoiceLayer& layer, bool right) {
    for (const Ref<TestSprite>& each : layer.cards()) {
        if (Device::canSee(*each) && bool(device.find(each->wordImageName())) == right) return each;
    }
    return nullptr;
}

// A tile of the tray that is not in a blank: one with the blank's letter, or one without.
SpellSprite* tile(const WordSpellingLayer& layer, const SpellSprite& blank, bool right) {
    for (const Ref<SpellSprite>& each : layer.trayTiles()) {
        if (!each->partner() && (each->ownLetterName() == blank.ownLetterName()) == right) return each;
    }
    return nullptr;
}

SpellSprite* emptyBlank(const WordSpellingLayer& layer) {
    for (const Ref<SpellSprite>& blank : layer.blanks()) {
        if (!blank->partner()) return blank;
    }
    return nullptr;
}

// Answers the question on the screen, if one is asking. False if there was none.
bool answer(Device& device, bool right) {
    if (const auto* layer = device.first<PictureChoiceLayer>(); layer && layer->isTouchEnabled()) {
        if (TestSprite* chosen = card(device, *layer, right)) return device.tap(chosen), true;
    }
    if (const auto* layer = device.first<WordSpellingLayer>(); layer && layer->isTouchEnabled()) {
        const SpellSprite* blank = emptyBlank(*layer);
        SpellSprite* chosen = blank ? tile(*layer, *blank, right) : nullptr;
        if (chosen) return device.drag(chosen, blank), true;
    }
    return false;
}

Kind kindOnScreen(Device& device) {
    if (const auto* layer = device.first<PictureChoiceLayer>()) {
        if (device.first<WordHearingLayer>()) return Kind::WordHearing;
        if (device.first<WordRecognitionLayer>()) return Kind::WordRecognition;
        if (device.first<SentenceListeningLayer>()) return Kind::SentenceListening;
        return Kind::SentenceRecognition;
    }
    return device.first<WordSpellingLayer>() ? Kind::WordSpelling : Kind::ReadWords;
}

// Plays to the reward, answering the first question of each of these kinds wrong.
void playTest(Device& device, std::set<Kind> wrongOnce = {}) {
    device.waitUntil(
        [&] {
            const Kind kind = kindOnScreen(device);
            if (answer(device, !wrongOnce.contains(kind))) wrongOnce.erase(kind);
            device.wait(Player::kPause);
            return device.showsReward();
        },
        "the end of the test", 600);
}

const Player kPlayer("unit-test", [](Device& device) { answer(device, true); });
const Player kReviewPlayer("review-test", [](Device& device) { answer(device, true); });

using UnitTest = OnBothDisplays;
ON_BOTH_DISPLAYS(UnitTest);

// Level 1: word hearing 4, spelling 3, sentence listening 2, reading 3.
TEST_P(UnitTest, AMixOfAnswersIsReportedAsSixPercentagesAndStars) {
    Device device(GetParam());
    device.recorder().script = {SpeechRecorder::kGood, SpeechRecorder::kPoor, SpeechRecorder::kSilence};
    device.startStep(1, 1, StepKind::Test);
    device.wait(1);
    device.shot("0-hearing");
    playTest(device, {Kind::WordHearing, Kind::WordSpelling});
    device.wait(3);
    device.shot("9-reward");

    // 3 of 4, 3 of 4 copied, 2 of 3, 2 of 2, 2 of 2 copied, 1 of 3: 74.8 on average.
    EXPECT_THAT(device.host().calls("updateTestScore"), ElementsAre("75 75 66 100 100 33"));
    EXPECT_THAT(device.host().calls("getStarByLevelAndUnit"), ElementsAre("1 1"));
    EXPECT_THAT(device.reports(), ElementsAre("1 1 10 0 0 2"));
    EXPECT_EQ(app().lastTestStars, 2);
    EXPECT_EQ(device.host().calls("sendMSG_SBC_audioAnalysis").size(), 2) << "none for the silent take";
    EXPECT_EQ(device.findLabel("12")->text(), "12");
    EXPECT_THAT(device.host().calls("sendMSG_SBC_initEngine"), SizeIs(1));

    device.tapReward();
    device.wait(4);
    EXPECT_THAT(device.host().calls("sendMSG_SBC_destroyEngine"), SizeIs(1));
    EXPECT_GE(device.host().leaveRequests(), 1) << "after the test the course goes back to the host";
}

}  // namespace
}  // namespace test
