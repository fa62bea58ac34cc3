#include "core/logic/knob.h"

#include "core/logic/logic_context.h"

namespace di1 {

void KnobStep(const LogicContext& ctx, int32_t step) {
  const FieldCursorState& target = ctx.cursor;
  const int32_t a = target.editIndex;
  // A target without room for its high byte is not a field the page scripts
  // give; the step is dropped rather than writing outside the image.
  if (a >= 0 && a <= kRamSize - 2) {
    int32_t v = ReadWordAt(ctx.mem, a) + step;
    if (v < target.editLow) v = target.editLow;
    if (v > target.editHigh) v = target.editHigh;  // the maximum wins
    WriteWordAt(ctx.mem, a, v);
    // The altitude shown follows the offset edited last.
    if (a == LabelIndex(ctx, Var::hmsrnpw)) SetWord(ctx, Var::hmtypw, 0);
    if (a == LabelIndex(ctx, Var::hmgpnpw)) SetWord(ctx, Var::hmtypw, 1);
  }
}

}  // namespace di1
