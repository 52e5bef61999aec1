// The kit of the scripted games. Such a game is a chain of steps: a figure speaks a clip, the clip holds a
// lock for a while, and the lock's release runs the next step.
#pragma once

#include "Prelude.h"

namespace game::StepGameKit {

// Calls `tick` once for every whole `period` that has passed, however long the frames are.
void startTicking(Node& node, const std::string& key, double period, std::function<void()> tick);

// ---- The state that a game's scenes share ----

// What differs from one game's state to another's.
struct Dialect {
    // The game's folder among the unit's; its clips are in "audio/" below it.
    std::string_view folder;
    // A clip that is played while the lock is armed is dropped; otherwise it replaces the pending step.
    bool refusesWhileBusy = false;
    // Log formats, of {file}, {path} and {id}. An empty one logs nothing.
    const char* soundLog = "palySound {path}";
    const char* silentLog = "palySound no {id}";
    const char* audioLog = "";
};

inline constexpr Dialect kStationeryDialect{.folder = "JQ_stationery/"};
inline constexpr Dialect kClothesDialect{.folder = "JQ_clothes/", .audioLog = "playAudio {path}"};
inline constexpr Dialect kWesternFoodDialect{.folder = "JQ_westernfood/",
                                             .refusesWhileBusy = true,
                                             .soundLog = "palySound {file} {id}",
                                             .silentLog = "palySound_no {file} {id}"};

// The lock with this id is released, and its step run, on the first tick beyond the threshold. An id that
// has no entry holds the lock until another replaces it.
struct LockStep {
    int id;
    int threshold;
    std::function<void()> step = {};
};

// A game derives its own, adds its progress, and keeps one for the whole process: `processWide<MyApp>()`.
class App {
public:
    static constexpr double kTickSeconds = 0.01;

    explicit App(const Dialect& dialect) : dialect_(dialect) {}

    std::string clipPath(const std::string& file) const;
    // Plays a clip and arms the lock.
    void playSound(const std::string& file, int id);
    // Arms the lock in silence, unless it is armed.
    void playSound_no(const std::string& file, int id);
    // Plays a clip and leaves the lock alone.
    void playAudio(const std::string& file);

    void arm(int id);
    void clearLock();
    // Counts the lock down under the layer's timer "updateSound". `whileArmed` runs on each tick it counts.
    void driveLock(Node& layer, std::vector<LockStep> table, std::function<void()> whileArmed = {});
    bool acceptsTouch() const { return can_touch && !sound_busy; }

    audio::EffectId last_effect_id = 0;  // of the last playAudio
    int sound_ticks = 0;
    bool sound_busy = false;
    int sound_id = 0;
    bool can_touch = false;

private:
    void log(const char* format, const std::string& file, int id) const;

    Dialect dialect_;
};

// ---- Sprites ----

inline constexpr Colour kPressedTint{150, 150, 150};

// A thing to press or drag.
class BSP : public Sprite {
public:
    using Sprite::Sprite;
    static Ref<BSP> createNode(const std::string& frame) { return make<BSP>(frameCache().get(frame)); }

    // Selects it and greys it, or undoes both.
    void setPressed(bool pressed);

    bool selected = false;
    Vec2 home;
    int item_id = 0;
    bool placed = false;
};

// Shows "<prefix>0.png" and on, once. A frame that no sheet has is read from the file of that name.
Action loadAct(const std::string& prefix, int count, float delay);

// An animated figure with a table of what it can do.
class Role : public Sprite {
public:
    struct Act {
        int id;
        std::string prefix;
        int frames;
        float delay;
        int runs = 0;  // 0 is for ever; after any other number it goes over to act 0
    };
    // What becomes of the animation when setAction is given the running id, or one that the table lacks.
    enum class OnRepeat { PlaysOn, Freezes };

    Role(const std::string& frame, std::vector<Act> acts, OnRepeat onRepeat = OnRepeat::PlaysOn);

    void setAction(int id);
    int action() const { return action_; }

private:
    std::vector<Act> acts_;
    OnRepeat onRepeat_;
    int action_ = -1;
};

// ---- Showing the way ----

// A quadratic curve in white dashes.
Ref<DrawNode> drawDottedLineBezier(Vec2 from, Vec2 control, Vec2 to, int segments);

// A hand that glides along dotted curves. Hand and curves are hidden between its runs.
class TeachHand {
public:
    // A curve's control point is level with its start, and to the right of its end by `bulge` times the
    // distance across.
    TeachHand(float bulge, float seconds) : bulge_(bulge), seconds_(seconds) {}

    Vec2 getBezierControlPos(Vec2 from, Vec2 to) const;
    void addHand(Node& layer, Vec2 position = {});
    // Lines are numbered from 0 in the order they are added.
    void addLine(Node& layer, Vec2 from, Vec2 to);
    void addTeach(Vec2 from, Vec2 to, int line = 0);

    Ref<Sprite> hand;
    std::vector<Ref<DrawNode>> teach_lines;

private:
    float bulge_;
    float seconds_;
};

}  // namespace game::StepGameKit
