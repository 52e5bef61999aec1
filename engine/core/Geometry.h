// Points, sizes, rectangles, transforms and colours. Y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace engine {

// Small value types for plane geometry and colour, nearly all usable in constant expressions. A
// Rect is a corner and a Size, and a Transform maps points, directions and whole rectangles and is
// combined with operator*. The Number concept lets constructors take integers and floats mixed,
// each cast to float, so callers need no casts of their own. Colours have eight bits a channel,
// with 255 standing for 1 in products.
template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto up) : x(float(across)), y(float(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
// A share outside 0 .. 1 is not cut off: it carries on past the ends, as curves that overshoot
// need.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(float(w)), height(float(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    // The point at these fractions of the width and the height.
    constexpr Vec2 at(float across, float up) const { return {width * across, height * up}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : x(float(left)), y(float(bottom)), width(float(w)), height(float(h)) {}
    constexpr Rect(Vec2 corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}
    // A size of 4 by 6 around (10, 10) gives the corner (8, 7).
    static constexpr Rect around(Vec2 middle, Size extent) { return {middle - extent.centre(), extent}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Touching counts, so two rectangles that share just an edge intersect, though their
    // intersection has no area.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    // Rectangles that lie apart give a width or height of 0, not a negative one: for 0 .. 4 and 6
    // .. 9 the left is 6 and the width max(0, 4 - 6) = 0.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x), bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }
};

// Maps (x, y) to origin + x * xAxis + y * yAxis.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // The axes keep their defaults, so only the origin changes.
    static constexpr Transform shift(Vec2 by) { return {.origin = by}; }
    static constexpr Transform scale(float x, float y) { return {{x, 0}, {0, y}}; }

    // For offsets between points: the origin is left out, since moving the plane does not change
    // them.
    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner axes are directions, but the inner origin is a point and is moved as well.
        // shift({10, 0}) * scale(2, 2) takes (1, 1) to (2, 2) and then to (12, 2).
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    // A transform that flattens the plane has none: every point then maps far outside any picture.
    constexpr Transform inverse() const {
        // The determinant: the signed area of the parallelogram that the axes span.
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area > -1e-12f && area < 1e-12f) return {{}, {}, {-1e6f, -1e6f}};
        Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area};
        // Needs the inverted axes, so it comes after them. It makes the old origin map to (0, 0):
        // scaling by 2 with origin (6, 0) inverts to scaling by 0.5 with origin (-3, 0).
        result.origin = -result.direction(origin);
        return result;
    }
    // The smallest upright rectangle round the mapped one. From the mapped corner, `below` adds up
    // how far the two edges reach to the negative side, and `span` adds their absolute lengths
    // along an axis. For a quarter turn, with axes (0, 1) and (-1, 0), the rectangle (0, 0, 4, 2)
    // has edges (0, 4) and (-2, 0), which gives (-2, 0, 2, 4).
    constexpr Rect boundsOf(const Rect& rect) const {
        const Vec2 corner = (*this)(rect.origin()), across = xAxis * rect.width, up = yAxis * rect.height;
        const auto below = [](float a, float b) { return std::min(a, 0.0f) + std::min(b, 0.0f); };
        const auto span = [](float a, float b) { return std::max(a, -a) + std::max(b, -b); };
        return {corner.x + below(across.x, up.x), corner.y + below(across.y, up.y), span(across.x, up.x),
                span(across.y, up.y)};
    }
};

struct Colour {
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    uint8_t alpha = 255;

    constexpr Colour() = default;
    // The low eight bits of each number are used.
    constexpr Colour(int r, int g, int b, int a = 255) : red(r), green(g), blue(b), alpha(a) {}

    constexpr bool operator==(const Colour&) const = default;
    // Tints channel by channel; white leaves the other colour as it is.
    constexpr Colour operator*(Colour other) const {
        return {times(red, other.red), times(green, other.green), times(blue, other.blue),
                times(alpha, other.alpha)};
    }
    constexpr Colour withAlpha(int a) const { return {red, green, blue, a}; }
    // The factor's own alpha defaults to 255, so the alpha comes through unchanged. Red 200 at
    // alpha 128 becomes 100.
    constexpr Colour premultiplied() const {
        return alpha == 255 ? *this : *this * Colour{alpha, alpha, alpha};
    }

private:
    // Adding 127, just under half of 255, rounds to the nearest: 128 * 128 gives 16511 / 255 = 64.
    static constexpr int times(unsigned a, unsigned b) { return (a * b + 127) / 255; }
};

constexpr Colour kWhite{255, 255, 255}, kBlack{0, 0, 0}, kClear{0, 0, 0, 0};

inline Colour lerp(Colour from, Colour to, float share) {
    const auto mix = [&](float a, float b) {
        // The clamp is for shares outside 0 .. 1: from 200 to 250 at 1.2 makes 260, which would
        // wrap in eight bits. Adding 0.5 rounds, and 255.5 still cuts to 255.
        return int(std::clamp(std::lerp(a, b, share), 0.0f, 255.0f) + 0.5f);
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue),
            mix(from.alpha, to.alpha)};
}

}  // namespace engine
