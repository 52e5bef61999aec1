/*
 * Builds the path of a game's file from its folder, a subfolder and a name, and lets the shelf
 * choose the lookup that completes it. The picture and clip methods go through file, and the
 * playing and loading methods through those two, so a change of shelf or folder reaches them all.
 */
#include "Game/publicClass/GameKit.h"

namespace game {

std::string GameFiles::file(std::string_view name) const {
    const std::string below = fmt::format("{}{}", folder, name);
    switch (shelf) {
        case Shelf::UnitGame:
            return PersonalApi::getSystemPath(below);
        case Shelf::Template:
            return PersonalApi::modelGetSystemPath(below);
        case Shelf::Park:
            return PersonalApi::getParkGamePath(below);
        case Shelf::Words:
            return PersonalApi::pubGetSystemPath(below);
        case Shelf::Pack:
            return below;
    }
    // Each named shelf has returned by now; this covers a value outside the enumeration.
    return below;
}

std::string GameFiles::picture(std::string_view name) const {
    return file(fmt::format("{}{}", pictures, name));
}

std::string GameFiles::clip(std::string_view name) const {
    return file(fmt::format("{}{}", clips, name));
}

audio::EffectId GameFiles::play(std::string_view name, bool loop) const {
    return PersonalApi::myPlayEffect(clip(name), loop);
}

Action GameFiles::playing(std::string_view name) const {
    // The path is built now and kept by the action, since the viewed name may be gone when the
    // step runs.
    return call([file = clip(name)] { PersonalApi::myPlayEffect(file); });
}

void GameFiles::preload(SceneAssets& assets, std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) assets.sound(clip(name));
}

void GameFiles::readAhead(SceneAssets& assets, std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) assets.picture(picture(name));
}

void GameFiles::particles(SceneAssets& assets, std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) assets.particles(picture(name));
}

void GameFiles::sheet(SceneAssets& assets, std::string_view name) const {
    assets.sheet(picture(name));
}

Vec2 stretched(Vec2 point) {
    // A point halfway across the main design is passed on as the fraction 0.5.
    return windowSize().at(point.x / kMainDesign.width, point.y / kMainDesign.height);
}

}  // namespace game
