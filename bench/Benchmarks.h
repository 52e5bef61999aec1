#pragma once

#include <benchmark/benchmark.h>

#include <ostream>

namespace bench {

void registerSprites();
void registerScreens();
// Whether checkScreens also names, for each screen, the files that its frames read on the engine's thread
// after set-up.
void listLateFiles(bool listing);
// After the table: a second pass over the screens that ran, the figures of both, and whether they meet
// their goals, whose times are multiplied by the machine's slowness.
bool checkScreens(std::ostream& out, double slowness);

}  // namespace bench
