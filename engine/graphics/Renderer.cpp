/*
 * Turns draw lists into OpenGL ES 2 calls, on the surface or on a texture. Work on textures waits
 * in a queue, which runs in order before the surface is drawn, before a texture's pixels are read,
 * or once it grows too long. Both ways end in submit, which draws to whatever framebuffer is bound
 * and makes programs, buffers and GPU copies as it first needs them. One set holds the textures
 * uploaded to the present context, another those waiting; losing the context moves the first into
 * the second.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTextureCoordinates, kColour };
// Bits that make up an index into programs_: 0 plain, 1 grey, 2 threshold, 3 both.
enum ProgramOption { kGrey = 1, kThreshold = 2 };

// Positions count from the lower left, and scale is 2 over the full size. With a width of 800, x =
// 400 gives 400 * 2 / 800 - 1 = 0, the middle.
constexpr const char* kVertexShader = R"(
    uniform vec2 scale;
    attribute vec2 position;
    attribute vec2 coordinates;
    attribute vec4 colour;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        texel = coordinates;
        tint = colour;
    })";

constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        vec4 colour = texture2D(picture, texel) * tint;
        #if THRESHOLD
        if (colour.a <= threshold) discard;
        #endif
        #if GREY
        colour.rgb = vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114)));
        #endif
        gl_FragColor = colour;
    })";

// In the order of BlendFactor.
constexpr GLenum kBlendFactors[] = {GL_ZERO,      GL_ONE,
                                    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};

GLuint linkProgram(int options) {
    const std::string defines =
        fmt::format("#define GREY {}\n#define THRESHOLD {}\n", options & kGrey, options & kThreshold);
    const GLuint program = glCreateProgram();
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* sources[] = {defines.c_str(),
                                 stage == GL_VERTEX_SHADER ? kVertexShader : kFragmentShader};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 2, sources, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // These take effect only at the next link. Every program gets the same places, so submit can
    // enable the arrays once for a whole list.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTextureCoordinates, "coordinates");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) debugLog("a shader program does not link");
    return program;
}

void clearBound(Colour colour, GLbitfield buffers) {
    glClearColor(colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f, colour.alpha / 255.0f);
    glClear(buffers);
}

Image readBound(int x, int y, int width, int height) {
    Image image(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

// ES 2 has no base vertex for an indexed draw, so each batch moves the arrays instead and its
// indices start from 0. A batch from quad 10 starts at vertex 40.
void pointAttributesAt(size_t firstVertex) {
    const auto offset = [&](size_t member) {
        return reinterpret_cast<void*>(firstVertex * sizeof(Vertex) + member);
    };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          offset(offsetof(Vertex, position)));
    glVertexAttribPointer(kTextureCoordinates, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          offset(offsetof(Vertex, texture)));
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          offset(offsetof(Vertex, colour)));
}

}  // namespace

// Without a frame drawn in between, as in tests, work would pile up.
constexpr size_t kMostTextureWorkWaiting = 64;

void Renderer::drawToSurface(const DrawList& list, Size window, Size pixels) {
    // First, because the list may show textures that this work draws, and because it binds other
    // framebuffers.
    finishTextureWork();
    uploadMade();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clearBound(kBlack, GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    submit(list, window, pixels);
}

void Renderer::drawToTexture(DrawList list, Texture& target) {
    std::vector<Ref<Texture>> pictures;
    for (const DrawList::Batch& batch : list.batches()) pictures.emplace_back(batch.material.texture);
    queue({.target = &target, .list = std::move(list), .pictures = std::move(pictures)});
}

void Renderer::clear(Texture& target, Colour premultiplied) {
    queue({.target = &target, .clearTo = premultiplied});
}

void Renderer::queue(TextureWork work) {
    textureWork_.push_back(std::move(work));
    // The 65th piece sets off all 65, so clear and drawToTexture can make GL calls too.
    if (textureWork_.size() > kMostTextureWorkWaiting) finishTextureWork();
}

// What the dropped work shows may go with it, and drop work of its own meanwhile.
void Renderer::dropWorkOn(const Texture& target) {
    // Work moved here dies on return, after erase_if has finished. Destroyed inside it, the last
    // reference to a picture would run forget, and so a second erase_if on the same vector.
    std::vector<TextureWork> moot;
    std::erase_if(textureWork_, [&](TextureWork& work) {
        if (work.target != &target) return false;
        moot.push_back(std::move(work));
        return true;
    });
}

void Renderer::finishTextureWork() {
    if (textureWork_.empty()) return;
    for (const auto& [target, clearTo, list, pictures] : std::exchange(textureWork_, {})) {
        if (clearTo) {
            bindTarget(*target, false);
            clearBound(*clearTo, GL_COLOR_BUFFER_BIT);
            continue;
        }
        const bool needsStencil = std::ranges::any_of(list.batches(), [](const DrawList::Batch& batch) {
            return batch.clip.stencilLevel > 0 || batch.clip.stencilUse != DrawList::StencilUse::Test;
        });
        bindTarget(*target, needsStencil);
        // Levels count up from 0, and the buffer holds what earlier work left, or nothing defined
        // if it is new.
        if (needsStencil) glClear(GL_STENCIL_BUFFER_BIT);
        submit(list, target->size(), target->size());
    }
    // Under way now, and not left for whatever GL call comes next, such as a read of a pixel.
    glFlush();
}

void Renderer::upload(const DrawList& list) {
    uploadMade();
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.material.texture) upload(*batch.material.texture);
    }
}

Image Renderer::readSurface(Size pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image = readBound(0, 0, pixels.width, pixels.height);
    image.flipRows();
    return image;
}

Colour Renderer::readPixel(Texture& target, int x, int y) {
    if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) return kClear;
    finishTextureWork();
    bindTarget(target, false);
    return readBound(x, y, 1, 1).pixel(0, 0);
}

void Renderer::saveDrawnTextures() {
    finishTextureWork();
    for (Texture* texture : uploaded_) {
        if (!texture->glFramebuffer_) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, texture->glFramebuffer_);
        // Not flipped: upload sends these rows back in the same order. It takes pixels in memory
        // before the file, so what was drawn over a picture is not lost to a fresh reading.
        texture->pixels_ = readBound(0, 0, texture->width(), texture->height());
    }
}

void Renderer::contextLost() {
    // The old names mean nothing in the new context and could match objects made there, so they
    // are zeroed, not deleted.
    for (Texture* texture : uploaded_) dropNames(*texture);
    made_.merge(uploaded_);
    // merge leaves behind those that made_ already holds.
    uploaded_.clear();
    programs_ = {};
    vertexBuffer_ = indexBuffer_ = 0;
}

void Renderer::release() {
    textureWork_.clear();
    white_ = nullptr;
    while (!uploaded_.empty()) forget(**uploaded_.begin());
    for (const Program& program : programs_) {
        if (program.name) glDeleteProgram(program.name);
    }
    for (const GLuint& buffer : {vertexBuffer_, indexBuffer_}) {
        if (buffer) glDeleteBuffers(1, &buffer);
    }
    contextLost();
}

void Renderer::forget(Texture& texture) {
    dropWorkOn(texture);
    made_.erase(&texture);
    // A texture that never reached the GPU needs no GL call. For the others GL ignores the name 0,
    // so a missing framebuffer or stencil needs no check.
    if (!uploaded_.erase(&texture)) return;
    glDeleteFramebuffers(1, &texture.glFramebuffer_);
    glDeleteRenderbuffers(1, &texture.glStencil_);
    glDeleteTextures(1, &texture.glTexture_);
    // After release the texture may live on, and with zero names it is uploaded again when next
    // shown.
    dropNames(texture);
}

void Renderer::dropNames(Texture& texture) {
    texture.glTexture_ = texture.glFramebuffer_ = texture.glStencil_ = 0;
}

// Serves batches without a texture: white times the tint leaves the tint, so they need no program
// of their own.
Texture& Renderer::white() {
    if (!white_) {
        Image white(1, 1);
        white.setPixel(0, 0, kWhite);
        white_ = make<Texture>(std::move(white));
    }
    return *white_;
}

void Renderer::prepare() {
    if (vertexBuffer_) return;
    std::vector<GLushort> indices;
    // Quad 1 gives 4, 5, 6, 4, 6, 7. The largest index, 4 * quad + 3, must fit in 16 bits, so a
    // batch can hold at most 16384 quads.
    for (size_t quad = 0; quad < DrawList::kMostQuadsInBatch; ++quad) {
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

const Renderer::Program& Renderer::linked(int options) {
    Program& program = programs_[options];
    if (!program.name) {
        program.name = linkProgram(options);
        program.scale = glGetUniformLocation(program.name, "scale");
        program.threshold = glGetUniformLocation(program.name, "threshold");
    }
    return program;
}

void Renderer::prepareShaders() {
    const auto probe = make<Texture>(1, 1), picture = make<Texture>(Image(1, 1));
    DrawList list;
    for (int options = 0; options < int(programs_.size()); ++options) {
        list.setClip({.alphaThreshold = options & kThreshold ? 0.5f : -1});
        Vertex* quad = list.addQuad({.texture = picture.get(), .grey = bool(options & kGrey)});
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            *quad++ = {corner, corner, kClear};
    }
    drawToTexture(std::move(list), *probe);
    // Without this the work would be dropped undrawn when probe goes on return.
    finishTextureWork();
}

void Renderer::submit(const DrawList& list, Size units, Size pixels) {
    if (list.batches().empty()) return;
    prepare();
    glViewport(0, 0, pixels.width, pixels.height);
    glEnable(GL_BLEND);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, list.vertices().size_bytes(), list.vertices().data(), GL_STREAM_DRAW);
    for (GLuint attribute : {kPosition, kTextureCoordinates, kColour}) glEnableVertexAttribArray(attribute);

    for (const auto& [material, clip, firstQuad, quadCount] : list.batches()) {
        // A threshold of 0 counts as one and discards what is fully transparent; a negative value
        // means none.
        const int options = (material.grey ? kGrey : 0) | (clip.alphaThreshold >= 0 ? kThreshold : 0);
        const Program& program = linked(options);
        glUseProgram(program.name);
        glUniform2f(program.scale, 2 / units.width, 2 / units.height);
        // In the programs without a threshold the uniform is not active: its location is -1, which
        // GL ignores.
        glUniform1f(program.threshold, clip.alphaThreshold);
        // upload may bind textures itself, but it runs before this bind.
        glBindTexture(GL_TEXTURE_2D, upload(material.texture ? *material.texture : white()));
        glBlendFunc(kBlendFactors[int(material.blend.source)],
                    kBlendFactors[int(material.blend.destination)]);
        applyClip(clip, units, pixels);
        pointAttributesAt(4 * firstQuad);
        glDrawElements(GL_TRIANGLES, 6 * quadCount, GL_UNSIGNED_SHORT, nullptr);
    }
    // glClear obeys the scissor box and the colour mask. Left as the last batch had them, they
    // would limit the next clear, which comes before any clip is applied.
    applyClip({}, units, pixels);
}

void Renderer::applyClip(const DrawList::Clip& clip, Size units, Size pixels) {
    using enum DrawList::StencilUse;
    (clip.scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (clip.scissor) {
        const Rect box = Transform::scale(pixels.width / units.width, pixels.height / units.height)
                             .boundsOf(clip.scissor->intersection({Vec2{}, units}));
        // The edges are rounded, not the width, so boxes that touch in units touch in pixels. At a
        // scale of 1.5, boxes from 1 to 2 and from 2 to 3 become 2 to 3 and 3 to 5.
        const long left = std::lround(box.x), bottom = std::lround(box.y);
        glScissor(left, bottom, std::lround(box.right()) - left, std::lround(box.top()) - bottom);
    }
    const bool paints = clip.stencilUse == Test;
    (clip.stencilLevel > 0 || !paints ? glEnable : glDisable)(GL_STENCIL_TEST);
    glColorMask(paints, paints, paints, paints);
    // A shape drawn with Raise at level 0 sets its pixels to 1 and paints nothing; what is drawn
    // at level 1 then shows only there. Raise at level 1 touches only pixels already at 1, so
    // nested shapes intersect. The draw that lowers again must name the raised level.
    glStencilFunc(GL_EQUAL, clip.stencilLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : clip.stencilUse == Raise ? GL_INCR : GL_DECR);
}

unsigned Renderer::upload(Texture& texture) {
    if (texture.glTexture_ && texture.changedTop_ < texture.changedBottom_) refresh(texture);
    if (texture.glTexture_) return texture.glTexture_;
    texture.changedTop_ = texture.changedBottom_ = 0;
    Image& pixels = texture.pixels_;
    // Pixels dropped after an earlier upload are read from the file again; if that fails, the
    // texture goes up blank.
    if (pixels.rgba.empty() && !texture.file_.empty()) pixels = Image::load(texture.file_).value_or(Image());
    const bool blank = pixels.width != texture.width() || pixels.height != texture.height();
    if (blank) pixels = Image(texture.width(), texture.height());
    if (!blank) ++picturesUploaded_;

    glGenTextures(1, &texture.glTexture_);
    glBindTexture(GL_TEXTURE_2D, texture.glTexture_);
    // The default minifying filter wants mipmaps, and without them the texture would sample as
    // black. ES 2 also needs the clamped edges below for sides that are not powers of two.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    // Pixels stay only where nothing else can give them: a blank is made again from its size, a
    // file is read again. Without them paste does nothing.
    if (blank || !texture.file_.empty()) pixels = {};
    uploaded_.insert(&texture);
    return texture.glTexture_;
}

void Renderer::uploadMade() {
    // Uploading makes no texture, so the set stays as it is through the loop.
    for (Texture* texture : made_) upload(*texture);
    made_.clear();
}

void Renderer::refresh(Texture& texture) {
    const int top = std::exchange(texture.changedTop_, 0), bottom = std::exchange(texture.changedBottom_, 0);
    glBindTexture(GL_TEXTURE_2D, texture.glTexture_);
    // Whole rows are sent, as ES 2 cannot skip within a row of the source. Changed rows 10 up to
    // 20 are 10 rows from byte 10 * width * 4.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width(), bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.pixels_.rgba[size_t(top) * texture.width() * 4]);
}

void Renderer::bindTarget(Texture& target, bool needsStencil) {
    const bool isNew = !target.glFramebuffer_;
    if (isNew) glGenFramebuffers(1, &target.glFramebuffer_);
    // Bound before the attachments below, which go to the bound framebuffer; upload leaves that
    // binding alone.
    glBindFramebuffer(GL_FRAMEBUFFER, target.glFramebuffer_);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, upload(target), 0);
    if (needsStencil && !target.glStencil_) {
        glGenRenderbuffers(1, &target.glStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, target.glStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.width(), target.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.glStencil_);
    }
}

}  // namespace engine
