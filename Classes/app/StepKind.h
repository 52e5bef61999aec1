#pragma once

namespace game {

// The steps of a unit, in their order and by the numbers that the host knows them by.
enum class StepKind {
    Daily,
    Video,
    WordCards,
    UnitGame,
    Song,
    Listening,
    Spelling,
    SentenceGame,
    SpeakWords,
    SpeakSentences,
    Test,
};

constexpr int kLevelCount = 6;
// Units 1-5 have words of their own; the last unit of a level is its review test.
constexpr int kReviewUnit = 6;

}  // namespace game
