// Sets text in a system font, falling back on other fonts for the characters that it lacks.
#pragma once

#include "engine/graphics/Frame.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextStyle {
    std::string font;  // a family, or a name such as "Arial-BoldMT"
    float size = 24;
    Size box;  // a width wraps the text; a side of 0 fits it
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

struct PlacedGlyph {
    Ref<Frame> picture;  // white on transparent, on a page that all text shares
    Vec2 at;             // its lower left in the measured box
};

// Loads the system's list of fonts now, as the surface is made, not with the first label in a frame of play.
void prepareFonts();

Size measureText(const std::string& text, const TextStyle& style);
// The glyphs that have pixels in the measured box.
std::vector<PlacedGlyph> placeText(const std::string& text, const TextStyle& style);

// A malformed sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
