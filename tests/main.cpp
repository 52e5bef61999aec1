// Runs the tests; or, with --soak, random input on every screen for as long as is asked.
#include <chrono>

#include "entry/Entries.h"
#include "support/RandomInput.h"

namespace test {
namespace {

// An empty screen name means every screen.
struct SoakOptions {
    double minutes = 5;
    uint32_t seed = std::random_device{}() % 1'000'000;
    std::string screen;
};

class Soak : public Test {
public:
    explicit Soak(SoakOptions options) : options_(std::move(options)) {}

    // At least one pass. Each line is printed first, so the last one tells how to repeat a crash.
    void TestBody() override {
        // With 0 minutes this time has already passed at the first check, but the check comes
        // after the pass, so one pass still runs.
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(60 * options_.minutes);
        uint32_t seed = options_.seed;
        do {
            for (const Screen& screen : screens()) {
                if (!options_.screen.empty() && screen.name != options_.screen) continue;
                fmt::print("./run soak --screen {} --seed {} --minutes 0\n", screen.name, seed);
                // Output to a pipe or a file is buffered, and a crash would lose the line just
                // printed.
                std::fflush(stdout);
                for (auto manner : {RandomInput::Manner::MayLeave, RandomInput::Manner::Stays})
                    stress(screen, seed, manner);
                // Stops at the first screen that fails, so that its line stays the last one
                // printed.
                if (HasFailure()) return;
            }
            // A pass uses one seed for all its screens, say 7, and the next pass uses 8.
            ++seed;
        } while (std::chrono::steady_clock::now() < end);
    }

private:
    SoakOptions options_;
};

// Takes names and values in pairs. An odd count, an unknown name or an unfit value gives nothing,
// which main answers with the usage; of a repeated option the last value holds.
std::optional<SoakOptions> parseSoakOptions(std::span<char*> words) {
    SoakOptions options;
    if (words.size() % 2) return {};
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string name = words[i], value = words[i + 1];
        // Digits and dots only, so "-5" and "1e3" are refused.
        const bool isNumber = !value.empty() && value.find_first_not_of("0123456789.") == std::string::npos;
        if (name == "--minutes" && isNumber) {
            options.minutes = leadingNumber(value);
        } else if (name == "--seed" && isNumber) {
            options.seed = leadingNumber(value);
        } else if (name == "--screen" && findScreen(value)) {
            options.screen = value;
        } else {
            return {};
        }
    }
    return options;
}

}  // namespace
}  // namespace test

int main(int argc, char** argv) {
    game::entry::load();
    testing::InitGoogleMock(&argc, argv);
    // InitGoogleMock has already taken its own flags out of argv and lowered argc, so --soak comes
    // first even if such a flag stood before it.
    if (argc > 1 && argv[1] == std::string_view("--soak")) {
        const auto options = test::parseSoakOptions({argv + 2, argv + argc});
        if (!options) {
            fmt::print(stderr, "usage: ./run soak [--minutes N] [--seed N] [--screen NAME]\n");
            return 2;
        }
        testing::RegisterTest("Soak", "EveryScreen", nullptr, nullptr, __FILE__, __LINE__,
                              [=] { return new test::Soak(*options); });
        // Replaces any filter given on the command line; without it the ordinary tests would run
        // too.
        GTEST_FLAG_SET(filter, "Soak.*");
    }
    return RUN_ALL_TESTS();
}
