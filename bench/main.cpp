// Google Benchmark's table, and under it the ratios that the engine is held to.
// --benchmark_filter=sprites or =screens/NAME picks rows; --late-files names what frames read after set-up.
#include <fmt/core.h>
#include <malloc.h>

#include <iostream>
#include <map>

#include "Benchmarks.h"

namespace {

struct Goal {
    const char* measured;
    const char* against;
    double ratio;
};
constexpr Goal kGoals[] = {{"sprites/frame/engine", "sprites/frame/SDL2", 1.05},
                           {"sprites/beforeGL/engine", "sprites/beforeGL/bareLoop", 2}};
// The screens' goals hold on a machine whose bare loop takes this long, and scale with it elsewhere.
constexpr const char* kYardstick = "sprites/beforeGL/bareLoop";
constexpr double kYardstickSeconds = 0.289e-3;

class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            double& best = best_.try_emplace(run.run_name.function_name, seconds).first->second;
            best = std::min(best, seconds);
        }
    }
    void Finalize() override {
        for (const auto& [measured, against, ratio] : kGoals) {
            if (!best_.contains(measured) || !best_.contains(against)) continue;
            GetOutputStream() << fmt::format("{} takes {:.2f} x {} (goal: at most {})\n", measured,
                                             best_[measured] / best_[against], against, ratio);
        }
        if (best_.contains(kYardstick)) {
            GetOutputStream() << fmt::format(
                "{} takes {:.3f} ms here, against {:.3f} ms where the screens' "
                "goals hold as they stand\n",
                kYardstick, best_[kYardstick] * 1e3, kYardstickSeconds * 1e3);
        }
    }

    // How much slower this machine is than the one the goals were set on; 1 if that was not measured.
    double slowness() const {
        const auto found = best_.find(kYardstick);
        return found == best_.end() ? 1 : found->second / kYardstickSeconds;
    }

private:
    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    // Every thread in the one arena: glibc's malloc_trim gives back the free top of that arena only, and the
    // thread that reads pictures ahead would otherwise keep tens of MiB that it has freed, more or less as
    // the last picture it read lay, so that the resident figure would wander from one pass to the next.
    mallopt(M_ARENA_MAX, 1);
    const auto listing = std::find(argv + 1, argv + argc, std::string_view("--late-files"));
    bench::listLateFiles(listing != argv + argc);
    if (listing != argv + argc) std::rotate(listing, listing + 1, argv + argc--);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    bench::registerSprites();
    bench::registerScreens();
    Reporter reporter;
    const bool ran = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
    const bool met = bench::checkScreens(std::cout, reporter.slowness());
    std::cout.flush();
    return ran && met ? 0 : 1;
}
