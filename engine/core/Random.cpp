/*
 * Keeps both generators in one process-wide object: a 48-bit linear congruential one, set by
 * seed() and stepped by draw(), and a Mersenne Twister seeded from the current clock's entropy.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"

namespace engine::rng {
namespace {

struct Generators {
    uint64_t state48 = 0;
    std::mt19937 selfSeeded{currentClock().entropy()};
};

}  // namespace

void seed(int64_t value) {
    // Only the low 32 bits of the value count; they become the upper 32 of the state.
    processWide<Generators>().state48 = uint64_t(uint32_t(value)) << 16 | 0x330e;
}

void seedFromClock() {
    seed(currentClock().wallSeconds());
}

void seedFromClockMilliseconds() {
    const Clock& clock = currentClock();
    const double fraction = clock.steadySeconds() - std::floor(clock.steadySeconds());
    seed(int64_t(uint32_t(uint64_t(clock.wallSeconds()) * 1000 + uint64_t(fraction * 1000))));
}

int draw() {
    uint64_t& state = processWide<Generators>().state48;
    // The product may overflow 64 bits harmlessly, as only the low 48 are kept. Dropping 17 of
    // those leaves 31, so the result is never negative.
    state = (state * 0x5deece66d + 0xb) & 0xffff'ffff'ffff;
    return int(state >> 17);
}

int drawBelow(int count) {
    return count > 0 ? draw() % count : 0;
}

uint32_t fresh() {
    return processWide<Generators>().selfSeeded();
}

int freshBelow(int count) {
    return count > 0 ? fresh() % count : 0;
}

void restart() {
    // Building a new object draws entropy again and puts the seeded state back to 0.
    processWide<Generators>() = {};
}

}  // namespace engine::rng
