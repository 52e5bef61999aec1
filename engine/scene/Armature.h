// A skeletal figure, by the name it has in an export that armatureCache() has loaded.
#pragma once

#include "engine/scene/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node {
public:
    enum class Event { Completed, Looped };
    // It may start the next movement. A movement that is interrupted reports nothing.
    using Listener = std::function<void(Event, const std::string& movement)>;

    explicit Armature(const std::string& name);

    // A movement that it lacks shows the rest pose and completes after a second, so whatever waits for it
    // goes on.
    void play(const std::string& movement);
    void play(int index);
    void setListener(Listener listener) { listener_ = std::move(listener); }

    const std::string& name() const { return name_; }
    // The one played last.
    const std::string& movement() const { return movement_->name; }

protected:
    void update(float seconds) override;
    void paint(DrawList& list, const Transform& world, Colour colour) override;

private:
    struct Posed {
        int bone;
        int z;
        int display;
        Colour colour;
    };

    void start(const ArmatureData::Movement& movement);

    std::string name_;
    std::shared_ptr<const ArmatureData> data_;
    ArmatureData::Movement standIn_{.frames = 60};
    const ArmatureData::Movement* movement_ = &standIn_;
    double frame_ = 0;
    Listener listener_;
    std::vector<Transform> boneTransforms_;
    std::vector<Posed> posed_;
};

}  // namespace engine
