// Textures by full path. Whoever shows a texture holds it too, so the cache may be emptied at any time.
#pragma once

#include <future>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "engine/graphics/Texture.h"

namespace engine {

class TextureCache {
public:
    // Null if the file cannot be read.
    Ref<Texture> load(const std::string& file);
    // Calls back in a later frame, with null if the file cannot be read. Games use Node::loadInBackground.
    void loadInBackground(const std::string& file, std::function<void(Ref<Texture>)> done);
    // Reads a picture on another thread, so that a later load finds it ready, and keeps it until it is let
    // go.
    void prepare(const std::string& file);
    void letGo(const std::string& file);
    // Reads a picture on another thread for a load that follows in this step; it is not kept.
    void readAhead(const std::string& file);
    // How many loads have waited for a picture that was asked for in the same step.
    int picturesWaitedFor() const { return waitedInTheirStep_; }

    void removeUnused();
    void removeAll();
    // The paths of what it holds, in no order.
    std::vector<std::string> files() const;

    void deliverBackgroundLoads();
    // Waits for every picture being read and takes it in, so that it reaches the GPU with the next drawing.
    void finishReading();
    void abandonBackgroundLoads();

private:
    struct BackgroundLoad {
        std::string path;
        Ref<Texture> cached;
        std::future<std::optional<Image>> image;
        std::function<void(Ref<Texture>)> done;
    };

    struct Reading {
        std::future<std::optional<Image>> image;
        int step = 0;  // in which it was asked for
    };

    void read(const std::string& path);
    // Those ready, or all when waiting.
    void takeInReadings(bool waiting);
    void abandonPrepared();

    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::list<BackgroundLoad> loads_;
    std::unordered_map<std::string, Reading> preparing_;
    std::unordered_set<std::string> kept_;
    int step_ = 0;
    int waitedInTheirStep_ = 0;
};

inline TextureCache& textureCache() {
    return processWide<TextureCache>();
}

}  // namespace engine
