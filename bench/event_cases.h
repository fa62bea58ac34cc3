#pragma once
// The events of the event benchmark by name, for counting one case's
// instructions alone under callgrind (bench/callgrind.sh).

#include <string>

namespace di1::bench {

// Starts the program, prepares the case and runs `events` events of it.
// Returns false for an unknown case or missing data files.
bool RunEventCase(const std::string& name, int events);

// The case names, separated by blanks.
std::string EventCaseNames();

}  // namespace di1::bench
