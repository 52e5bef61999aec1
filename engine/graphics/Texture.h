// A picture that can be drawn. It reaches the GPU in the drawing that follows its making, whether that shows
// it or not, and again in the first drawing on a new surface.
#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/Image.h"

namespace engine {

class Texture : public Counted {
public:
    // With a file to read them from again, the pixels are not kept once the GPU has them.
    explicit Texture(Image image, std::string file = "");
    // A transparent texture to draw into.
    Texture(int width, int height);
    ~Texture() override;

    // Past the cache; null if the file cannot be read.
    static Ref<Texture> load(const std::string& file);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    // The full path it was read from, if any.
    const std::string& file() const { return file_; }
    // Puts pixels over a part of one that keeps its own, counted from the top left.
    void paste(const Image& part, int x, int y);

    struct Census {
        int count = 0;
        size_t bytes = 0;
    };
    static Census census();

private:
    friend class Renderer;

    int width_;
    int height_;
    Image pixels_;
    std::string file_;
    unsigned glTexture_ = 0;
    unsigned glFramebuffer_ = 0;
    unsigned glStencil_ = 0;
    int changedTop_ = 0, changedBottom_ = 0;  // the rows pasted over since the GPU last had them
};

}  // namespace engine
