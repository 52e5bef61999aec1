// Curves for eased(): each maps the share of time gone to the share of the way.
#pragma once

#include <functional>

namespace engine {

using Ease = std::function<float(float)>;

namespace ease {

Ease in(float rate);     // t^rate
Ease out(float rate);    // t^(1 / rate)
Ease inOut(float rate);  // in(rate) for the first half, mirrored for the second

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

Ease elasticIn(float period = 0.3f);
Ease elasticOut(float period = 0.3f);

}  // namespace ease
}  // namespace engine
