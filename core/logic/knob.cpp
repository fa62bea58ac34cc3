#include "core/logic/knob.h"

#include "core/logic/logic_context.h"

namespace di1 {

void KnobStep(const LogicContext& sim, int32_t step) {
  const FieldCursorState& target = sim.cursor;
  const int32_t a = target.editIndex;
  // A target without room for its high byte is not a field the page scripts
  // give; the step is dropped rather than writing outside the image.
  if (a >= 0 && a <= kRamSize - 2) {
    int32_t v = ReadWordAt(sim.mem, a) + step;
    if (v < target.editLow) v = target.editLow;
    if (v > target.editHigh) v = target.editHigh;  // the maximum wins
    WriteWordAt(sim.mem, a, v);
    // The altitude shown follows the offset edited last.
    if (a == LabelIndex(sim, Var::hmsrnpw)) SetWord(sim, Var::hmtypw, 0);
    if (a == LabelIndex(sim, Var::hmgpnpw)) SetWord(sim, Var::hmtypw, 1);
  }
}

}  // namespace di1
