// Screen commands (screen, cursor, help, status, png): placeholder.
#include "cli/runner.h"

namespace di1::cli {
void RegisterScreenCommands(CommandTable&) {}
}  // namespace di1::cli
