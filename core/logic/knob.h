#pragma once
// The knob as value editor: changes the edit target's word within its limits.

#include <cstdint>

namespace di1 {

struct Simulator;

// Adds `step` to the selected field's word, stops at the field's limits, and
// runs the redraw cycle.
void KnobStep(Simulator& sim, int32_t step);

}  // namespace di1
