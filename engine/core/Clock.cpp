/*
 * Holds the process's current Clock, a SystemClock until setClock() replaces it, and reads the
 * real times from the system.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Source {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
};

}  // namespace

double SystemClock::steadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::wallSeconds() const {
    return std::time(nullptr);
}

int64_t SystemClock::processorMicroseconds() const {
    return int64_t(std::clock() * (1e6 / CLOCKS_PER_SEC));
}

uint32_t SystemClock::entropy() const {
    return std::random_device{}();
}

Clock& currentClock() {
    return *processWide<Source>().clock;
}

void setClock(std::shared_ptr<Clock> clock) {
    // The clock must not be null, and references from currentClock() may dangle after this. The
    // swap comes first because restart() seeds from the new clock.
    processWide<Source>().clock = std::move(clock);
    rng::restart();
}

}  // namespace engine
