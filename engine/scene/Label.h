// Text in a system font, anchored at its centre. Its colour is its tint.
#pragma once

#include <optional>

#include "engine/graphics/Frame.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    Label(std::string text, TextStyle style, Colour colour = kWhite);

    static Ref<Label> create(std::string text, std::string font, float size, Colour colour = kWhite);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }

protected:
    void paint(DrawList& list, const Transform& world, Colour colour) override;

private:
    void measure();

    std::string text_;
    TextStyle style_;
    std::optional<std::vector<PlacedGlyph>> glyphs_;  // placed when it is first drawn
};

}  // namespace engine
