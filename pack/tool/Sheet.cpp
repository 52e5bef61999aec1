/*
 * Trims each frame to its visible pixels, keeps equal results as one tile, tries many texture
 * widths and copies the tiles into the best one. Frames and trims match by index, and each trim
 * holds the index of its tile, so the tiles must keep their order once trimming has begun. The
 * property list records for each frame where its tile lies and how to undo the trimming and
 * turning.
 */
#include "Sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "PropertyList.h"

namespace pack {
namespace {

// Kept on every side of a tile. The blit fills the inner pixel with a copy of the edge and leaves
// the outer one alone.
constexpr int kPadding = 2;

// A distinct trimmed picture and its place in the texture.
struct Tile {
    Bitmap bitmap;
    int x = 0, y = 0;

    // Tall pictures are laid on their side. One of 30 by 50 takes 54 by 34 in the texture, padding
    // included.
    bool turned() const { return bitmap.height > bitmap.width; }
    int width() const { return std::max(bitmap.width, bitmap.height) + 2 * kPadding; }
    int height() const { return std::min(bitmap.width, bitmap.height) + 2 * kPadding; }
};

struct Trimmed {
    int left = 0, top = 0;
    // An index, since a pointer would dangle when the vector of tiles grows.
    size_t tile = 0;
};

Trimmed trimInto(std::vector<Tile>& tiles, const Bitmap& whole) {
    int left = whole.width, right = -1, top = whole.height, bottom = -1;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (!whole.at(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    }
    // A frame with nothing visible becomes a tile of one empty pixel; otherwise the size computed
    // below would be negative.
    if (right < 0) left = right = top = bottom = 0;
    Bitmap visible(right - left + 1, bottom - top + 1);
    for (int y = 0; y < visible.height; ++y) {
        for (int x = 0; x < visible.width; ++x) visible.at(x, y) = whole.at(left + x, top + y);
    }
    const size_t index = std::ranges::find(tiles, visible, &Tile::bitmap) - tiles.begin();
    if (index == tiles.size()) tiles.push_back({std::move(visible)});
    return {left, top, index};
}

// Puts each tile, tallest first, on the first shelf with room for it. Returns the height used.
int shelve(std::vector<Tile>& tiles, int width) {
    std::vector<Tile*> order;
    for (Tile& tile : tiles) order.push_back(&tile);
    // With falling heights, the first tile on a shelf sets its height and all later ones fit under
    // it.
    std::ranges::stable_sort(order, std::greater{}, &Tile::height);
    struct Shelf {
        int y, used;
    };
    std::vector<Shelf> shelves;
    int height = 0;
    for (Tile* tile : order) {
        // This height is over the limit, so the caller rejects the width.
        if (tile->width() > width) return kLargestTexture + 1;
        auto shelf = std::ranges::find_if(shelves, [&](Shelf s) { return s.used + tile->width() <= width; });
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelf, {height, 0});
            height += tile->height();
        }
        tile->x = shelf->used + kPadding;
        tile->y = shelf->y + kPadding;
        shelf->used += tile->width();
    }
    // With no frames at all, the texture still gets a height of 1.
    return std::max(height, 1);
}

// The edge pixels are repeated once all round, so that a stretched frame keeps a clean edge.
void blit(const Tile& tile, Bitmap& texture) {
    const Bitmap& from = tile.bitmap;
    for (int y = -1; y <= from.height; ++y) {
        for (int x = -1; x <= from.width; ++x) {
            // A turned tile is rotated clockwise: its top row becomes the right-hand column.
            // Clamping makes the ring outside the picture repeat the nearest edge pixel.
            const uint32_t pixel =
                from.at(std::clamp(x, 0, from.width - 1), std::clamp(y, 0, from.height - 1));
            (tile.turned() ? texture.at(tile.x + from.height - 1 - y, tile.y + x)
                           : texture.at(tile.x + x, tile.y + y)) = pixel;
        }
    }
}

Item describe(const Bitmap& whole, const Trimmed& trimmed, const Tile& tile) {
    const int width = tile.bitmap.width, height = tile.bitmap.height;
    const auto pair = [](double a, double b) { return fmt::format("{{{:g},{:g}}}", a, b); };
    const auto rect = [&](int x, int y) {
        return scalar("{" + pair(x, y) + "," + pair(width, height) + "}");
    };
    // The offset leads from the centre of the whole frame to that of the trimmed part, with y up.
    // A 20 by 40 part at left 10, top 5 of a 100 by 100 frame gives {-30,25}. Sizes are those
    // before turning.
    return mapOf({{"frame", rect(tile.x, tile.y)},
                  {"offset", scalar(pair(trimmed.left + (width - whole.width) / 2.0,
                                         (whole.height - height) / 2.0 - trimmed.top))},
                  {"rotated", scalar(tile.turned() ? "true" : "false")},
                  {"sourceColorRect", rect(trimmed.left, trimmed.top)},
                  {"sourceSize", scalar(pair(whole.width, whole.height))}});
}

}  // namespace

Sheet packSheet(const std::vector<Frame>& frames, const std::string& textureName, const Item& origin) {
    std::vector<Tile> tiles;
    std::vector<Trimmed> trims;
    for (const Frame& frame : frames) trims.push_back(trimInto(tiles, frame.bitmap));

    int width = 0, height = 0;
    for (int tried = 64; tried <= kLargestTexture; tried += 64) {
        const int needed = shelve(tiles, tried);
        // The smallest area wins, and on a tie the narrower width stays.
        if (needed <= kLargestTexture && (!width || tried * needed < width * height))
            width = tried, height = needed;
    }
    if (!width)
        origin.fail(fmt::format("the frames are too large for one sheet of {0} x {0}", kLargestTexture));
    // The tiles still hold the places from the last width tried, so they are shelved again at the
    // chosen one.
    shelve(tiles, width);

    Sheet sheet{Bitmap(width, height)};
    for (const Tile& tile : tiles) blit(tile, sheet.texture);
    Item descriptions = mapOf({});
    for (size_t i = 0; i < frames.size(); ++i) {
        descriptions.set(frames[i].name, describe(frames[i].bitmap, trims[i], tiles[trims[i].tile]));
    }
    sheet.propertyList = writePropertyList(
        mapOf({{"frames", descriptions},
               {"metadata", mapOf({{"format", scalar(2)},
                                   {"size", scalar(fmt::format("{{{},{}}}", width, height))},
                                   {"textureFileName", scalar(textureName)}})}}));
    return sheet;
}

}  // namespace pack
