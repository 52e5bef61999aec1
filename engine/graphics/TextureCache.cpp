/*
 * Maps full paths to textures and fills that map from three sources: a direct load, pictures read
 * ahead by the Reader threads, and background loads that end in a callback. The other threads only
 * produce an Image; the Texture is made by whoever calls load(), deliverBackgroundLoads() or
 * finishReading(). The maps and the list have no lock, so these calls belong on one thread. A path
 * moves from preparing_ to textures_ when its picture is taken in, and kept_ shields it from
 * removeUnused(). deliverBackgroundLoads() also advances the step count by which load() tells
 * whether a picture was asked for too late to be ready.
 */
#include "engine/graphics/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/graphics/GlyphPages.h"

namespace engine {
namespace {

// A few threads read pictures ahead, several at once where the machine has the cores. They live as long as
// the process, so that their memory is used again and again, where a thread for each picture would leave
// arenas behind that the allocator cannot give back.
class Reader {
public:
    using Task = std::packaged_task<std::optional<Image>()>;
    static constexpr unsigned kMostThreads = 4;

    Reader() {
        const unsigned cores = std::thread::hardware_concurrency();
        // One core is left for the caller, but there is at least one thread: 8 cores give 5 - 1 =
        // 4 threads, 4 cores give 3, and an unknown count of 0 gives 2 - 1 = 1.
        for (unsigned i = 0; i < std::clamp(cores, 2u, kMostThreads + 1) - 1; ++i)
            std::thread([this] { work(); }).detach();
    }

    std::future<std::optional<Image>> read(std::string path) {
        Task task([path = std::move(path)] { return Image::load(path); });
        auto image = task.get_future();
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        waiting_.notify_one();
        return image;
    }

private:
    [[noreturn]] void work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            // The condition covers tasks pushed before this thread began to wait, as well as
            // wakeups without a cause.
            waiting_.wait(lock, [this] { return !tasks_.empty(); });
            Task task = std::move(tasks_.front());
            tasks_.pop_front();
            // Released before the task runs; otherwise the pictures would be read one at a time
            // and read() would block its caller for as long.
            lock.unlock();
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<Task> tasks_;
};

}  // namespace

Ref<Texture> TextureCache::load(const std::string& file) {
    const std::string path = files::fullPath(file);
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;
    // Taking the entry out makes sure that its future is used once. get() blocks if the picture is
    // still being read, and a failed read falls through to a direct load.
    if (auto prepared = preparing_.extract(path)) {
        Reading& reading = prepared.mapped();
        if (reading.step == step_) ++waitedInTheirStep_;
        if (auto image = reading.image.get()) return textures_[path] = make<Texture>(std::move(*image), path);
    }
    Ref<Texture> texture = Texture::load(file);
    if (texture) textures_[path] = texture;
    return texture;
}

void TextureCache::loadInBackground(const std::string& file, std::function<void(Ref<Texture>)> done) {
    // Even a cached texture goes through the list, so the callback does not run inside this call.
    BackgroundLoad load{.path = files::fullPath(file), .done = std::move(done)};
    if (auto found = textures_.find(load.path); found != textures_.end()) {
        load.cached = found->second;
    } else {
        load.image = std::async(std::launch::async, &Image::load, load.path);
    }
    loads_.push_back(std::move(load));
}

void TextureCache::prepare(const std::string& file) {
    const std::string path = files::fullPath(file);
    kept_.insert(path);
    read(path);
}

void TextureCache::readAhead(const std::string& file) {
    read(files::fullPath(file));
}

void TextureCache::read(const std::string& path) {
    // A path that is loaded or already being read is not read again, so repeated requests cost
    // nothing.
    if (!textures_.contains(path) && !preparing_.contains(path))
        preparing_.emplace(path, Reading{processWide<Reader>().read(path), step_});
}

// The texture itself may stay in the cache; it merely becomes open to removeUnused() again.
void TextureCache::letGo(const std::string& file) {
    const std::string path = files::fullPath(file);
    kept_.erase(path);
    if (const auto found = preparing_.find(path); found != preparing_.end()) {
        found->second.image
            .wait();  // the read uses the file system, which may change hands once it is let go
        preparing_.erase(found);
    }
}

void TextureCache::abandonPrepared() {
    // The future of a packaged task does not wait when it is destroyed, so the wait must be
    // explicit.
    for (auto& [path, reading] : preparing_) reading.image.wait();
    preparing_.clear();
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [&](const auto& entry) {
        // The one reference is the cache's own, so nobody else holds the texture.
        return entry.second->isHeldOnce() && !kept_.contains(entry.first);
    });
    glyphPages().removeUnused();
}

void TextureCache::removeAll() {
    textures_.clear();
    abandonPrepared();
    kept_.clear();
    glyphPages().removeAll();
}

void TextureCache::deliverBackgroundLoads() {
    ++step_;
    // In virtual time a load waits for its picture, so that a run does not hang on the threads' timing.
    if (currentClock().isReal()) takeInReadings(false);
    // The count is taken beforehand, so a load that a callback asks for waits until the next call.
    for (size_t waiting = loads_.size(); waiting > 0; --waiting) {
        const auto& pending = loads_.front().image;
        if (pending.valid() && currentClock().isReal() &&
            pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // Callbacks keep the order of the requests: a slow picture holds back those behind it,
            // even if they are ready.
            return;
        }
        BackgroundLoad load = std::move(loads_.front());
        loads_.pop_front();
        if (auto image = load.image.valid() ? load.image.get() : std::nullopt) {
            // If the path has been loaded meanwhile, emplace keeps that texture and the callback
            // gets it, so that there are not two for one path.
            load.cached =
                textures_.emplace(load.path, make<Texture>(std::move(*image), load.path)).first->second;
        }
        load.done(load.cached);
    }
}

void TextureCache::finishReading() {
    takeInReadings(true);
}

void TextureCache::takeInReadings(bool waiting) {
    for (auto entry = preparing_.begin(); entry != preparing_.end();) {
        auto& [path, reading] = *entry;
        auto& image = reading.image;
        if (!waiting && image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++entry;
            continue;
        }
        // A failed read leaves no entry in either map, so a later load() tries the file again.
        if (auto read = image.get()) textures_.emplace(path, make<Texture>(std::move(*read), path));
        entry = preparing_.erase(entry);
    }
}

void TextureCache::abandonBackgroundLoads() {
    // The callbacks are dropped uncalled. Futures from std::async block when destroyed, so this
    // waits for reads still running.
    loads_.clear();
    abandonPrepared();
}

std::vector<std::string> TextureCache::files() const {
    std::vector<std::string> paths;
    for (const auto& [path, texture] : textures_) paths.push_back(path);
    return paths;
}

}  // namespace engine
