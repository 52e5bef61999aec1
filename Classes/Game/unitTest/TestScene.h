// The unit test. A bar at the top counts the questions off. Question after question slides in from the left:
// pick the picture that goes with a word or a sentence that is heard or read, fill the missing letters of a
// word, or say a word or a sentence aloud. At the end the host is told six percentages and the stars.
//
// The test of units 1 to 5 asks about the unit's words; unit 6 is the review of the level, whose questions
// all come from one pool of the five units' sentence entries. The level's plan in "TestScene.plist" names the
// kinds in their order and, for each, how many questions to ask in each of its styles. Each style gets a
// question layer of its own, which asks its questions and hands back.
#pragma once

#include "Game/unitTest/TestScoreReport.h"
#include "app/StepKind.h"
#include "common/Current.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class TestScene : public TempGameBaseLayer {
public:
    static constexpr int kQuestionLayerTag = 99;

    static Ref<Scene> scene() { return sceneOf<TestScene>(); }
    // Null when there is none.
    static TestScene* getInstance() { return Current<TestScene>::get(); }

    ~TestScene() override;

    // ---- What the question layers read and write ----

    int styleNumber() const { return style_; }
    int questionsLeft() const { return questionsLeft_; }
    Tally& tally(TestQuestionKind kind) { return tallies_[int(partOf(kind))]; }
    bool isReview() const { return unit == kReviewUnit; }
    // The review pool, or the current kind's. An empty one is filled again from where it came from.
    std::vector<std::string>& questionPool();
    size_t entriesLeft() const { return pool_.size(); }
    // From the review dictionary, or the unit's. Empty for an unknown key.
    // An entry with a sentence shows its picture, from the unit's sentence sheet; one without is logged.
    static bool hasSentencePicture(const std::string& key, const Value& entry, const std::string& file);
    const Value& entryOf(const std::string& key) const;
    // The unit whose folder getMathPath reads: the entry's "match_unit".
    void setMatchUnit(const Value& entry);
    std::string getMathPath(std::string_view relative) const;
    // The "images/l%d_unit%dInfo.plist" of the current match unit.
    const Value& matchedDictionary();
    // The letters' numbers in the plan, for the spelling questions.
    const Value& letters() const { return letters_; }

    // A question has been answered; and the layer's style has no question left.
    void updateSortPlayTimes();
    void enterOtherKind();

    const TestScoreReport* report() const { return ended_ ? &report_ : nullptr; }

private:
    bool init() override;
    void onEnter() override { enterGame(); }

    void getGameData();
    // A unit's dictionary, read once as the test sets up: the questions look it up in the middle of the game.
    const Value& dictionaryOf(int matched);
    void readMatchedDictionaries(const Value& words);
    int matchUnitOf(const Value& entry) const;
    void collectReviewPool();
    void createTestGameProgress();
    void getGameStyle();
    // The next style of the kind, false if it has none.
    bool startKind(const std::string& name);
    void getCurSortPlayTimes();
    void enterGame();
    void progressTimerUpdate();
    void gameEnd();

    Current<TestScene> current_{this};

    Ref<Label> answeredLabel_;
    int answered_ = 0;
    int total_ = 0;
    Value levelPlan_;
    std::vector<std::string> kindsLeft_;
    Ref<Progress> progress_;
    int ticks_ = 0;
    Ref<ColourLayer> background_;
    std::vector<int> styleQueue_;
    TestQuestionKind kind_ = TestQuestionKind::WordHearing;
    Value kindNames_;
    Value letters_;
    Value styles_;  // of the current kind
    int questionsLeft_ = 0;
    int style_ = 0;
    std::array<Tally, kPartCount> tallies_{};
    Value reviewDictionary_;
    std::map<int, Value> dictionaries_;      // by unit, as read
    std::vector<std::string> reviewSource_;  // what the review pool is filled from
    std::vector<std::string> poolSource_;    // the current kind's, in units 1 to 5
    std::vector<std::string> pool_;
    int matchUnit_ = 0;
    bool ended_ = false;
    TestScoreReport report_;
};

}  // namespace game
