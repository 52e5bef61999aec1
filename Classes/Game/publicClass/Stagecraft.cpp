/*
 * Works out how far a finger has turned a handle by comparing slopes seen from the pivot, and
 * shows speech bubbles that remove themselves.
 */
#include "Game/publicClass/Stagecraft.h"

namespace game::stagecraft {

std::optional<float> turnAngle(Vec2 pivot, Vec2 from, Vec2 to) {
    from -= pivot;
    to -= pivot;
    // A vertical arm has no slope, and the divisions below would be by zero.
    if (from.x == 0 || to.x == 0) return {};
    const double before = double(from.y) / from.x, after = double(to.y) / to.x;
    const bool changedSides = (from.x < 0) != (to.x < 0);
    const bool clockwise = changedSides ? before <= after : before >= after;
    // From (1, 1) to (1, 0) about the origin the slopes are 1 and 0, which gives 45 clockwise.
    const float degrees = toDegrees(std::atan2(std::abs(after - before), std::abs(1 + before * after)));
    return clockwise ? degrees : -degrees;
}

void showSpeechBubble(Node& parent, const SpeechBubble& bubble) {
    constexpr int kZ = 10001;
    const auto frame = parent.add(Sprite::fromFile(bubble.file), {.at = bubble.at, .z = kZ});
    frame->setFlippedX(bubble.mirrored);
    const auto sentence =
        parent.add(Sprite::fromFrame(bubble.sentenceFrame), {.at = bubble.sentenceAt, .z = kZ});
    for (const auto& sprite : {frame, sentence}) sprite->run(sequence(wait(2), removeSelf()));
}

}  // namespace game::stagecraft
