/*
 * Turns the counts of right and asked questions into six whole percentages, lets one part stand
 * for another at the lower levels, and rates the average in stars.
 */
#include "Game/unitTest/TestScoreReport.h"

#include <numeric>

namespace game {

TestScoreReport scoreReport(const std::array<Tally, kPartCount>& tallies, int level) {
    TestScoreReport report;
    auto& percentages = report.percentages;
    for (int part = 0; part < kPartCount; ++part) {
        const auto [right, asked] = tallies[part];
        // A part that was not asked stays at 0. Two right of three give 66, as the fraction is cut
        // off.
        if (asked > 0)
            percentages[part] = int(std::clamp(float(right) / float(asked) * 100.0f, 0.0f, 100.0f));
    }
    const auto copy = [&](TestPart from, TestPart to) { percentages[int(to)] = percentages[int(from)]; };
    if (level == 1 || level == 2) copy(TestPart::WordHearing, TestPart::WordRecognition);
    if (level >= 1 && level <= 4) copy(TestPart::SentenceListening, TestPart::SentenceRecognition);

    // The copies must come first, because the average always divides by six. Five parts at 100 and
    // one at 99 average 99.83, which is two stars.
    const double average = std::accumulate(percentages.begin(), percentages.end(), 0) / 6.0;
    report.stars = average == 100                   ? 3
                   : average >= 60 && average < 100 ? 2
                   : average > 0 && average < 60    ? 1
                                                    : 0;
    return report;
}

}  // namespace game
