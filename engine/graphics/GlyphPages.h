// The pictures of glyphs, set side by side on large textures that every label shares, so that text is drawn
// in the batches of what surrounds it and each glyph of a size is drawn only once.
#pragma once

#include <ft2build.h>

#include <map>
#include FT_FREETYPE_H

#include "engine/graphics/Frame.h"

namespace engine {

class GlyphPages {
public:
    struct Glyph {
        Ref<Frame> picture;  // white on transparent, with a clear pixel around it; null if it has no pixels
        Vec2 corner;         // the picture's top left, from the pen on the baseline, counted downwards
    };

    // At a size in 64ths of a pixel.
    const Glyph& glyph(FT_Face face, FT_UInt index, FT_F26Dot6 size);

    // Makes the first page now, if there is none, so that the first label does not make it in its frame.
    void makeFirstPage();
    // Forgets the glyphs that no label shows, and lets go of the pages they leave empty.
    void removeUnused();
    void removeAll();

private:
    struct Page {
        Ref<Texture> texture;
        int x = 0, y = 0, rowHeight = 0;  // where the next glyph goes, in the row being filled
    };

    Glyph draw(FT_Face face, FT_UInt index, FT_F26Dot6 size);
    Page& addPage(int side);
    // The page and the top left of a free place of this size.
    std::pair<Texture*, Vec2> place(int width, int height);

    std::map<std::tuple<FT_Face, FT_UInt, FT_F26Dot6>, Glyph> glyphs_;
    std::vector<Page> pages_;
};

inline GlyphPages& glyphPages() {
    return processWide<GlyphPages>();
}

}  // namespace engine
