/*
 * Builds a picture's outline as cairo's current path and leaves painting it to the caller. The
 * outline comes from the picture's own points, from a rounded box measured in real units, or from
 * a table of unit shapes stretched to the box. Path pieces are added without a starting move, so
 * they rely on traceShape clearing the old path first.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

using std::numbers::pi;
using Tracer = std::function<void(cairo_t*)>;

// The unit shapes below span -1..1 both ways, y down.
Tracer polygon(std::vector<std::pair<double, double>> corners) {
    // The corners are captured by copy because the tracer outlives this call. On an empty path the
    // first cairo_line_to acts as a move.
    return [corners](cairo_t* cairo) {
        for (auto [x, y] : corners) cairo_line_to(cairo, x, y);
    };
}

Tracer polar(int steps, std::function<double(int step, double angle)> radius) {
    return [=](cairo_t* cairo) {
        for (int step = 0; step < steps; ++step) {
            // Step 0 points straight up and the steps run clockwise. Step 1 of the star is at 36
            // degrees with radius 0.48, so it lands at (0.28, -0.39).
            const double angle = 2 * pi * step / steps, r = radius(step, angle);
            cairo_line_to(cairo, r * std::sin(angle), -r * std::cos(angle));
        }
    };
}

void oval(cairo_t* cairo) {
    cairo_arc(cairo, 0, 0, 1, 0, 2 * pi);
}

// The upper half circle, moved down by 1 and stretched to twice its height, runs from y = 1 up to
// 1 - 2 = -1. The matrix stays changed, so the caller must save and restore it.
void dome(cairo_t* cairo) {
    cairo_translate(cairo, 0, 1);
    cairo_scale(cairo, 1, 2);
    cairo_arc(cairo, 0, 0, 1, pi, 2 * pi);
}

void bowl(cairo_t* cairo) {
    cairo_scale(cairo, 1, -1);
    dome(cairo);
}

void heart(cairo_t* cairo) {
    // The control points lie outside the unit box because the curve stops short of them; it
    // reaches about 0.99 sideways.
    cairo_move_to(cairo, 0, 1);
    cairo_curve_to(cairo, -1.9, -0.3, -0.6, -1.5, 0, -0.5);
    cairo_curve_to(cairo, 0.6, -1.5, 1.9, -0.3, 0, 1);
}

void drop(cairo_t* cairo) {
    cairo_move_to(cairo, 0, -1);
    cairo_curve_to(cairo, 1.5, 0.4, 1, 1, 0, 1);
    cairo_curve_to(cairo, -1, 1, -1.5, 0.4, 0, -1);
}

void rays(cairo_t* cairo) {
    constexpr int kRays = 12;
    for (int ray = 0; ray < kRays; ++ray) {
        // The move starts a separate wedge at the centre. Each wedge covers 15 degrees and is
        // followed by a gap of 15.
        cairo_move_to(cairo, 0, 0);
        cairo_arc(cairo, 0, 0, 1, 2 * pi * ray / kRays, 2 * pi * (ray + 0.5) / kRays);
    }
}

const std::map<std::string, Tracer> kUnitShapes = {
    {"rect", polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})},
    {"triangle", polygon({{0, -1}, {1, 1}, {-1, 1}})},
    {"diamond", polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}})},
    {"cup", polygon({{-1, -1}, {1, -1}, {0.7, 1}, {-0.7, 1}})},
    {"arrow", polygon({{-1, -0.4}, {0, -0.4}, {0, -1}, {1, 0}, {0, 1}, {0, 0.4}, {-1, 0.4}})},
    {"star", polar(10, [](int step, double) { return step % 2 ? 0.48 : 1; })},
    {"burst", polar(24, [](int step, double) { return step % 2 ? 0.7 : 1; })},
    {"cloud", polar(180, [](int, double angle) { return 0.84 + 0.16 * std::abs(std::sin(4.5 * angle)); })},
    {"blob", polar(180, [](int, double a) { return 0.84 + 0.1 * std::sin(5 * a) + 0.06 * std::cos(3 * a); })},
    {"oval", oval},
    {"glow", oval},
    {"dome", dome},
    {"bowl", bowl},
    {"heart", heart},
    {"drop", drop},
    {"rays", rays},
};

// With a tail, the lowest `tail` of the box holds a speech bubble's point.
void roundedBox(cairo_t* cairo, const Box& box, double radius, double tail) {
    // A 200 by 100 bubble without a "radius" gets radius 20 and tail 16: its body ends at y = 34
    // and the tip reaches y = 50.
    const double right = box.width / 2, top = -box.height / 2, bottom = box.height / 2 - tail;
    // The limit keeps neighbouring corner arcs from overlapping; a very large radius gives fully
    // round ends.
    const double r = std::min({radius, right, (bottom - top) / 2});
    cairo_arc(cairo, r - right, top + r, r, pi, 1.5 * pi);
    cairo_arc(cairo, right - r, top + r, r, 1.5 * pi, 2 * pi);
    cairo_arc(cairo, right - r, bottom - r, r, 0, 0.5 * pi);
    if (tail > 0) {
        cairo_line_to(cairo, r - right + 2 * tail, bottom);
        cairo_line_to(cairo, r - right, bottom + tail);
        cairo_line_to(cairo, r - right + 0.6 * tail, bottom);
    }
    cairo_arc(cairo, r - right, bottom - r, r, 0.5 * pi, pi);
}

}  // namespace

void traceShape(cairo_t* cairo, const Item& picture, const Box& box) {
    cairo_new_path(cairo);
    const std::string shape = picture["shape"].textOr("rect");
    if (picture["points"]) {
        for (const Item& point : picture["points"].list()) {
            cairo_line_to(cairo, box.x(point.pair()[0]), box.y(point.pair()[1]));
        }
        // Returning before the path is closed leaves a line open at its ends.
        if (shape == "line") return;
    } else if (shape == "round" || shape == "bubble") {
        const double side = box.shorterSide();
        roundedBox(cairo, box, picture["radius"] ? picture["radius"].length(side) : side / 5,
                   shape == "bubble" ? side * 0.16 : 0);
    } else {
        cairo_save(cairo);
        cairo_scale(cairo, box.width / 2, box.height / 2);
        (picture["shape"] ? choose(picture["shape"], kUnitShapes) : kUnitShapes.at(shape))(cairo);
        // The path survives the restore, and a later stroke gets an even pen width instead of one
        // stretched with the box.
        cairo_restore(cairo);
    }
    cairo_close_path(cairo);
}

}  // namespace pack
