/*
 * Drives a game's chain of steps by a counted lock: arming sets an id and restarts the count, a
 * fixed-rate tick advances it, and the id's table entry decides when to release and what runs
 * next. Without driveLock on a running layer, an armed lock is not counted. Beside it are figures
 * that switch animations by id, and a teaching hand whose hand and lines must be added before
 * addTeach.
 */
#include "Game/publicClass/StepGameKit.h"

#include "Game/publicClass/GameKit.h"

namespace game::StepGameKit {
namespace {

constexpr int kActTag = 111;
constexpr int kLineSegments = 100;
constexpr float kDashRadius = 2.5f;

GameFiles filesOf(const Dialect& dialect) {
    return {.folder = dialect.folder};
}

}  // namespace

void startTicking(Node& node, const std::string& key, double period, std::function<void()> tick) {
    // Time not yet used up is carried over in `owed`: with a period of 0.01, a frame of 0.025 s
    // ticks twice and leaves 0.005. The timer is looked up before each tick, so a tick that stops
    // it also ends the catching up.
    node.startTimer(key, 0, [&node, key, period, tick, owed = std::make_shared<double>()](float seconds) {
        for (*owed += seconds; *owed + kTimeTolerance >= period && node.hasTimer(key); *owed -= period)
            tick();
    });
}

std::string App::clipPath(const std::string& file) const {
    return filesOf(dialect_).clip(file);
}

void App::playSound(const std::string& file, int id) {
    if (sound_busy && dialect_.refusesWhileBusy) return;
    filesOf(dialect_).play(file);
    arm(id);
    log(dialect_.soundLog, file, id);
}

void App::playSound_no(const std::string& file, int id) {
    if (sound_busy) return;
    arm(id);
    log(dialect_.silentLog, file, id);
}

void App::playAudio(const std::string& file) {
    last_effect_id = filesOf(dialect_).play(file);
    log(dialect_.audioLog, file, 0);
}

void App::arm(int id) {
    sound_id = id;
    sound_ticks = 0;
    sound_busy = true;
}

void App::clearLock() {
    sound_busy = false;
    sound_ticks = 0;
}

void App::driveLock(Node& layer, std::vector<LockStep> table, std::function<void()> whileArmed) {
    startTicking(layer, "updateSound", kTickSeconds, [this, table = std::move(table), whileArmed] {
        if (!sound_busy) return;
        if (whileArmed) whileArmed();
        ++sound_ticks;
        const auto entry = std::ranges::find(table, sound_id, &LockStep::id);
        // A threshold of 100 releases on tick 101, about 1.01 s after arming.
        if (entry == table.end() || sound_ticks <= entry->threshold) return;
        // Must come before the step, which may arm the next lock; clearing afterwards would undo
        // that.
        clearLock();
        if (entry->step) entry->step();
    });
}

void App::log(const char* format, const std::string& file, int id) const {
    if (!*format) return;
    debugLog(fmt::runtime(format), fmt::arg("file", file), fmt::arg("path", clipPath(file)),
             fmt::arg("id", id));
}

void BSP::setPressed(bool pressed) {
    selected = pressed;
    setTint(pressed ? kPressedTint : kWhite);
}

Action loadAct(const std::string& prefix, int count, float delay) {
    Frames frames;
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("{}{}.png", prefix, i);
        frames.push_back(frameCache().contains(name) ? frameCache().get(name) : Frame::fromFile(name));
    }
    return animate(std::move(frames), delay);
}

Role::Role(const std::string& frame, std::vector<Act> acts, OnRepeat onRepeat)
    : Sprite(frameCache().get(frame)), acts_(std::move(acts)), onRepeat_(onRepeat) {}

void Role::setAction(int id) {
    const auto act = std::ranges::find(acts_, id, &Act::id);
    const bool changes = id != action_ && act != acts_.end();
    // Both animations would run under the same tag, so the old one stops first. An unknown id
    // leaves action_ unchanged.
    if (changes || onRepeat_ == OnRepeat::Freezes) stopAction(kActTag);
    if (!changes) return;

    action_ = id;
    const Action once = loadAct(act->prefix, act->frames, act->delay);
    run(act->runs ? sequence(repeat(act->runs, once), call([this] { setAction(0); })) : forever(once),
        kActTag);
}

Ref<DrawNode> drawDottedLineBezier(Vec2 from, Vec2 control, Vec2 to, int segments) {
    const auto point = [&](int i) {
        const float t = float(i) / segments;
        return lerp(lerp(from, control, t), lerp(control, to, t), t);
    };
    const auto line = make<DrawNode>();
    // Draws every other piece: 100 segments give 50 dashes, the last from point 98 to point 99.
    for (int i = 1; i < segments; i += 2) line->addSegment(point(i - 1), point(i), kDashRadius, kWhite);
    return line;
}

Vec2 TeachHand::getBezierControlPos(Vec2 from, Vec2 to) const {
    // From (500, 300) to (200, 100) with a bulge of 0.5, x is 200 + 150 = 350 and y stays 300.
    return {to.x + std::abs(from.x - to.x) * bulge_, from.y};
}

void TeachHand::addHand(Node& layer, Vec2 position) {
    hand = layer.add(Sprite::fromFile("res/PublicImage/pub_hand.png"),
                     {.at = position, .z = 10001, .anchor = {0, 0.5f}, .hidden = true});
}

void TeachHand::addLine(Node& layer, Vec2 from, Vec2 to) {
    teach_lines.push_back(
        layer.add(drawDottedLineBezier(from, getBezierControlPos(from, to), to, kLineSegments),
                  {.z = 10000, .hidden = true}));
}

void TeachHand::addTeach(Vec2 from, Vec2 to, int line) {
    // A line number that was never added throws here, before the hand is disturbed.
    teach_lines.at(line)->run(sequence(show(), wait(seconds_), hide()));
    // Two glides at once would add up and carry the hand off its curve.
    hand->stopActions();
    hand->setPosition(from);
    hand->run(sequence(show(), bezierTo(seconds_, from, getBezierControlPos(from, to), to), hide()));
}

}  // namespace game::StepGameKit
