/*
 * Decodes UTF-8, finds for each character a face that has it, and gathers the glyphs into lines
 * that wrap at the box's width. Paragraph does this in its constructor; size and place then only
 * read the lines, so measuring and placing agree for the same text and style. Fonts keeps sorted
 * font lists and opened faces for the whole process, and remembers failures as well.
 */
#include "engine/graphics/Text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <bit>
#include <map>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graphics/GlyphPages.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
// From here up a line may break on either side of a character, and not only after a space.
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr float kLargestFont = 1024;

// The system's fonts, best first for each name asked for.
class Fonts {
public:
    Fonts() { FT_Init_FreeType(&library_); }

    // The system's list, which the first sorting would otherwise load.
    void prepare() { FcInit(); }

    // Null if the system has no usable font at all.
    FT_Face faceFor(const std::string& name, char32_t character) {
        const FcFontSet* fonts = sorted(name);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcCharSet* characters = nullptr;
            FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters);
            if (!characters || !FcCharSetHasChar(characters, character)) continue;
            // Advances are scaled by units_per_EM, which means something only for a scalable face.
            if (FT_Face face = open(fonts->fonts[i]); face && FT_IS_SCALABLE(face)) return face;
        }
        // With no font for the character, one that has a question mark serves. append still looks
        // up the character itself there, and gets glyph 0, the font's sign for a missing one, if
        // the face lacks it. The search for '?' itself ends the recursion.
        return character == U'?' ? nullptr : faceFor(name, U'?');
    }

private:
    FcFontSet* sorted(const std::string& name) {
        const auto [entry, isNew] = sorted_.try_emplace(name);
        if (!isNew) return entry->second;
        FcPattern* pattern = FcPatternCreate();
        // "Arial-BoldMT" is asked for first, then "Arial", then "sans-serif".
        for (const std::string& family : {name, name.substr(0, name.find('-')), std::string("sans-serif")}) {
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        }
        if (name.find("Bold") != std::string::npos) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        entry->second = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
        FcPatternDestroy(pattern);
        return entry->second;
    }

    FT_Face open(FcPattern* font) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        // The entry is made, with a null face, before the file is opened, so a file that fails is
        // tried and reported once. The index tells apart the faces within one file.
        const auto [entry, isNew] = faces_.try_emplace({reinterpret_cast<char*>(file), index});
        if (isNew && FT_New_Face(library_, entry->first.first.c_str(), index, &entry->second)) {
            reportMissing(entry->first.first);
        }
        return entry->second;
    }

    FT_Library library_ = nullptr;
    std::map<std::string, FcFontSet*> sorted_;
    std::map<std::pair<std::string, int>, FT_Face> faces_;
};

struct Glyph {
    char32_t character;
    FT_Face face;
    FT_UInt index;
    float advance;
};
using Line = std::vector<Glyph>;

float widthOf(const Line& line) {
    float width = 0;
    for (const Glyph& glyph : line) width += glyph.advance;
    return width;
}

// Lines are as high whichever fonts a system has, so layouts hold everywhere.
class Paragraph {
public:
    Paragraph(const std::string& text, const TextStyle& style)
        : style_(style), fontSize_(std::clamp(style.size, 1.0f, kLargestFont)) {
        // Empty text has no line; any other has at least one, which append relies on.
        if (!text.empty()) lines_.emplace_back();
        char32_t previous = 0;
        for (char32_t character : decodeUtf8(text)) {
            if (character != U'\n' && character != U'\r') {
                append(character);
            } else if (character != U'\n' || previous != U'\r') {
                // A \r\n pair ends one line, not two. "a\n" gives two lines, the second empty.
                lines_.emplace_back();
            }
            previous = character;
        }
    }

    Size size() const {
        float widest = 0;
        for (const Line& line : lines_) widest = std::max(widest, widthOf(line));
        // A side that the style fixes wins; otherwise the text's own is rounded up, as 100.2 to
        // 101.
        const auto side = [](float fixed, float needed) {
            return std::min<float>(std::ceil(fixed > 0 ? fixed : needed), kLargestImageSide);
        };
        return {side(style_.box.width, widest), side(style_.box.height, textHeight())};
    }

