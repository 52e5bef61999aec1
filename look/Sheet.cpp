/*
 * Lays blocks of pictures out in columns and draws them into one PNG. writeSheet measures first: a
 * Layout, chosen from the number of blocks alone, gives the widths and heights from which the size
 * of the surface follows, and then a Painter draws by the same Layout. Measuring and drawing walk
 * the blocks in the same order and step by the same constants, so a spacing changed in one has to
 * be changed in the other, or pictures overlap or run off the sheet.
 */
#include "Sheet.h"

#include <cairo.h>
#include <pango/pangocairo.h>

namespace look {
namespace {

// Sizes are pixels of the finished PNG, since the sheet is drawn unscaled. All are whole numbers,
// which keeps pictures and frames on whole pixels.
constexpr double kGap = 12;
constexpr double kCaption = 24;
constexpr double kTitle = 34;
constexpr double kWindowColumn = 170;

// Small pictures when there are many screens, and the screens in several columns.
struct Layout {
    double pictureHeight;
    int columns;

    // 8 screens give sqrt(3.2), rounded to 2 columns, with tall pictures; 40 give 4 columns with
    // small ones. At least one column remains even for no screens, and writeSheet's modulo and
    // max_element depend on that.
    explicit Layout(size_t screens)
        : pictureHeight(screens <= 8 ? 240 : 120), columns(std::max(1, int(std::lround(std::sqrt(screens / 2.5))))) {}

