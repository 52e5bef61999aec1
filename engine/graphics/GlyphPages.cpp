/*
 * Draws glyphs with FreeType and packs their pictures into shared pages, in rows from the top. A
 * lookup by face, index and size finds the stored glyph or draws it, and drawing asks for a free
 * place and pastes the picture there. New glyphs go to the last page only. Unused glyphs have to
 * be dropped before the pages are looked at, since a page goes when nothing else holds its
 * texture.
 */
#include "engine/graphics/GlyphPages.h"

#include <cstring>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMargin =
    1;  // clear pixels around each glyph, so that filtering takes nothing from a neighbour

}  // namespace

// The reference outlives later additions, as a map does not move its entries, but not the removal
// of the glyph. A glyph without a picture is stored too, so it is not tried again at each lookup.
const GlyphPages::Glyph& GlyphPages::glyph(FT_Face face, FT_UInt index, FT_F26Dot6 size) {
    const auto key = std::tuple(face, index, size);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    return glyphs_.emplace(key, draw(face, index, size)).first->second;
}

GlyphPages::Glyph GlyphPages::draw(FT_Face face, FT_UInt index, FT_F26Dot6 size) {
    // Set before each load, because one face serves several sizes. At 72 dots per inch a point is
    // a pixel.
    FT_Set_Char_Size(face, 0, size, 72, 72);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};
    Image picture(bitmap.width + 2 * kMargin, bitmap.rows + 2 * kMargin);
    for (int row = 0; row < int(bitmap.rows); ++row) {
        // Rows lie a pitch apart, which may be more than the width.
        const uint8_t* cover = bitmap.buffer + row * bitmap.pitch;
        uint8_t* pixel = &picture.rgba[(size_t(row + kMargin) * picture.width + kMargin) * 4];
        for (const uint8_t* end = cover + bitmap.width; cover != end; ++cover, pixel += 4)
            std::memset(pixel, *cover, 4);  // white, premultiplied
    }
    const auto [texture, at] = place(picture.width, picture.height);
    texture->paste(picture, at.x, at.y);
    // FreeType counts the top upwards from the baseline, hence the sign. With left 2 and top 10
    // the corner is (1, -11), margin included.
    return {make<Frame>("", texture, Rect{at, Size(picture.width, picture.height)}),
            {float(face->glyph->bitmap_left - kMargin), float(-face->glyph->bitmap_top - kMargin)}};
}

std::pair<Texture*, Vec2> GlyphPages::place(int width, int height) {
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    // At x = 1000 a glyph 30 wide would end at 1030, past 1024, so a new row starts below the
    // tallest glyph of this one.
    if (page && page->x + width > page->texture->width()) {
        page->x = 0;
        page->y += std::exchange(page->rowHeight, 0);
    }
    if (!page || page->y + height > page->texture->height())
        page = &addPage(std::max({kPageSide, width, height}));
    const Vec2 at(page->x, page->y);
    page->x += width;
    page->rowHeight = std::max(page->rowHeight, height);
    return {page->texture, at};
}

void GlyphPages::makeFirstPage() {
    if (pages_.empty()) addPage(kPageSide);
}

// Adding may move the other pages in memory, so a pointer to a page from before must not be used
// afterwards.
GlyphPages::Page& GlyphPages::addPage(int side) {
    return pages_.emplace_back(Page{make<Texture>(Image(side, side))});
}

void GlyphPages::removeUnused() {
    std::erase_if(glyphs_, [](const auto& entry) {
        const Ref<Frame>& picture = entry.second.picture;
        return !picture || picture->isHeldOnce();
    });
    // The last page is being filled; it goes once every glyph has.
    const Texture* filling = pages_.empty() || glyphs_.empty() ? nullptr : pages_.back().texture.get();
    std::erase_if(pages_,
                  [&](const Page& page) { return page.texture->isHeldOnce() && page.texture != filling; });
}

void GlyphPages::removeAll() {
    glyphs_.clear();
    pages_.clear();
}

}  // namespace engine
