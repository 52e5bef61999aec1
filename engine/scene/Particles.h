// A particle emitter from a definition file. It starts by itself; a missing file gives one that emits
// nothing.
#pragma once

#include <random>

#include "engine/files/Value.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

class Particles : public Node {
public:
    // What particles that are already out move with: nothing, the emitter's parent, or the emitter.
    enum class Binding { Free, Relative, Grouped };

    explicit Particles(const std::string& file);
    // One that removes itself when its last particle has gone.
    static Ref<Particles> once(const std::string& file);
    // Reads a definition now and its picture on the reading threads, so that an emitter made from it later
    // reads no file. It is kept until it is let go.
    static void prepare(const std::string& file);
    static void letGo(const std::string& file);
    static void letGoOfAll();

    const std::string& file() const { return file_; }

    void setRemovesSelf(bool removes) { removesSelf_ = removes; }
    void setBinding(Binding binding) { binding_ = binding; }
    float life() const { return life_.mean; }
    void setLife(float seconds) { life_.mean = seconds; }
    // Negative is endless.
    void setAdditive(bool additive) { blend_ = additive ? kAdditiveBlend : kNormalBlend; }
    // The particles that are out live on.
    void stop() { emitting_ = false; }
    void restart();

protected:
    void update(float seconds) override;
    void paint(DrawList& list, const Transform& world, Colour colour) override;

private:
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    // A quantity that changes evenly over a particle's life.
    struct Course {
        Spread start, finish;
    };
    enum Quantity { kRed, kGreen, kBlue, kAlpha, kSize, kSpin, kRadius, kQuantities };

    struct Particle {
        Vec2 origin;  // the emitter's, at its birth, in the space of its binding
        Vec2 position, velocity;
        float radialAcceleration, tangentialAcceleration;
        float angle, degreesPerSecond;
        float age, life;
        std::array<float, kQuantities> start, finish;

        float now(Quantity quantity) const {
            return std::lerp(start[quantity], finish[quantity], age / life);
        }
    };

    void read(const Value& definition);
    float sample(Spread spread);
    Transform toBindingSpace() const;
    void emit();
    void move(Particle& particle, float seconds) const;

    std::string file_;
    Ref<Frame> picture_;
    Blend blend_;
    Binding binding_ = Binding::Free;
    bool orbits_ = false;
    size_t capacity_ = 0;
    float perSecond_ = 0;
    float duration_ = 0;
    Vec2 gravity_;
    Spread life_, angle_, speed_, offsetX_, offsetY_, radial_, tangential_, orbitSpeed_;
    std::array<Course, kQuantities> courses_;

    std::minstd_rand chance_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool removesSelf_ = false;
};

}  // namespace engine
