// The one source of time and chance. Replace it, and a run repeats exactly.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

constexpr double kFrameSeconds = 1.0 / 60;
// Durations are floats and frames are sixtieths, so times that are meant to be equal differ by this much.
constexpr double kTimeTolerance = 1e-4;

class Clock {
public:
    virtual ~Clock() = default;

    virtual double steadySeconds() const = 0;
    virtual int64_t wallSeconds() const = 0;
    virtual int64_t processorMicroseconds() const = 0;
    virtual uint32_t entropy() const = 0;
    // Background work is waited for, not polled, when time is not real.
    virtual bool isReal() const = 0;
};

class SystemClock : public Clock {
public:
    double steadySeconds() const override;
    int64_t wallSeconds() const override;
    int64_t processorMicroseconds() const override;
    uint32_t entropy() const override;
    bool isReal() const override { return true; }
};

// Time passes only when it is told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(uint32_t seed) : seed_(seed) {}

    void advance(double seconds) { seconds_ += seconds; }

    double steadySeconds() const override { return seconds_; }
    int64_t wallSeconds() const override {
        return 1'500'000'000 + int64_t(seed_ % 50'000) * 10'007 + int64_t(seconds_);
    }
    int64_t processorMicroseconds() const override { return int64_t(seconds_ * 1e6 * kProcessorLoad); }
    uint32_t entropy() const override { return seed_; }
    bool isReal() const override { return false; }

private:
    static constexpr double kProcessorLoad = 0.1;

    uint32_t seed_;
    double seconds_ = 0;
};

Clock& currentClock();
// Also starts the random generators afresh.
void setClock(std::shared_ptr<Clock> clock);

}  // namespace engine
