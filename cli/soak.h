#pragma once
// The soak: a long run of random panel events (keys, knob steps, holds,
// options, language switches, waits, writes of random values to random
// labels) with the invariants of soak_checks.h checked after each one.
// The same seed gives the same run.

#include <cstdint>
#include <ostream>

#include "cli/runner.h"

namespace di1::cli {

// Runs `events` events on a started runner. Prints a summary to `out` and
// returns 0, or prints the seed, the event number, the event and the broken
// rule to `err` and returns 1.
int RunSoak(Runner& runner, uint64_t events, uint64_t seed, std::ostream& out, std::ostream& err);

}  // namespace di1::cli
