// For what a game does once in a process: the test's body runs in a new run of the test program, where
// everything process-wide is as it is at start-up, whatever ran before.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace test {

// The test fails, with what the body's checks said, if the body fails.
inline void inFreshProcess(const std::function<void()>& body) {
    // The other style forks, and the new process would have this one's state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto runAndTell = [&] {
        // The new run shows the test no more than its standard error.
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter collecting(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            body();
        }
        bool failed = false;
        for (int i = 0; i < results.size(); ++i) {
            const testing::TestPartResult& result = results.GetTestPartResult(i);
            if (!result.failed()) continue;
            failed = true;
            std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?",
                         result.line_number(), result.message());
        }
        std::exit(failed ? 1 : 0);
    };
    EXPECT_EXIT(runAndTell(), testing::ExitedWithCode(0), "");
}

}  // namespace test
