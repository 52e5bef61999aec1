#pragma once

namespace game {

// Names the layer that a recording belongs to. It is sent when a take starts, and the host echoes it.
enum class RecordType {
    Duel = 1,  // the spoken duel and the scored double games
    Sentences = 2,
    Words = 3,
    TestWords = 4,
    TestSentences = 5,
    UnscoredDoublePhone = 6,
    UnscoredDoubleTablet = 7,
    UnscoredWords = 8,
    UnscoredSentences = 10,
};

}  // namespace game
