#pragma once
// The knob as value editor: changes the edit target's word within its limits.

#include <cstdint>

namespace di1 {

struct LogicContext;

// Adds `step` to the selected field's word and stops at the field's limits.
// The caller runs the redraw cycle (the knob's panel input does).
void KnobStep(const LogicContext& ctx, int32_t step);

}  // namespace di1
