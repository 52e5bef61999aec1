// What the unit test counts, and what it makes of the counts for the host.
#pragma once

#include "Prelude.h"

namespace game {

// The numbers that the plan's "GameKindsDic" gives the kinds of question.
enum class TestQuestionKind {
    WordHearing,
    WordRecognition,
    WordSpelling,
    SentenceListening,
    SentenceRecognition,
    ReadWords,
    ReadSentence,
};
constexpr int kQuestionKindCount = 7;

// The six parts of the score, in the order in which the host is told them. Both reading kinds count as one.
enum class TestPart {
    WordHearing,
    WordRecognition,
    Spelling,
    SentenceListening,
    SentenceRecognition,
    Reading
};
constexpr int kPartCount = 6;

constexpr TestPart partOf(TestQuestionKind kind) {
    return kind == TestQuestionKind::ReadSentence ? TestPart::Reading : TestPart(int(kind));
}

struct Tally {
    int right = 0;
    int asked = 0;
};

struct TestScoreReport {
    std::array<int, kPartCount> percentages{};
    int stars = 0;
};

// Levels 1 and 2 count word hearing for word recognition too, levels 1 to 4 sentence listening for sentence
// recognition. Three stars for a flawless test, two from an average of 60, one for anything above 0.
TestScoreReport scoreReport(const std::array<Tally, kPartCount>& tallies, int level);

}  // namespace game
