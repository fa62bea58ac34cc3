// Panel commands (key, knob, wait, state, ...): placeholder.
#include "cli/runner.h"

namespace di1::cli {
void RegisterPanelCommands(CommandTable&) {}
}  // namespace di1::cli
