// What the situational games have in common: their layout, small motions and speech bubbles.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::stagecraft {

// A point of the main design on the window: kept at its distance from the centre, or from the nearest edge,
// or stretched with the window.
using game::centred;
using game::stretched;
inline Vec2 fitted(Vec2 point) {
    return fit(point);
}

// Grows to `peak` and comes back to `rest`, in `seconds` each way.
inline Action swell(float seconds, float peak, float rest = 1) {
    return sequence(scaleTo(seconds, peak), scaleTo(seconds, rest));
}

// The degrees, clockwise and at most 90, by which a finger's move turns a handle about its pivot. Nothing
// if either end lies straight above or below the pivot.
std::optional<float> turnAngle(Vec2 pivot, Vec2 from, Vec2 to);

struct SpeechBubble {
    std::string file;
    Vec2 at;
    std::string sentenceFrame;
    Vec2 sentenceAt;
    bool mirrored = false;
};
// Shows it above everything else for two seconds.
void showSpeechBubble(Node& parent, const SpeechBubble& bubble);

// Draws one item and takes it off the list, which must not be empty.
template <class T>
T takeAtRandom(std::vector<T>& items) {
    const auto drawn = items.begin() + rng::drawBelow(int(items.size()));
    T item = std::move(*drawn);
    items.erase(drawn);
    return item;
}

}  // namespace game::stagecraft
