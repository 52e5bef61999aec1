#include "engine/graphics/Texture.h"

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
}

Texture::~Texture() {
    renderer().forget(*this);
    --living.count;
    living.bytes -= bytesOf(*this);
}

Ref<Texture> Texture::load(const std::string& file) {
    auto image = Image::load(file);
    return image ? make<Texture>(std::move(*image), files::fullPath(file)) : nullptr;
}

Texture::Census Texture::census() {
    return living;
}

}  // namespace engine
