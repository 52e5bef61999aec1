#pragma once

#include <benchmark/benchmark.h>

#include <ostream>

namespace bench {

void registerSprites();
void registerScreens();
// After the table: a second pass over the screens that ran, the figures of both, and whether they meet
// their goals, whose times are multiplied by the machine's slowness.
bool checkScreens(std::ostream& out, double slowness);

}  // namespace bench
