#include "core/shell/initial_settings.h"

#include "core/simulator.h"

// Placeholder until the initial settings land.
namespace di1 {
void WriteInitialSettings(Simulator&) {}
}  // namespace di1
