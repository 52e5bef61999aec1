// A course unit played as a child plays it, from the host's start of its first step to the host's being asked
// to leave: each step by the player of the screen that the loading screen opens for it. The host plays the
// song and starts the step after it; the test host's recorder speaks for the child.
#pragma once

#include "support/Device.h"

namespace test {

// The steps of a unit, in their order, the song among them where the unit has one.
std::vector<StepKind> stepsOf(int level, int unit);
// The row of the table of screens that the loading screen opens for a step.
std::string screenFor(int level, int unit, StepKind kind);

// Ends the test if a step gets stuck. The song takes `songSeconds`.
void playUnit(Device& device, int level, int unit, double songSeconds);

// The host's calls from the `from`th on that tell it of the course, and its requests to check the recorder,
// to play the song and to leave, as "method arguments".
std::vector<std::string> courseCalls(const FakeHost& host, size_t from = 0);

}  // namespace test
