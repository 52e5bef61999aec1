/*
 * Builds its curves by reshaping a few basic ones. mirrored() turns a curve that starts gently
 * into one that ends gently, and bothEnds() squeezes a curve into the first half and its mirror
 * image into the second. Curves with a parameter come back as closures that hold it.
 */
#include "engine/actions/Easing.h"

#include "engine/core/Geometry.h"

namespace engine::ease {
namespace {

constexpr float kOvershoot = 1.70158f;  // of a tenth

float mirrored(auto curve, float t) {
    return 1 - curve(1 - t);
}

float bothEnds(auto curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

auto back(float overshoot) {
    return [=](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

}  // namespace

Ease in(float rate) {
    return [=](float t) { return std::pow(t, rate); };
}

Ease out(float rate) {
    return in(1 / rate);
}

Ease inOut(float rate) {
    // bothEnds() takes its curve by value; std::cref spares a copy of the std::function on each
    // call.
    return [curve = in(rate)](float t) { return bothEnds(std::cref(curve), t); };
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return mirrored(sineIn, t);
}

float sineInOut(float t) {
    return bothEnds(sineIn, t);
}

float exponentialIn(float t) {
    // The formula gives 2^-10 at t = 0, so the start is answered apart to be exactly 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float exponentialOut(float t) {
    return mirrored(exponentialIn, t);
}

float backIn(float t) {
    return back(kOvershoot)(t);
}

float backOut(float t) {
    return mirrored(backIn, t);
}

float backInOut(float t) {
    return bothEnds(back(kOvershoot * 1.525f), t);
}

float bounceIn(float t) {
    return mirrored(bounceOut, t);
}

// A fall, then three bounces, each half as long and a quarter as high as the one before.
float bounceOut(float t) {
    // At t = 0.5, time is 1.375, past the fall's end at 1, so peak is 1.5, halfLength 0.5 and the
    // result 1 - 0.25 + 0.0156 = 0.766.
    const float time = t * 2.75f;
    float peak = 0, halfLength = 1;
    while (time > peak + halfLength && halfLength > 0.125f) {
        peak += 1.5f * halfLength;
        halfLength /= 2;
    }
    return 1 - halfLength * halfLength + (time - peak) * (time - peak);
}

float bounceInOut(float t) {
    return bothEnds(bounceIn, t);
}

Ease elasticIn(float period) {
    // The phase counts from t = 1, where the cosine is 1, so the curve ends on 1.
    return [=](float t) { return exponentialIn(t) * std::cos((t - 1) * 2 * kPi / std::max(period, 0.01f)); };
}

Ease elasticOut(float period) {
    return [curve = elasticIn(period)](float t) { return mirrored(std::cref(curve), t); };
}

}  // namespace engine::ease
