#pragma once
// state, route, wp: print the instrument logic's own state.

#include "cli/runner.h"

namespace di1::cli {

void RegisterStateCommands(CommandTable& table);

}  // namespace di1::cli
