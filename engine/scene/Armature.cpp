/*
 * Plays keyframed movements on a tree of bones and draws the outcome. Both play() overloads end in
 * start(), which rewinds; update() then moves frame_ on, counted in the movement's own frames, and
 * paint() samples the tracks at that frame. movement_ points either into data_, which this figure
 * shares and so keeps alive after the cache drops it, or to standIn_, so it is not null.
 */
#include "engine/scene/Armature.h"

#include "engine/actions/Easing.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Key = ArmatureData::Key;

// Exports number their curves in threes (in, out, in-out): sine, then the powers 2 to 5.
float easedShare(int curve, float t) {
    if (curve < 1 || curve > 15) return t;
    // Curve 6 gives family 1 and direction 2, a square in-out: t = 0.25 yields 0.5² / 2 = 0.125,
    // and t = 0.75 the mirrored 0.875. Numbers outside 1 to 15 stay linear.
    const int family = (curve - 1) / 3, direction = (curve - 1) % 3;
    const auto in = [&](float x) { return family == 0 ? ease::sineIn(x) : std::pow(x, family + 1.0f); };
    if (direction == 2) return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    return direction == 0 ? in(t) : 1 - in(1 - t);
}

// Takes the last key at or before the frame and blends it towards the next one. Of several keys on
// one frame the last counts, so the two frames divided by below always differ. Display and z are
// not blended; they jump when the next key is reached.
Key keyAt(const std::vector<Key>& track, float frame) {
    if (track.empty()) return {.display = -1};
    const auto next = std::ranges::upper_bound(track, frame, {}, &Key::frame);
    // Before its first key a bone is hidden but already has that key's pose, because its children
    // hang from it.
    if (next == track.begin()) return {.pose = next->pose, .display = -1};
    Key key = *(next - 1);
    if (next == track.end() || !key.tweens) return key;
    const float share = easedShare(key.easing, (frame - key.frame) / (next->frame - key.frame));
    key.pose = {lerp(key.pose.position, next->pose.position, share),
                lerp(key.pose.scale, next->pose.scale, share), lerp(key.pose.skew, next->pose.skew, share)};
    key.colour = lerp(key.colour, next->colour, share);
    return key;
}

}  // namespace

Armature::Armature(const std::string& name) : name_(name), data_(armatureCache().get(name)) {
    if (!data_) data_ = std::make_shared<ArmatureData>();
}

void Armature::play(const std::string& movement) {
    const auto found = std::ranges::find(data_->movements, movement, &ArmatureData::Movement::name);
    if (found != data_->movements.end()) return start(*found);
    reportMissing(name_ + ":" + movement);
    standIn_.name = movement;
    start(standIn_);
}

void Armature::play(int index) {
    if (index < 0 || index >= int(data_->movements.size())) return play(std::to_string(index));
    start(data_->movements[index]);
}

void Armature::start(const ArmatureData::Movement& movement) {
    movement_ = &movement;
    frame_ = 0;
    setUpdating(true);
}

void Armature::update(float seconds) {
    frame_ += double(seconds) * movement_->framesPerSecond;
    // The tolerance keeps rounding in the sum from costing one more step at the end.
    if (frame_ < movement_->frames - 0.01) return;
    if (movement_->loops) {
        // The overshoot carries over: 62.5 of 60 frames goes on at 2.5. The inner maximum covers
        // an end reached within the tolerance, the outer one a movement of no length, which would
        // divide by zero.
        frame_ = std::fmod(std::max(0.0, frame_ - movement_->frames), std::max(1.0f, movement_->frames));
    } else {
        // The end state is settled before the listener is called, so a play() from inside it is
        // not undone.
        frame_ = movement_->frames;
        setUpdating(false);
    }
    // Copies, because the listener may replace itself or the movement.
    if (const Listener listener = listener_)
        listener(movement_->loops ? Event::Looped : Event::Completed, std::string(movement()));
}

void Armature::paint(DrawList& list, const Transform& world, Colour colour) {
    if (colour.alpha == 0) return;
    const bool atRest = movement_ == &standIn_;
    boneTransforms_.clear();
    posed_.clear();
    for (const ArmatureData::Bone& bone : data_->bones) {
        const int index = int(posed_.size());
        const Key key = atRest ? Key{} : keyAt(movement_->tracks[index], frame_);
        // Scales add up around 1: a rest of 1.2 and a key of 0.5 give 0.7.
        const BonePose pose{bone.rest.position + key.pose.position,
                            bone.rest.scale + key.pose.scale - Vec2{1, 1}, bone.rest.skew + key.pose.skew};
        boneTransforms_.push_back((bone.parent < 0 ? world : boneTransforms_[bone.parent]) *
                                  pose.transform());
        posed_.push_back({index, bone.z + key.z, key.display, key.colour});
    }
    // The bone's index breaks ties, since this sort is not stable and equal depths could otherwise
    // swap.
    std::ranges::sort(posed_, {}, [](const Posed& posed) { return std::pair(posed.z, posed.bone); });
    for (const Posed& posed : posed_) {
        const auto& displays = data_->bones[posed.bone].displays;
        if (posed.display < 0 || posed.display >= int(displays.size()) || !displays[posed.display].frame)
            continue;
        const auto& [frame, toBone] = displays[posed.display];
        addFrame(list, *frame, boneTransforms_[posed.bone] * toBone, (posed.colour * colour).premultiplied());
    }
}

}  // namespace engine
