/*
 * Loads assets into the engine's caches and unloads each one when its last holder lets go. Every
 * loading method ends in `hold`, which notes the asset in this object's own set and in a count
 * shared by the whole process; `release` and `dropSheet` go back through `letGo`, which lowers
 * that count.
 */
#include "common/SceneAssets.h"

namespace game {

void SceneAssets::sheet(const std::string& file, const std::string& texture) {
    frameCache().loadSheet(file, texture);
    hold(Kind::Sheet, file);
}

void SceneAssets::picture(const std::string& file) {
    textureCache().prepare(file);
    hold(Kind::Picture, file);
}

void SceneAssets::particles(const std::string& file) {
    Particles::prepare(file);
    hold(Kind::Particles, file);
}

void SceneAssets::sound(const std::string& file) {
    audio::preload(file);
    hold(Kind::Sound, file);
}

void SceneAssets::armature(const std::string& exportFile) {
    armatureCache().load(exportFile);
    hold(Kind::Armature, exportFile);
}

void SceneAssets::animation(const std::string& name, Frames frames, float delay) {
    animationCache().add(name, make<Animation>(std::move(frames), delay));
    hold(Kind::Animation, name);
}

void SceneAssets::hold(Kind kind, const std::string& name) {
    // Counts an object once per asset however often it loads it, matching the single `letGo` that
    // follows.
    if (held_.emplace(kind, name).second) ++processWide<Holders>()[{kind, name}];
}

void SceneAssets::release() {
    // Empties the set first, so a later release, such as the destructor's, does not lower the
    // counts twice.
    for (const Asset& asset : std::exchange(held_, {})) letGo(asset);
    // Comes after the sheets are removed, since their frames may be what keeps a texture in use.
    textureCache().removeUnused();
}

void SceneAssets::dropSheet(const std::string& file) {
    if (held_.erase({Kind::Sheet, file})) letGo({Kind::Sheet, file});
    textureCache().removeUnused();
}

void SceneAssets::letGo(const Asset& asset) {
    auto& holders = processWide<Holders>();
    // With two screens holding a sheet, the first to go takes the count from 2 to 1 and stops
    // here; the second reaches 0 and unloads it.
    if (--holders[asset] > 0) return;
    holders.erase(asset);
    const auto& [kind, name] = asset;
    if (kind == Kind::Sheet) frameCache().removeSheet(name);
    if (kind == Kind::Picture) textureCache().letGo(name);
    if (kind == Kind::Particles) Particles::letGo(name);
    if (kind == Kind::Sound) audio::unload(name);
    if (kind == Kind::Armature) armatureCache().remove(name);
    if (kind == Kind::Animation) animationCache().remove(name);
}

}  // namespace game
