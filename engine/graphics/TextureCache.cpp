#include "engine/graphics/TextureCache.h"

#include "engine/core/Clock.h"
#include "engine/graphics/GlyphPages.h"

namespace engine {

Ref<Texture> TextureCache::load(const std::string& file) {
    const std::string path = files::fullPath(file);
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;
    Ref<Texture> texture = Texture::load(file);
    if (texture) textures_[path] = texture;
    return texture;
}

void TextureCache::loadInBackground(const std::string& file, std::function<void(Ref<Texture>)> done) {
    BackgroundLoad load{.path = files::fullPath(file), .done = std::move(done)};
    if (auto found = textures_.find(load.path); found != textures_.end()) {
        load.cached = found->second;
    } else {
        load.image = std::async(std::launch::async, &Image::load, load.path);
    }
    loads_.push_back(std::move(load));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->isHeldOnce(); });
    glyphPages().removeUnused();
}

void TextureCache::removeAll() {
    textures_.clear();
    glyphPages().removeAll();
}

void TextureCache::deliverBackgroundLoads() {
    for (size_t waiting = loads_.size(); waiting > 0; --waiting) {
        const auto& pending = loads_.front().image;
        if (pending.valid() && currentClock().isReal() &&
            pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        BackgroundLoad load = std::move(loads_.front());
        loads_.pop_front();
        if (auto image = load.image.valid() ? load.image.get() : std::nullopt) {
            load.cached =
                textures_.emplace(load.path, make<Texture>(std::move(*image), load.path)).first->second;
        }
        load.done(load.cached);
    }
}

void TextureCache::abandonBackgroundLoads() {
    loads_.clear();
}

std::vector<std::string> TextureCache::files() const {
    std::vector<std::string> paths;
    for (const auto& [path, texture] : textures_) paths.push_back(path);
    return paths;
}

}  // namespace engine
