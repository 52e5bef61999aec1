// All of the engine's OpenGL ES 2. The host makes the context (with an 8-bit stencil) and keeps it current.
#pragma once

#include <array>
#include <unordered_set>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Renderer {
public:
    // Clears the surface to black and draws a list whose coordinates span `window`.
    void drawToSurface(const DrawList& list, Size window, Size pixels);
    // Draws over what the texture holds, one unit to a pixel. Its first row is the lowest. This and a clear
    // wait, in order, for the next drawing of the surface or reading of pixels: a step does no GL work.
    void drawToTexture(DrawList list, Texture& target);
    void clear(Texture& target, Colour premultiplied);
    // Does now what drawing into textures has left waiting.
    void finishTextureWork();
    // Gives the GPU, as drawing the list would, every picture made since the last drawing and every one
    // that the list shows and it lacks.
    void upload(const DrawList& list);
    // How many pictures have been given to the GPU, each counted every time it is.
    int picturesUploaded() const { return picturesUploaded_; }

    // Top row first.
    Image readSurface(Size pixels);
    // Counted from the lower left; transparent outside the texture.
    Colour readPixel(Texture& target, int x, int y);

    // Copies what was drawn into textures back to memory, in case the context is about to go.
    void saveDrawnTextures();
    // The context is a new one: everything is made again when it is next needed.
    void contextLost();
    // Links the shader programs and draws with each once, so that a driver that finishes a shader at its
    // first draw does so now, as the surface is made, and not in a frame that reads a pixel.
    void prepareShaders();
    // Deletes what the renderer has made in a context that lives on.
    void release();
    void forget(Texture& texture);
    // It goes to the GPU in the next drawing, whether that shows it or not.
    void made(Texture& texture) { made_.insert(&texture); }

private:
    struct TextureWork {
        Texture* target;  // work on a texture that goes is dropped with it
        std::optional<Colour> clearTo;
        DrawList list;
        std::vector<Ref<Texture>> pictures;  // what the list shows, kept until it is drawn
    };

    struct Program {
        unsigned name = 0;
        int scale = 0;
        int threshold = 0;
    };

    void queue(TextureWork work);
    void dropWorkOn(const Texture& target);
    void prepare();
    const Program& linked(int options);
    Texture& white();
    void submit(const DrawList& list, Size units, Size pixels);
    void applyClip(const DrawList::Clip& clip, Size units, Size pixels);
    unsigned upload(Texture& texture);
    void uploadMade();
    // Gives the GPU the rows that were pasted over.
    void refresh(Texture& texture);
    void bindTarget(Texture& target, bool needsStencil);
    void dropNames(Texture& texture);

    std::array<Program, 4> programs_{};  // plain, grey, and each with an alpha threshold
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Ref<Texture> white_;
    std::unordered_set<Texture*> uploaded_;
    std::unordered_set<Texture*> made_;  // since the last drawing, or before the context was lost
    std::vector<TextureWork> textureWork_;
    int picturesUploaded_ = 0;
};

inline Renderer& renderer() {
    return processWide<Renderer>();
}

}  // namespace engine
