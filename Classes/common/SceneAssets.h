// What a screen has loaded, unloaded again when the screen goes. A screen is set up before the one it
// replaces is destroyed, so what two of them hold stays until both have let go.
#pragma once

#include "Prelude.h"

namespace game {

class SceneAssets {
public:
    SceneAssets() = default;
    SceneAssets(const SceneAssets&) = delete;
    ~SceneAssets() { release(); }

    void sheet(const std::string& file, const std::string& texture = "");
    // Reads a picture ahead, on another thread, for a sheet or a sprite that a later round loads; it is kept
    // ready until the screen goes.
    void picture(const std::string& file);
    // Reads a particle definition and its picture ahead, for the effects that the screen shows later.
    void particles(const std::string& file);
    // Preloads an effect or a piece of music.
    void sound(const std::string& file);
    void armature(const std::string& exportFile);
    // Puts it in the animation cache.
    void animation(const std::string& name, Frames frames, float delay);

    // Unloads everything now, and the textures that leaves unused.
    void release();
    // Lets one sheet go before the screen does.
    void dropSheet(const std::string& file);

private:
    enum class Kind { Sheet, Picture, Particles, Sound, Armature, Animation };
    using Asset = std::pair<Kind, std::string>;
    using Holders = std::map<Asset, int>;

    void hold(Kind kind, const std::string& name);
    void letGo(const Asset& asset);

    std::set<Asset> held_;
};

}  // namespace game
