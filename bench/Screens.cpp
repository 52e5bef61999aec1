// Every row of the table of screens, played to its end by its test player. A row's time is its set-up.
#include <ctime>

#include "Benchmarks.h"
#include "entry/Entries.h"
#include "support/Player.h"
#include "support/RandomInput.h"

namespace bench {
namespace {

using namespace test;

constexpr double kSecondsWithoutPlayer = 10;

// This thread's processor time, so that a busy machine adds little.
double secondsFor(const auto& work) {
    timespec start, end;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9;
}

void play(benchmark::State& state, const Screen& screen) {
    std::vector<double> frames;
    size_t drawCalls = 0, textureBytes = 0;
    Device device(displayFor(screen, 0));
    state.SetIterationTime(secondsFor([&] {
        device.open(screen.name);
        director().record();
    }));

    device.aroundFrame = [&](const std::function<void()>& frame) {
        frames.push_back(secondsFor([&] {
            frame();
            drawCalls = std::max(drawCalls, director().record().batches().size());
        }));
        textureBytes = std::max(textureBytes, Texture::census().bytes);
    };
    if (const Player* player = Player::of(screen.name)) player->playToEnd(device);
    if (frames.empty()) device.wait(kSecondsWithoutPlayer);

    std::ranges::sort(frames);
    state.SetLabel(
        fmt::format("set-up; a frame before GL: {:.3f} ms (99 % of {}), {:.1f} ms at worst; "
                    "at most {} draw calls and {:.0f} MiB of textures",
                    frames[frames.size() * 99 / 100] * 1e3, frames.size(), frames.back() * 1e3, drawCalls,
                    textureBytes / double(1 << 20)));
}

void measure(benchmark::State& state, const Screen* screen) {
    try {
        for (auto _ : state) play(state, *screen);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void registerScreens() {
    entry::load();
    for (const Screen& screen : screens()) {
        benchmark::RegisterBenchmark(("screens/" + screen.name).c_str(), measure, &screen)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
