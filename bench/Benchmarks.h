#pragma once

#include <benchmark/benchmark.h>

namespace bench {

void registerSprites();
void registerScreens();

}  // namespace bench
