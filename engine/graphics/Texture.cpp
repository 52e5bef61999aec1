/*
 * Holds a texture's size and pixels, and tells the renderer of its making and its end. Pasting
 * changes the pixels in memory and widens a range of rows, which the renderer sends when it next
 * uploads the texture. A running census counts living textures and their bytes.
 */
#include "engine/graphics/Texture.h"

#include <cstring>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

Texture::Census living;

size_t bytesOf(const Texture& texture) {
    return size_t(texture.width()) * texture.height() * 4;
}

}  // namespace

Texture::Texture(Image image, std::string file) : Texture(image.width, image.height) {
    pixels_ = std::move(image);
    file_ = std::move(file);
}

Texture::Texture(int width, int height)
    : width_(std::clamp(width, 1, kLargestImageSide)), height_(std::clamp(height, 1, kLargestImageSide)) {
    ++living.count;
    living.bytes += bytesOf(*this);
    renderer().made(*this);
}

Texture::~Texture() {
    // The renderer holds plain pointers to textures, so it must drop this one before it goes.
    renderer().forget(*this);
    --living.count;
    living.bytes -= bytesOf(*this);
}

void Texture::paste(const Image& part, int x, int y) {
    if (pixels_.width != width_ || pixels_.height != height_) return;
    const int left = std::clamp(x, 0, width_), right = std::clamp(x + part.width, 0, width_);
    const int top = std::clamp(y, 0, height_), bottom = std::clamp(y + part.height, 0, height_);
    for (int row = top; left < right && row < bottom; ++row) {
        // With x = -3 and a part 10 wide, left is 0 and right 7, and copying starts at the part's
        // column 3.
        std::memcpy(&pixels_.rgba[(size_t(row) * width_ + left) * 4],
                    &part.rgba[(size_t(row - y) * part.width + left - x) * 4], size_t(right - left) * 4);
    }
    // Equal bounds mean that no rows wait, so the old top must not count.
    changedTop_ = changedTop_ == changedBottom_ ? top : std::min(changedTop_, top);
    changedBottom_ = std::max(changedBottom_, bottom);
}

Ref<Texture> Texture::load(const std::string& file) {
    auto image = Image::load(file);
    return image ? make<Texture>(std::move(*image), files::fullPath(file)) : nullptr;
}

Texture::Census Texture::census() {
    return living;
}

}  // namespace engine
