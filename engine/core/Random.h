// Two generators: the 48-bit one that games seed (equal to srand48 and lrand48), and one that seeds itself.
#pragma once

#include <cstdint>

namespace engine::rng {

void seed(int64_t value);
// Seeds with the wall time in whole seconds, so draws within one second repeat.
void seedFromClock();
// Seeds with the wall time in milliseconds, cut to its low 32 bits.
void seedFromClockMilliseconds();
// 0 .. 2^31 - 1.
int draw();
// draw() modulo `count`; 0 if there is nothing to choose from.
int drawBelow(int count);

// The self-seeded generator.
uint32_t fresh();
int freshBelow(int count);

void restart();

}  // namespace engine::rng
