/*
 * Maps a score to bars, a face and a prompt number through fixed thresholds, without state.
 */
#include "Game/speakingGame/SpeechGradeBands.h"

namespace game::SpeechGradeBands {

int bars(int score) {
    // The fifth and sixth bands are twenty points wide.
    constexpr struct {
        int upTo, bars;
    } kBands[] = {{0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}, {60, 5}, {80, 6}, {90, 7}};
    // The first limit not exceeded wins, so the rows must stay ascending: 60 gives 5 bars, 61
    // gives 6, 91 gives 8.
    for (const auto& band : kBands) {
        if (score <= band.upTo) return band.bars;
    }
    return 8;
}

bool passes(int score) {
    return score < 0 || score >= kPassMark;
}

std::string face(int score) {
    if (score < 0) return "";
    return speaking::faceFrame(score >= kTopBand ? 1 : score >= kPassMark ? 2 : 3);
}

int prompt(int score, int tries, bool wordImage) {
    // Negative scores must leave first, or they would fall through to the retry prompts.
    if (score < 0) return 0;
    if (score >= kTopBand) return 6;
    if (score >= kPassMark) return 7;
    if (tries <= 1) return wordImage ? 9 : 8;
    return wordImage ? 11 : 10;
}

int silencePrompt(int tries, bool wordImage, int draw) {
    if (tries <= 1) return draw % 2 ? 16 : 15;
    return wordImage ? 11 : 10;
}

}  // namespace game::SpeechGradeBands
