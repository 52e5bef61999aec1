/*
 * Measures its text at once, so that the size is right for layout, but leaves the glyphs to the
 * first paint that shows something. measure() drops placed glyphs, so they cannot outlast the text
 * they were made from.
 */
#include "engine/scene/Label.h"

#include "engine/scene/Sprite.h"

namespace engine {

Label::Label(std::string text, TextStyle style, Colour colour)
    : text_(std::move(text)), style_(std::move(style)) {
    setAnchor({0.5f, 0.5f});
    setTint(colour);
    measure();
}

Ref<Label> Label::create(std::string text, std::string font, float size, Colour colour) {
    return make<Label>(std::move(text), TextStyle{std::move(font), size}, colour);
}

void Label::setText(std::string text) {
    // Unchanged text keeps its glyphs, which makes setting it every frame cheap.
    if (text == text_) return;
    text_ = std::move(text);
    measure();
}

void Label::measure() {
    glyphs_.reset();
    setSize(measureText(text_, style_));
}

void Label::paint(DrawList& list, const Transform& world, Colour colour) {
    if (text_.empty() || colour.alpha == 0) return;
    if (!glyphs_) glyphs_ = placeText(text_, style_);
    for (const auto& [picture, at] : *glyphs_)
        addFrame(list, *picture, world * Transform::shift(at), colour.premultiplied());
}

}  // namespace engine
