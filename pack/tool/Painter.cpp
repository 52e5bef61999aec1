/*
 * Turns one variant of a manifest picture into a bitmap by drawing with cairo and Pango. paint()
 * flattens the picture's "like" chain with resolve(), then paintPart() places each copy and
 * paintCopy() lays down shape, emoji, nested parts and text in that order, going back to
 * paintPart() for the parts. The drawing methods share cairo_, frameIndex_ and frameCount_, which
 * paint() sets before it starts. Figures have to go through define() before a picture that is
 * "like" them is painted.
 */
#include "Painter.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "Palette.h"

namespace pack {
namespace {

// Bounds both the "like" chain in resolve() and the recursion of paintPart(), so that a figure
// that leads back to itself ends in an error and not in endless work.
constexpr int kDeepestNesting = 16;
constexpr double kDegree = std::numbers::pi / 180;
constexpr int kEmojiPixels = 109;  // the one size that the emoji font has

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// The size is set as an absolute one, in pixels times PANGO_SCALE, so the result does not depend
// on a screen resolution. The layout keeps its own copy of the font description, which is why that
// is freed here.
Layout makeLayout(cairo_t* cairo, const std::string& text, const char* family, double pixels) {
    Layout layout(pango_cairo_create_layout(cairo), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(family);
    pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// The rectangle of the visible marks, in pixels. Its x and y are often not zero, so whoever
// centres the text has to subtract them.
PangoRectangle inkOf(const Layout& layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    return ink;
}

void useColour(cairo_t* cairo, const Colour& colour) {
    cairo_set_source_rgba(cairo, colour.red, colour.green, colour.blue, colour.alpha);
}

// No colours means no fill, one means a plain fill, and several are the stops of a gradient from
// first to last.
std::vector<Colour> fillOf(const Item& picture) {
    const Item& fill = picture["fill"];
    if (!fill) return {};
    if (fill.kind == Item::Kind::Scalar) return {parseColour(fill)};
    std::vector<Colour> colours;
    for (const Item& stop : fill.list()) colours.push_back(parseColour(stop));
    return colours;
}

bool hasBacking(const Item& picture) {
    return picture["fill"] || picture["stroke"];
}

// A single size makes a square measured by the parent's shorter side: "50%" in a box of 200 by 100
// is 50 by 50. A pair measures each number along its own axis, so "50%" twice gives 100 by 50
// there.
Box boxOf(const Item& picture, const Box& parent) {
    const Item& size = picture["size"];
    if (!size) return parent;
    if (size.kind != Item::Kind::Scalar) {
        return {size.pair()[0].length(parent.width), size.pair()[1].length(parent.height)};
    }
    const double side = size.length(parent.shorterSide());
    return {side, side};
}

// One frame of a motion. Shifts are shares of the picture's box.
struct Pose {
    // A positive shiftY means up; applyMotion() turns the sign for cairo, whose y runs down.
    double shiftX = 0, shiftY = 0, degrees = 0, scaleX = 1, scaleY = 1;
};

// `swing` cycles 0, 1, 0, -1, so that a long animation needs three distinct frames; `share` runs up to 1.
using Motion = std::function<Pose(double swing, double share)>;
const std::map<std::string, Motion> kMotions = {
    {"none", [](double, double) { return Pose{}; }},
    {"tilt",
     [](double swing, double) {
         return Pose{0, 0, 7 * swing, 0.92, 0.92};
     }},
    {"swing", [](double swing, double) { return Pose{.degrees = 22 * swing}; }},
    {"bob",
     [](double swing, double) {
         // Half of 0.93 plus 0.035 is 0.5, so a picture that fills its box just touches the edge
         // at the top and bottom of the swing.
         return Pose{0, 0.035 * swing, 0, 0.93, 0.93};
     }},
    {"shake",
     [](double swing, double) {
         return Pose{0.035 * swing, 0, 0, 0.93, 0.93};
     }},
    {"pulse",
     [](double swing, double) {
         // Runs from 0.84 to 1, so the picture does not outgrow its box.
         return Pose{0, 0, 0, 0.92 + 0.08 * swing, 0.92 + 0.08 * swing};
     }},
    {"squash",
     [](double swing, double) {
         // Width and height change in opposite directions: 1 by 0.88 at one end of the swing and
         // 0.88 by 1 at the other.
         return Pose{0, 0, 0, 0.94 + 0.06 * swing, 0.94 - 0.06 * swing};
     }},
    {"talk", [](double swing, double) { return Pose{.scaleY = swing == 0 ? 0.2 : 0.85 + 0.15 * swing}; }},
    {"spin", [](double, double share) { return Pose{.degrees = 360 * share}; }},
    {"grow",
     [](double, double share) {
         // The share starts at one frame's worth, not at 0, since a scale of 0 would put the cairo
         // context into an error state.
         return Pose{0, 0, 0, share, share};
     }},
};

// Replaces each "$name" that `values` has. Other names are left for the figures further in.
std::string withValues(std::string text, const Item& values) {
    for (size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
        // A name is a run of letters and digits, so in "$fur_dark" it is "fur". The scan stops at
        // the string's end because reading text[size()] gives a null character.
        size_t end = at + 1;
        while (std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string value = values[text.substr(at + 1, end - at - 1)].textOr(text.substr(at, end - at));
        text.replace(at, end - at, value);
        // Continues behind the inserted value, so a "$" inside a value is not expanded again in
        // this pass.
        at += value.size();
    }
    return text;
}

// With `margins` more pixels at its left and right (one number for both): a backdrop for wider windows that
// keeps every place, and every shape, where it was. Each margin mirrors the columns beside it, or with
// "widenBy: edge" carries on the outermost column.
Bitmap widened(const Bitmap& painted, const Item& margins, const Item& by) {
    const bool both = margins.kind == Item::Kind::Scalar;
    const int left = std::lround(both ? margins.number() : margins.pair()[0].number());
    const int right = std::lround(both ? margins.number() : margins.pair()[1].number());
    // The sum is checked before the bitmap is made, so the widened picture keeps within the
    // texture limit too.
    if (std::min(left, right) < 0 || painted.width + left + right > kLargestTexture)
        margins.fail(
            fmt::format("widen takes margins of 0 to {} pixels in all", kLargestTexture - painted.width));
    static const std::map<std::string, bool> kMirrors{{"mirror", true}, {"edge", false}};
    const bool mirror = !by || choose(by, kMirrors);
    Bitmap bitmap(painted.width + left + right, painted.height);
    for (int x = 0; x < bitmap.width; ++x) {
        int from = x - left;
        // Column -1 maps to 0 and -2 to 1, so the outermost column is repeated at the seam. At the
        // right, with a width of 100, column 100 maps to 99 in the same way.
        if (mirror && from < 0) from = -1 - from;
        if (mirror && from >= painted.width) from = 2 * painted.width - 1 - from;
        // In edge mode this does all the work. In mirror mode it catches columns that are still
        // outside after the reflections, which happens with margins far wider than the picture.
        from = std::clamp(from, 0, painted.width - 1);
        for (int y = 0; y < bitmap.height; ++y) bitmap.at(x, y) = painted.at(from, y);
    }
    return bitmap;
}

}  // namespace

// Figures are stored unresolved. Their own "like" is looked up at painting time, so one figure may
// refer to another that is defined after it.
void Painter::define(const Item& figures) {
    for (const Variant& figure : expandEntries(figures)) figures_.set(figure.item.key, figure.item);
}

Bitmap Painter::paint(const Variant& variant) {
    // The size, the key and "widen" may come from a figure, so the chain is flattened before they
    // are read. paintPart() resolves the result again, which changes nothing as "like" and "with"
    // are gone by then.
    const Item picture = resolve(variant.item);
    picture.need("size");
    const Box box = boxOf(picture, {});
    if (box.shorterSide() < 1) picture.fail("a picture needs a size in pixels");
    if (std::max(box.width, box.height) > kLargestTexture) picture.fail("'" + picture.key + "' is too large");

    // Cairo draws straight into the bitmap's pixels, four bytes each. The bitmap is declared
    // before the surface and the context so that it is destroyed after them.
    Bitmap bitmap(std::lround(box.width), std::lround(box.height));
    const Surface surface(cairo_image_surface_create_for_data(
                              reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                              bitmap.width, bitmap.height, bitmap.width * 4),
                          cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    // Lent to the drawing methods for the length of this call; the local pointer owns the context
    // and destroys it on return.
    cairo_ = cairo.get();
    frameIndex_ = variant.index;
    frameCount_ = variant.count;
    // Moves the origin to the middle, so that rotation, scaling and mirroring turn about the
    // picture's centre.
    cairo_translate(cairo_, bitmap.width / 2.0, bitmap.height / 2.0);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    paintPart(picture, box, 0);
    // Errors stick to a cairo context, so this one check covers every drawing call made on it
    // above.
    if (cairo_status(cairo_)) picture.fail(cairo_status_to_string(cairo_status(cairo_)));
    // Cairo may hold back drawing, so the pixels are complete for reading only after the flush.
    cairo_surface_flush(surface.get());
    return picture["widen"] ? widened(bitmap, picture["widen"], picture["widenBy"]) : bitmap;
}

// Lays the picture over the figure that it is "like", then fills in the "$name" values of "with".
Item Painter::resolve(Item picture) const {
    // Each round puts the current picture on top of the figure it names, then goes on with that
    // figure's own "like", until none is left.
    for (int depth = 0; picture["like"]; ++depth) {
        // A copy, because the entries of the picture are written into it while the stored figure
        // has to stay as it was.
        Item merged = figures_[picture["like"].text()];
        if (!merged) picture["like"].fail("no figure is named '" + picture["like"].text() + "'");
        if (depth > kDeepestNesting) picture.fail("a figure is like itself");
        for (const Item& entry : picture.entries()) {
            if (entry.key == "like") continue;
            Item value = entry;
            // Values given nearer to the picture win and the figure's fill the gaps. A figure with
            // {fur: orange, eyes: green} under a picture with {fur: grey} ends up with grey and
            // green.
            if (entry.key == "with") {
                for (const Item& fallback : merged["with"].entries()) {
                    if (!value[fallback.key]) value.set(fallback.key, fallback);
                }
            } else if (entry.key == "parts") {
                // The figure's parts go in front of the picture's own, so they are painted first
                // and lie beneath them. Any other entry simply replaces the figure's.
                const auto& below = merged["parts"].list();
                value.children.insert(value.children.begin(), below.begin(), below.end());
            }
            merged.set(entry.key, value);
        }
        // Keeps errors and the name pointing at the picture that was written, not at the figure
        // below it.
        merged.key = picture.key;
        merged.where = picture.where;
        picture = std::move(merged);
    }
    // Copied first, because erasing "with" destroys the entry. Filling in waits until the chain is
    // merged, so that a "$name" in the deepest figure sees the values of the outermost picture.
    const Item values = picture["with"];
    picture.erase("with");
    // The rewrite also reaches the "with" of nested parts, which is how a value is handed on to
    // figures further in.
    if (values) picture.rewrite([&](const std::string& text) { return withValues(text, values); });
    return picture;
}

void Painter::paintPart(const Item& written, const Box& parent, int depth) {
    if (depth > kDeepestNesting) written.fail("a figure contains itself");
    const Item picture = resolve(written);
    // "like" and "with" are missing from the list because resolve() has already used them up.
    picture.allowOnly({"size",   "at",     "shape",   "points",  "radius", "fill",   "stroke",  "line",
                       "dashed", "emoji",  "stretch", "text",    "ink",    "font",   "outline", "parts",
                       "rotate", "scale",  "flip",    "opacity", "tint",   "solid",  "erase",   "clip",
                       "motion", "copies", "step",    "turn",    "widen",  "widenBy"});
    if (depth > 0 && (picture["widen"] || picture["widenBy"])) written.fail("only a whole picture widens");
    const Box box = boxOf(picture, parent);
    // A scale of 0 has no inverse matrix. Cairo would record an error that fails the whole
    // picture, so such a part is skipped as an empty box is.
    if (box.shorterSide() <= 0 || picture["scale"].numberOr(1) == 0) return;

    // The count is compared as a double, so 0 paints nothing and 2.5 paints three copies.
    for (int copy = 0; copy < picture["copies"].numberOr(1); ++copy) {
        cairo_save(cairo_);
        if (const Item& step = picture["step"]) {
            // Steps add up from the first copy, which stays in place: a step of 20 across puts
            // three copies at 0, 20 and 40. A positive second number goes up.
            cairo_translate(cairo_, copy * step.pair()[0].length(parent.width),
                            -copy * step.pair()[1].length(parent.height));
        }
        // Turning comes before "at", so the offset is turned as well. Six copies with a turn of 60
        // and an "at" off the centre form a ring about the parent's middle.
        cairo_rotate(cairo_, copy * picture["turn"].numberOr(0) * kDegree);
        if (const Item& at = picture["at"])
            cairo_translate(cairo_, parent.x(at.pair()[0]), parent.y(at.pair()[1]));
        paintCopy(picture, box, depth);
        cairo_restore(cairo_);
    }
}

// The transformations set here also hold for the nested parts, emoji and text; paintPart() undoes
// them after each copy. Motion comes last and so moves along the picture's own turned and scaled
// axes.
void Painter::paintCopy(const Item& picture, const Box& box, int depth) {
    const double scale = picture["scale"].numberOr(1);
    cairo_rotate(cairo_, picture["rotate"].numberOr(0) * kDegree);
    cairo_scale(cairo_, picture["flip"].flag() ? -scale : scale, scale);
    if (picture["motion"]) applyMotion(picture["motion"], box);

    // These effects need the finished picture as one layer. Applied piece by piece, an opacity of
    // 50% would let overlapping parts show through each other.
    const bool asOne = picture["opacity"] || picture["tint"] || picture["solid"] || picture["erase"];
    if (asOne) cairo_push_group(cairo_);
    if (hasBacking(picture)) paintShape(picture, box);
    if (picture["clip"].flag()) {
        // Clipping starts after the shape is painted, so its stroke stays whole and only the
        // emoji, parts and text are cut. It ends when the group is popped or paintPart() restores
        // the state.
        traceShape(cairo_, picture, box);
        cairo_clip(cairo_);
    }
    if (!picture["emoji"].textOr("").empty()) paintEmoji(picture, box);
    for (const Item& part : picture["parts"].list()) paintPart(part, box, depth + 1);
    if (!picture["text"].textOr("").empty()) paintText(picture, box);
    if (!asOne) return;

    // Has to run while the group is open, since it works on the group's own pixels.
    recolour(picture);
    cairo_pop_group_to_source(cairo_);
    // Takes away what lies beneath wherever the group has paint. With an opacity of 50%, half of
    // it is taken away.
    if (picture["erase"].flag()) cairo_set_operator(cairo_, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint_with_alpha(cairo_, picture["opacity"] ? picture["opacity"].length(1) : 1);
}

void Painter::applyMotion(const Item& motion, const Box& box) {
    constexpr double kSwing[] = {0, 1, 0, -1};
    // The frame comes from the whole picture, so nested parts move in step. Frame 0 of 8 has swing
    // 0 and share 0.125; the last frame has share 1, which brings "spin" round to its starting
    // angle.
    const Pose pose = choose(motion, kMotions)(kSwing[frameIndex_ % 4], (frameIndex_ + 1.0) / frameCount_);
    cairo_translate(cairo_, pose.shiftX * box.width, -pose.shiftY * box.height);
    cairo_rotate(cairo_, pose.degrees * kDegree);
    cairo_scale(cairo_, pose.scaleX, pose.scaleY);
}

void Painter::paintShape(const Item& picture, const Box& box) {
    // A box with a shorter side of 140 gets a line of 5. Below 56 the line stays at 2, and above
    // 280 at 10.
    const double usualLine = std::clamp(box.shorterSide() / 28, 2.0, 10.0);
    const double line = !picture["stroke"] ? 0
                        : picture["line"]  ? picture["line"].length(box.shorterSide())
                                           : usualLine;
    // A stroke lies half outside its path, so the path shrinks to keep it in the box: a side of
    // 100 with a line of 10 traces 90, and 45 plus 5 reaches the edge at 50. Given points are not
    // shrunk.
    const double inset = picture["points"] ? 0 : std::min(line, box.shorterSide() / 2);
    traceShape(cairo_, picture, {box.width - inset, box.height - inset});

    if (auto colours = fillOf(picture); !colours.empty()) {
        const bool glows = picture["shape"].textOr("") == "glow";
        // A single colour is doubled because the stops are spaced by the count less one, which
        // would otherwise divide by zero.
        if (colours.size() == 1) colours.push_back(colours[0]);
        // The end stop keeps the last colour's hue and drops its alpha to 0, so the glow fades out
        // without darkening.
        if (glows) colours.push_back({colours.back().red, colours.back().green, colours.back().blue, 0});
        cairo_pattern_t* gradient =
            glows ? cairo_pattern_create_radial(0, 0, 0, 0, 0, 1) : cairo_pattern_create_linear(0, -1, 0, 1);
        for (size_t i = 0; i < colours.size(); ++i) {
            const Colour& c = colours[i];
            cairo_pattern_add_color_stop_rgba(gradient, i / (colours.size() - 1.0), c.red, c.green, c.blue,
                                              c.alpha);
        }
        cairo_save(cairo_);
        // The gradients are defined from -1 to 1, and this stretches them to the box, a round glow
        // becoming an ellipse in a long one. The traced path is not affected, and the restore
        // below keeps the line width unscaled.
        cairo_scale(cairo_, box.width / 2, box.height / 2);
        cairo_set_source(cairo_, gradient);
        cairo_fill_preserve(cairo_);
        cairo_restore(cairo_);
        cairo_pattern_destroy(gradient);
    }
    if (line > 0) {
        // The round caps add half a line at both ends of a dash. With a line of 5, dashes of 12.5
        // look 17.5 long and the gaps 7.5.
        const double dashes[] = {2.5 * line, 2.5 * line};
        cairo_save(cairo_);
        if (picture["dashed"].flag()) cairo_set_dash(cairo_, dashes, 2, 0);
        cairo_set_line_width(cairo_, line);
        useColour(cairo_, parseColour(picture["stroke"]));
        cairo_stroke(cairo_);
        cairo_restore(cairo_);
    }
    // The fill preserves the path for the stroke. Without a stroke it would still be there and
    // join the next shape.
    cairo_new_path(cairo_);
}

// Each emoji text is drawn and cropped once per Painter. The surface stays owned by emoji_, and
// callers merely borrow it.
cairo_surface_t* Painter::emojiSurface(const Item& emoji) {
    if (auto found = emoji_.find(emoji.text()); found != emoji_.end()) return found->second.get();

    constexpr int kRoom = 10 * kEmojiPixels;
    Bitmap scratch(kRoom, 2 * kEmojiPixels);
    const Surface sheet(cairo_image_surface_create_for_data(
                            reinterpret_cast<unsigned char*>(scratch.pixels.data()), CAIRO_FORMAT_ARGB32,
                            scratch.width, scratch.height, scratch.width * 4),
                        cairo_surface_destroy);
    cairo_t* cairo = cairo_create(sheet.get());
    const Layout layout = makeLayout(cairo, emoji.text(), "Noto Color Emoji", kEmojiPixels);
    pango_cairo_show_layout(cairo, layout.get());
    cairo_destroy(cairo);
    // Pango draws a placeholder for a character it has no glyph for, so the count is checked to
    // refuse it.
    if (pango_layout_get_unknown_glyphs_count(layout.get())) emoji.fail("no font has '" + emoji.text() + "'");

    // Cropped to what is visible, so that a tall thing fills a tall box.
    int left = scratch.width, right = 0, top = scratch.height, bottom = 0;
    for (int y = 0; y < scratch.height; ++y) {
        for (int x = 0; x < scratch.width; ++x) {
            if (!scratch.at(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // The bounds start crossed over and remain so if no pixel was found.
    if (left > right) emoji.fail("'" + emoji.text() + "' shows nothing");
    // One transparent pixel is left on each side: columns 10 to 109 are 100 wide and the surface
    // is 102. The offsets below put the first visible column at 1.
    Surface cropped(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left + 3, bottom - top + 3),
                    cairo_surface_destroy);
    cairo = cairo_create(cropped.get());
    cairo_set_source_surface(cairo, sheet.get(), 1 - left, 1 - top);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    return emoji_.emplace(emoji.text(), std::move(cropped)).first->second.get();
}

// Alone, an emoji fills its box; it leaves a margin on a shape and room for a caption below.
void Painter::paintEmoji(const Item& picture, const Box& box) {
    cairo_surface_t* emoji = emojiSurface(picture["emoji"]);
    const double width = cairo_image_surface_get_width(emoji), height = cairo_image_surface_get_height(emoji);
    const bool captioned = !picture["text"].textOr("").empty();
    const double room = hasBacking(picture) ? 0.72 : 1;
    // With a caption and no backing, a box 100 high gives the emoji 76. Shifted up by 12 it spans
    // -50 to 26, and paintText() puts the caption between 27 and 49.
    double scaleX = room * box.width / width, scaleY = room * box.height * (captioned ? 0.76 : 1) / height;
    if (!picture["stretch"].flag()) scaleX = scaleY = std::min(scaleX, scaleY);
    cairo_save(cairo_);
    if (captioned) cairo_translate(cairo_, 0, -0.12 * box.height);
    cairo_scale(cairo_, scaleX, scaleY);
    cairo_set_source_surface(cairo_, emoji, -width / 2, -height / 2);
    cairo_paint(cairo_);
    cairo_restore(cairo_);
}

// Text is as large as fits (at most "font" pixels), on several lines where that makes it larger.
void Painter::paintText(const Item& picture, const Box& box) {
    constexpr double kMeasuredAt = 100, kLinePitch = 0.72;
    const bool isCaption = !picture["emoji"].textOr("").empty();
    const double room = hasBacking(picture) ? 0.8 : 0.94;
    const Box space{box.width * room, box.height * (isCaption ? 0.22 : room)};

    // A fresh context on the same surface has no rotation or scale, so measuring and line breaking
    // do not depend on how the picture is turned.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> upright(cairo_create(cairo_get_target(cairo_)),
                                                                     cairo_destroy);
    const Layout layout =
        makeLayout(upright.get(), picture["text"].text(), "Andika, WenQuanYi Micro Hei Bold", kMeasuredAt);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_line_spacing(layout.get(), kLinePitch);
    const double largest = picture["font"].numberOr(space.height) / kMeasuredAt;
    // Sets the wrap width on the shared layout as a side effect, so the last call decides how the
    // lines are broken. The ink is taken as at least 1 to avoid dividing by zero for blank text.
    const auto scaleWhenWrappedAt = [&](double width) {
        pango_layout_set_width(layout.get(), width * PANGO_SCALE);
        const PangoRectangle ink = inkOf(layout);
        return std::min(
            {largest, space.width / std::max(ink.width, 1), space.height / std::max(ink.height, 1)});
    };
    // The spare width keeps the text from wrapping at its own measure.
    const double unwrapped = inkOf(layout).width + kMeasuredAt;
    double wrapAt = unwrapped;
    if (picture["text"].text().find(' ') != std::string::npos) {
        for (double share : {0.6, 0.42}) {
            // Wrapping has to gain more than a quarter: a scale of 0.375 on one line gives way
            // only to one above 0.469. The narrower share is then held against the winner so far.
            if (scaleWhenWrappedAt(unwrapped * share) > 1.25 * scaleWhenWrappedAt(wrapAt))
                wrapAt = unwrapped * share;
        }
    }
    // Repeats the winning width, because the layout still has the last one tried. The ink below
    // must be measured after this.
    const double scale = scaleWhenWrappedAt(wrapAt);
    const PangoRectangle ink = inkOf(layout);

    const auto fill = fillOf(picture);
    // Judged by the last fill colour, the lower end of a gradient, and only if it is more than
    // half opaque.
    const bool onDark = !fill.empty() && fill.back().alpha > 0.5 && fill.back().isDark();
    cairo_save(cairo_);
    if (isCaption) cairo_translate(cairo_, 0, box.height * (room / 2 - 0.09));
    cairo_scale(cairo_, scale, scale);
    cairo_move_to(cairo_, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
    pango_cairo_layout_path(cairo_, layout.get());
    if (picture["outline"]) {
        useColour(cairo_, parseColour(picture["outline"]));
        cairo_set_line_width(cairo_, kMeasuredAt / 8);
        // The outline is drawn first and the letters are filled over its inner half, so it does
        // not make them thinner.
        cairo_stroke_preserve(cairo_);
    }
    useColour(cairo_, picture["ink"] ? parseColour(picture["ink"]) : onDark ? kWhite : kInk);
    cairo_fill(cairo_);
    cairo_restore(cairo_);
}

// "tint" gives what has been painted another hue and keeps its shading; "solid" makes a silhouette of it.
void Painter::recolour(const Item& picture) {
    if (picture["tint"].textOr("none") != "none") {
        // Takes the group's content out and opens a new group in its place, so that paintCopy()
        // still finds one group to pop.
        cairo_pattern_t* painted = cairo_pop_group(cairo_);
        cairo_push_group(cairo_);
        cairo_set_source(cairo_, painted);
        cairo_paint(cairo_);
        const Colour tint = parseColour(picture["tint"]);
        cairo_set_operator(cairo_, CAIRO_OPERATOR_HSL_COLOR);
        useColour(cairo_, tint);
        cairo_paint(cairo_);
        cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
        // The hue operator leaves pure white and black as they are, so a thin coat of the tint is
        // laid over everything to colour those too.
        cairo_paint_with_alpha(cairo_, 0.45);
        // The tint was painted across the whole group; this cuts it back to the original coverage.
        cairo_set_operator(cairo_, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cairo_, painted);
        cairo_paint(cairo_);
        cairo_pattern_destroy(painted);
    }
    if (picture["solid"].textOr("none") != "none") {
        // Replaces all colours but keeps the coverage, soft edges included. Coming after the tint,
        // it wins when both are given. The operator lapses when paintCopy() pops the group.
        cairo_set_operator(cairo_, CAIRO_OPERATOR_IN);
        useColour(cairo_, parseColour(picture["solid"]));
        cairo_paint(cairo_);
    }
}

}  // namespace pack
