// Where a game finds its files, plays its clips and places its design points. Every game goes through it,
// so that a game names only its own folder and the names of its pictures and clips.
// Design points are of the main design; `fitSecond` places those of the second, on the screens that switch
// to it.
#pragma once

#include "common/PersonalApi.h"
#include "common/SceneAssets.h"

namespace game {

// The folders that the games' own folders stand in.
enum class Shelf {
    UnitGame,  // the current unit's situational game
    Template,  // the word, sentence and speaking games
    Park,      // the current park game, as the host downloaded it
    Words,     // the current unit's words
    Pack,      // the pack's own folders, named from its root ("res/...")
};

// A game's folder, and the folders of its pictures and clips below it.
struct GameFiles {
    Shelf shelf = Shelf::UnitGame;
    std::string_view folder;
    std::string_view pictures = "images/";
    std::string_view clips = "audio/";

    // Any file of the game, by its name below the game's folder.
    std::string file(std::string_view name) const;
    std::string picture(std::string_view name) const;
    std::string clip(std::string_view name) const;

    // Behind the sound switch.
    audio::EffectId play(std::string_view clip, bool loop = false) const;
    // A step of a sequence that plays the clip.
    Action playing(std::string_view clip) const;

    void preload(SceneAssets& assets, std::initializer_list<std::string_view> clips) const;
    // Pictures read ahead on the reading threads, for sprites that the screen makes later or beside its
    // sheets.
    void readAhead(SceneAssets& assets, std::initializer_list<std::string_view> names) const;
    // Particle effects among the pictures, read ahead for the moments that show them.
    void particles(SceneAssets& assets, std::initializer_list<std::string_view> names) const;
    // A sprite sheet among the pictures, unloaded with the screen.
    void sheet(SceneAssets& assets, std::string_view name) const;
};

// Names that differ by a number: with `kFace{"face{}.png"}`, kFace(3) is "face3.png" and kFace("*") the
// pattern of them all.
struct Numbered {
    const char* pattern;

    template <class... Parts>
    std::string operator()(const Parts&... parts) const {
        return fmt::format(fmt::runtime(pattern), parts...);
    }
};

// The current unit's words: their pictures and clips.
inline constexpr GameFiles kUnitWords{.shelf = Shelf::Words};

// The child-and-parent speaking practice's folder, whose heads, title bar and microphone sound the duels and
// the story book borrow.
inline constexpr GameFiles kPracticeFiles{
    .shelf = Shelf::Pack, .folder = "res/doubleItem/", .pictures = "image/"};

// ---- A point of the main design on the window ----

// Keeps its distance to what the pin names: by default the nearest edge, or the centre.
inline Vec2 fit(Vec2 point, Pin pin = Pin::Auto) {
    return PersonalApi::oldGetFitPosition(point, pin);
}
inline Vec2 fit(float x, float y, Pin pin = Pin::Auto) {
    return fit({x, y}, pin);
}
// Keeps its distance from the centre.
inline Vec2 centred(Vec2 point) {
    return fit(point, Pin::Centre);
}
// Moves with the window's width and height.
Vec2 stretched(Vec2 point);

// ---- A point of the second design on the window ----

inline Vec2 fitSecond(Vec2 point, Pin pin = Pin::Auto) {
    return PersonalApi::getFitPosition(point, pin);
}
inline Vec2 fitSecond(float x, float y, Pin pin = Pin::Auto) {
    return fitSecond({x, y}, pin);
}

}  // namespace game