    std::vector<PlacedGlyph> place() const {
        // In here y counts down from the top, and within turns it round. Text higher than the box
        // starts at its top, whatever the alignment.
        const Size box = size();
        const Rect inside{Vec2{}, box};
        std::vector<PlacedGlyph> placed;
        // Both alignments count 0, 1, 2 from the near edge to the far one.
        float baseline =
            std::max(0.0f, box.height - textHeight()) * int(style_.verticalAlign) / 2 + kAscent * fontSize_;
        for (const Line& line : lines_) {
            // In a box of 200, a line of 120 starts at 0, 40 or 80.
            float pen = (box.width - widthOf(line)) * int(style_.align) / 2;
            for (const Glyph& glyph : line) {
                const auto& [picture, corner] =
                    glyphPages().glyph(glyph.face, glyph.index, FT_F26Dot6(fontSize_ * 64));
                if (picture) {
                    // Only the place drawn at is rounded. The pen keeps its fraction, so errors do
                    // not add up along the line.
                    const Vec2 topLeft = corner + Vec2(std::lround(pen), std::lround(baseline));
                    placed.push_back(within(inside, picture, topLeft));
                }
                pen += glyph.advance;
            }
            baseline += kLineHeight * fontSize_;
        }
        std::erase_if(placed, [](const PlacedGlyph& glyph) { return !glyph.picture; });
        return placed;
    }

private:
    static constexpr float kLineHeight = 1.2f, kAscent = 0.94f;

    float textHeight() const { return lines_.size() * kLineHeight * fontSize_; }

    void append(char32_t character) {
        FT_Face face = processWide<Fonts>().faceFor(style_.font, character);
        if (!face) return;
        Glyph glyph{character, face, FT_Get_Char_Index(face, character)};
        FT_Fixed units = 0;
        // Asked for in font units, so it does not depend on the size last set on the shared face.
        // At size 24, 1024 units of 2048 are 12 pixels.
        FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &units);
        glyph.advance = units * fontSize_ / face->units_per_EM;
        const Line& line = lines_.back();
        // A space may hang past the edge, and the first glyph of a line is taken however wide it
        // is.
        if (style_.box.width > 0 && character != U' ' && !line.empty() &&
            widthOf(line) + glyph.advance > style_.box.width) {
            wrapBefore(character);
        }
        lines_.back().push_back(glyph);
    }

    // The unfinished word moves down to a new line, unless it is all that the line holds.
    void wrapBefore(char32_t character) {
        Line& line = lines_.back();
        const auto endsWord = [](const Glyph& g) {
            return g.character == U' ' || g.character >= kFirstIdeograph;
        };
        // base() points just past the last space or ideograph: in "one two", at the second word.
        // With neither in the line it is the line's start, and the break then comes at the end, in
        // mid-word.
        auto word = std::find_if(line.rbegin(), line.rend(), endsWord).base();
        if (word == line.begin() || character >= kFirstIdeograph) word = line.end();
        Line next(word, line.end());
        line.erase(word, line.end());
        while (!line.empty() && line.back().character == U' ') line.pop_back();
        lines_.push_back(std::move(next));
    }

    // Its lower left, and the part of its picture that the box shows: the box is all the text has.
    static PlacedGlyph within(const Rect& box, const Ref<Frame>& picture, Vec2 topLeft) {
        const Rect whole{topLeft, picture->size()}, shown = whole.intersection(box);
        if (shown.width <= 0 || shown.height <= 0) return {};
        // top() is the larger y, here the lower edge. A glyph from y 5 to 15 in a box 30 high sits
        // 15 above the bottom.
        const Vec2 lowerLeft{shown.x, box.height - shown.top()};
        if (shown == whole) return {picture, lowerLeft};
        // The region on the page moves by as much as the box cut off at the left and top.
        const Rect part{picture->region().origin() + (shown.origin() - topLeft), shown.size()};
        return {make<Frame>("", picture->texture(), part), lowerLeft};
    }

    const TextStyle& style_;
    float fontSize_;
    std::vector<Line> lines_;
};

}  // namespace

void prepareFonts() {
    processWide<Fonts>().prepare();
}

Size measureText(const std::string& text, const TextStyle& style) {
    return Paragraph(text, style).size();
}

std::vector<PlacedGlyph> placeText(const std::string& text, const TextStyle& style) {
    return Paragraph(text, style).place();
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const uint8_t lead = text[i++];
        // The leading ones give the length in bytes: 0 for ASCII, 2 to 4 for longer characters, 1
        // for a continuation byte out of place. For E2 82 AC it is 3: the lead gives 2, and the
        // rest make it 0x20ac.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = length - 1;
        // A byte that does not continue the sequence is left to start the next character.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        const bool wellFormed = length != 1 && length <= 4 && missing <= 0 && character <= 0x10ffff;
        characters += wellFormed ? character : kReplacement;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // For 0x20ac two bytes follow: the low byte of 0xff80 >> 2 is 0xe0, and the top bits, 2,
        // make it 0xe2.
        bytes += char((following ? 0xff80 >> following : 0) | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += char(0x80 | (character >> 6 * i & 0x3f));
    }
    return bytes;
}

}  // namespace engine
