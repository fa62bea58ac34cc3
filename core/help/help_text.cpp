#include "core/help/help_text.h"

#include "core/simulator.h"

// Placeholder until the help text builder lands.
namespace di1 {
void BuildHelpText(Simulator& sim) { sim.help.text.clear(); }
}  // namespace di1
