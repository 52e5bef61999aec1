// Placed parts come alive: brows and ears move, eyes blink and mouths talk, each in its way.
#include "Game/game_sence/class3/unit2/MonsterTags.h"
#include "Game/game_sence/class3/unit2/VXCIIIUII_QelMonster.h"

namespace game {

using namespace qelMonster;

namespace {

// A pause of 1.00 to 1.99 s, drawn when the animation is made.
float randomPause() {
    // The remainder plus 100 lies between 100 and 199: a draw of 250 gives 150, or 1.5 s.
    rng::seedFromClock();
    return float(rng::draw() % 100 + 100) / 100;
}

// The moves are relative, so the four must add up to zero or the part drifts a little further with
// every cycle. The callers pass d, -d, -d, d.
Action nudges(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return forever(sequence(moveBy(0.1f, a), moveBy(0.1f, b), moveBy(0.1f, c), moveBy(0.1f, d)));
}
Action springs(Vec2 out) {
    return forever(sequence(wait(0.2f), eased(ease::backOut, moveBy(0.1f, out)),
                            eased(ease::backOut, moveBy(0.1f, -out))));
}
Action twitch(float degrees) {
    // These angles are absolute, so the part comes back to 0 whatever angle it started from.
    return forever(sequence(wait(0.2f), rotateTo(0.05f, degrees), rotateTo(0.05f, 0)));
}

// A right half moves as the mirror of its left. Brows move with the window's size, ears do not.
void animateEyebrows(Sprite& placed, int variant, float sign) {
    // Both factors are 1 in a window of 2048 by 1536. At a height of 768, s is 0.5 and a nudge of
    // 50 becomes 25.
    const float s = windowSize().height / 1536, w = windowSize().width / 2048;
    // A twitch stopped halfway leaves the part tilted, and the other variants would not straighten
    // it.
    placed.setRotation(0);
    debugLog("eybrowSpt->getTag():{}", placed.tag());
    if (variant == 0) {
        const Vec2 d{0, -50 * s * sign};
        placed.run(nudges(d, -d, -d, d));
    } else if (variant == 1) {
        rng::seedFromClock();
        // A delay of 0 to 0.3 s that stands outside the loop, so it shifts the start once and adds
        // no pause between cycles.
        const float first = float(rng::draw() % 4) / 10;
        placed.run(sequence(wait(first), forever(frames(kEyebrowFrames, {1, 2, 3, 1}, 0.2f))));
    } else if (variant == 2) {
        placed.run(springs({50 * w * sign, -25 * s}));
    } else {
        placed.run(twitch(-10 * sign));
    }
}

void animateEyes(Sprite& placed, int variant) {
    static const std::vector<int> kBlinks[] = {
        {1, 2, 3, 4, 4}, {5, 6, 7, 5}, {8, 9, 10, 10, 9, 8}, {11, 12, 13, 11, 11}};
    rng::seedFromClock();
    // Half of the draws take a random pause and half take 1.5 s. The value is fixed here and
    // repeated in every cycle. variant must be 0 to 3, as kBlinks has four rows.
    const float rest = rng::draw() % 2 == 0 ? randomPause() : 1.5f;
    placed.run(forever(sequence(frames(kEyeFrames, kBlinks[variant], 0.1f), wait(rest))));
}

void animateMouth(Sprite& placed, int variant) {
    // Drawn once per call. In variant 1 the pause falls in the middle, holding frame 6 before the
    // frames run back to 4.
    const float rest = randomPause();
    if (variant == 0)
        placed.run(forever(sequence(frames(kMouthFrames, {1, 2, 1, 1}, 0.2f), wait(rest))));
    else if (variant == 1)
        placed.run(forever(sequence(frames(kMouthFrames, {4, 5, 6, 6}, 0.1f), wait(rest),
                                    frames(kMouthFrames, {6, 5, 4, 4}, 0.1f))));
    else if (variant == 2)
        placed.run(forever(sequence(engine::animate(framesNamed(kWideMouth), 0.1f), wait(rest))));
    else
        placed.run(
            forever(sequence(frames(kMouthFrames, {11, 12, 13, 14, 14, 13, 12, 11}, 0.1f), wait(rest))));
}

void animateEars(Sprite& placed, int variant, float sign) {
    placed.setRotation(0);
    if (variant == 0) {
        const Vec2 d{0, -50 * sign};
        placed.run(nudges(d, -d, -d, d));
    } else if (variant == 1) {
        placed.run(springs({50 * sign, -25}));
    } else if (variant == 2) {
        placed.run(twitch(-20 * sign));
    } else {
        placed.run(springs({100 * sign, 0}));
    }
}

}  // namespace

// ---- Placed parts come alive ----

void VXCIIIUII_QelMonster::animate(Sprite& placed) {
    // The tag carries the choice: its last digit is the variant, and 700 or more marks a right
    // half. Tag 703 gives variant 3 and sign -1. A part that is not placed returns before its
    // actions are stopped.
    const int tag = placed.tag();
    if (!isPlaced(tag)) return;
    placed.stopActions();
    const int variant = tag % 10;
    const float sign = tag >= 700 ? -1 : 1;
    switch (kindOf(tag)) {
        case Eyebrows:
            return animateEyebrows(placed, variant, sign);
        case Eyes:
            return animateEyes(placed, variant);
        case Mouth:
            return animateMouth(placed, variant);
        case Ears:
            return animateEars(placed, variant, sign);
        default:
            return;
    }
}

}  // namespace game
