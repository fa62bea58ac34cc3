#include "core/lcd/renderer.h"

#include "core/simulator.h"

// Placeholder until the page-script renderer lands.
namespace di1 {
void Render(Simulator& sim) { sim.logic.txtnr = GetWord(sim, "txtnrw"); }
}  // namespace di1
