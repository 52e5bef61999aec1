// A toddler at the screen, and a host that answers early, late and twice.
#pragma once

#include <random>

#include "entry/Screens.h"
#include "support/Device.h"

namespace game {

inline void PrintTo(const Screen& screen, std::ostream* stream) {
    *stream << screen.name;
}

}  // namespace game

namespace test {

class RandomInput {
public:
    // One that stays keeps off the back key and the corner with the back button.
    enum class Manner { Stays, MayLeave };

    RandomInput(Device& device, uint32_t seed, Manner manner)
        : device_(device), chance_(seed), manner_(manner) {}

    // Ends with every finger lifted.
    void run(double seconds, const std::function<bool()>& stopEarly = {});
    double between(double least, double most) { return std::uniform_real_distribution(least, most)(chance_); }

private:
    int below(int count) { return chance_() % count; }
    void act();
    void fumble();
    void strayAnswer();
    Vec2 somewhere();
    // A point of `size`, each of its fractions between `least` and `most`.
    Vec2 pointIn(Size size, double least, double most);

    Device& device_;
    std::mt19937 chance_;
    Manner manner_;
    std::set<int> down_;
};

// The display that a screen is played on for a seed: each in turn of those that it is meant for.
Display displayFor(const Screen& screen, uint32_t seed);

// Opens the screen and takes turns between its player and random input. It must not crash, hang or leak, nor
// report a step twice; and unless the input may leave, the player must still be able to finish.
void stress(const Screen& screen, uint32_t seed, RandomInput::Manner manner);

}  // namespace test
