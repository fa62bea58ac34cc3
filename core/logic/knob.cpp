#include "core/logic/knob.h"

#include "core/simulator.h"

// Placeholder until knob editing lands.
namespace di1 {
void KnobStep(Simulator& sim, int32_t) { Redraw(sim); }
}  // namespace di1