    // Keeps the picture's proportions: 1024x768 at a height of 240 becomes 320 wide.
    double widthOf(const Picture& picture) const {
        return std::round(picture.image.width * pictureHeight / picture.image.height);
    }
    double widthOf(const Row& row) const {
        double width = kWindowColumn;
        for (const Picture& picture : row.pictures) width += widthOf(picture) + kGap;
        return width;
    }
    // The gap added at the end separates this column from the next, or from the sheet's right
    // edge.
    double widthOf(const Block& block) const {
        double width = kWindowColumn;
        for (const Row& row : block.rows) width = std::max(width, widthOf(row));
        return width + kGap;
    }
    double rowHeight() const { return pictureHeight + kCaption + kGap; }
    // A block without rows still takes the room of one. With tall pictures a row is 240 + 24 + 12
    // = 276 high, so three rows and the title take 862.
    double heightOf(const Block& block) const { return kTitle + std::max<size_t>(block.rows.size(), 1) * rowHeight(); }
};

// As the screen shows it: premultiplied colour over black.
cairo_surface_t* surfaceOf(const engine::Image& image) {
    // RGB24 keeps each pixel as a 32-bit word in the machine's own byte order, so the pixel is
    // built as a number and copied whole. Alpha is dropped: premultiplied colour over black is the
    // colour itself. The caller has to destroy the surface.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards, or it
    // may go on using stale contents.
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    // Rows may be padded, so they are found by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* from = &image.rgba[(size_t(y) * image.width + x) * 4];
            uint32_t pixel = 0xff000000u | uint32_t(from[0]) << 16 | uint32_t(from[1]) << 8 | from[2];
            std::memcpy(data + size_t(y) * stride + x * 4, &pixel, 4);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Borrows the cairo context, which must outlive it, and owns one Pango layout that is reused for
// each text.
class Painter {
public:
    Painter(cairo_t* cairo) : cairo_(cairo), layout_(pango_cairo_create_layout(cairo)) {}
    ~Painter() { g_object_unref(layout_); }

    // The point (x, y) is the top left corner of the text, not its baseline.
    void text(double x, double y, const std::string& words, const char* font, double grey) {
        PangoFontDescription* description = pango_font_description_from_string(font);
        pango_layout_set_font_description(layout_, description);
        // The layout has taken its own copy of the description, so it can go at once.
        pango_font_description_free(description);
        pango_layout_set_text(layout_, words.c_str(), -1);
        cairo_set_source_rgb(cairo_, grey, grey, grey);
        cairo_move_to(cairo_, x, y);
        pango_cairo_show_layout(cairo_, layout_);
    }

    void picture(double x, double y, double width, double height, const engine::Image& image) {
        cairo_surface_t* surface = surfaceOf(image);
        // The scale applies only up to the restore; otherwise the frame below would be moved and
        // stretched with the picture.
        cairo_save(cairo_);
        cairo_translate(cairo_, x, y);
        cairo_scale(cairo_, width / image.width, height / image.height);
        cairo_set_source_surface(cairo_, surface, 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_GOOD);
        cairo_paint(cairo_);
        cairo_restore(cairo_);
        cairo_surface_destroy(surface);
        // A thin frame, so that a black edge of the picture can be told from the sheet.
        cairo_set_source_rgb(cairo_, 0.55, 0.55, 0.55);
        cairo_set_line_width(cairo_, 1);
        // A line one pixel wide is centred on its path, so half a pixel outwards makes it fill
        // exactly the pixels around the picture and cover none of it.
        cairo_rectangle(cairo_, x - 0.5, y - 0.5, width + 1, height + 1);
        cairo_stroke(cairo_);
    }

private:
    cairo_t* cairo_;
    PangoLayout* layout_;
};

void paintRow(Painter& painter, const Layout& layout, const Row& row, double x, double y) {
    painter.text(x, y, fmt::format("{} x {}", row.window.width, row.window.height), "DejaVu Sans Bold 12", 0.9);
    painter.text(x, y + 20, row.window.tablet ? "tablet" : "phone", "DejaVu Sans 11", 0.7);
    if (!row.note.empty()) painter.text(x, y + 40, row.note, "DejaVu Sans 9", 0.95);
    x += kWindowColumn;
    for (const Picture& picture : row.pictures) {
        const double width = layout.widthOf(picture);
        painter.picture(x, y, width, layout.pictureHeight, picture.image);
        painter.text(x, y + layout.pictureHeight + 3, fmt::format("{} · {:.1f} s", picture.moment, picture.seconds),
                     "DejaVu Sans 10", 0.8);
        // The same step that widthOf counts for each picture of a row.
        x += width + kGap;
    }
}

}  // namespace

bool writeSheet(const std::vector<Block>& blocks, const std::string& path) {
    const Layout layout(blocks.size());
    std::vector<double> columnWidths(layout.columns, 0), columnHeights(layout.columns, kGap);
    // Blocks are dealt to the columns in turn: with three columns, blocks 0, 3 and 6 stand in the
    // first. A column is as wide as its widest block.
    for (size_t i = 0; i < blocks.size(); ++i) {
        columnWidths[i % layout.columns] = std::max(columnWidths[i % layout.columns], layout.widthOf(blocks[i]));
        columnHeights[i % layout.columns] += layout.heightOf(blocks[i]);
    }
    // Starts with the left margin, as each column's width already holds the gap to its right.
    // Without blocks the sheet is an empty 12 by 12.
    double width = kGap, height = *std::ranges::max_element(columnHeights);
    for (double column : columnWidths) width += column;

    // If cairo cannot make the surface, it returns one in an error state that ignores drawing, and
    // writing the PNG then reports the failure. That is why only the last status is checked.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(width), int(height));
    cairo_t* cairo = cairo_create(sheet);
    cairo_set_source_rgb(cairo, 0.16, 0.17, 0.2);
    cairo_paint(cairo);
    {
        // The inner scope ends the painter, and with it the Pango layout, before the context is
        // destroyed.
        Painter painter(cairo);
        std::vector<double> tops(layout.columns, kGap);
        for (size_t i = 0; i < blocks.size(); ++i) {
            const int column = i % layout.columns;
            double x = kGap;
            for (int left = 0; left < column; ++left) x += columnWidths[left];
            double y = tops[column];
            painter.text(x, y, blocks[i].screen, "DejaVu Sans Bold 16", 1);
            y += kTitle;
            for (const Row& row : blocks[i].rows) {
                paintRow(painter, layout, row, x, y);
                y += layout.rowHeight();
            }
            tops[column] += layout.heightOf(blocks[i]);
        }
    }
    cairo_destroy(cairo);
    const bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}

}  // namespace look
