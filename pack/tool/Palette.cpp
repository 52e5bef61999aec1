/*
 * Reads a colour from words: the first picks the base, from the table or else through Pango, and
 * the rest adjust it from left to right.
 */
#include "Palette.h"

#include <pango/pango.h>

#include <cmath>
#include <sstream>

namespace pack {
namespace {

// Softer than the CSS colours of the same names.
const std::map<std::string, const char*> kPalette = {
    {"red", "#ee4b42"},   {"orange", "#ff9a2e"}, {"yellow", "#ffd83d"}, {"green", "#55bb55"},
    {"blue", "#3d8be8"},  {"purple", "#9b5fd0"}, {"pink", "#ff9ec0"},   {"brown", "#96623a"},
    {"grey", "#9aa3ab"},  {"gray", "#9aa3ab"},   {"black", "#2b2b33"},  {"sky", "#a9e0fa"},
    {"grass", "#9bd770"}, {"sand", "#f6dfa9"},   {"cream", "#fff8e4"},  {"wood", "#d9a566"},
    {"skin", "#ffd2a8"},  {"sea", "#3fb5dc"},    {"night", "#232a52"},  {"ink", "#4f3324"},
    {"mint", "#bdeed6"},  {"steel", "#c4ced8"},  {"teal", "#2fb5a8"},
};

}  // namespace

// Keeps its own alpha and ignores that of `other`.
Colour Colour::mixed(const Colour& other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share),
            std::lerp(blue, other.blue, share), alpha};
}

Colour parseColour(const Item& item) {
    std::istringstream words(item.text());
    std::string word;
    words >> word;
    if (word == "none") return {0, 0, 0, 0};
    // The table is asked first, so its "red" hides the CSS one.
    const auto own = kPalette.find(word);
    PangoColor parsed;
    if (!pango_color_parse(&parsed, own == kPalette.end() ? word.c_str() : own->second)) {
        item.fail("unknown colour '" + item.text() + "'");
    }
    Colour colour{parsed.red / 65535.0, parsed.green / 65535.0, parsed.blue / 65535.0};
    // Order matters: "white dark light" goes from 1 to 0.75 to 0.875, while "white light dark"
    // ends at 0.75.
    while (words >> word) {
        if (word == "light") {
            colour = colour.mixed(kWhite, 0.5);
        } else if (word == "dark") {
            colour = colour.mixed({}, 0.25);
        } else {
            // Wrapped in an item to reuse its reading of percentages, "50%" giving 0.5, with the
            // place kept for errors.
            colour.alpha = Item{.kind = Item::Kind::Scalar, .scalar = word, .where = item.where}.length(1);
        }
    }
    return colour;
}

}  // namespace pack
