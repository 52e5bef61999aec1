// Textures by full path. Whoever shows a texture holds it too, so the cache may be emptied at any time.
#pragma once

#include <future>
#include <list>
#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace engine {

class TextureCache {
public:
    // Null if the file cannot be read.
    Ref<Texture> load(const std::string& file);
    // Calls back in a later frame, with null if the file cannot be read. Games use Node::loadInBackground.
    void loadInBackground(const std::string& file, std::function<void(Ref<Texture>)> done);

    void removeUnused();
    void removeAll();
    // The paths of what it holds, in no order.
    std::vector<std::string> files() const;

    void deliverBackgroundLoads();
    void abandonBackgroundLoads();

private:
    struct BackgroundLoad {
        std::string path;
        Ref<Texture> cached;
        std::future<std::optional<Image>> image;
        std::function<void(Ref<Texture>)> done;
    };

    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::list<BackgroundLoad> loads_;
};

inline TextureCache& textureCache() {
    return processWide<TextureCache>();
}

}  // namespace engine
