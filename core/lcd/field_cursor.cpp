#include "core/lcd/field_cursor.h"

#include "core/lcd/highlight.h"
#include "core/simulator.h"
#include "core/util/numbers.h"

namespace di1 {
namespace {

// Highest valid cursor: the field before the first undeclared one. With the
// tables full the search stops at their last field.
int32_t LastFieldIndex(const RenderState& r) {
  int32_t i = 0;
  while (i + 1 < rom::kFieldRoom && r.fieldAttributes[rom::kAttributesPerField * (i + 1)] != rom::kUndeclaredField)
    ++i;
  return i;
}

int32_t ClampCursor(int32_t csrnr, int32_t page, int32_t menuScreen, int32_t last) {
  if (csrnr < 0) csrnr = 0;
  // On the first main-menu screen field 0 cannot be selected.
  if (page == -1 && menuScreen == 0 && csrnr < 1) csrnr = 1;
  if (csrnr > last) csrnr = last;
  return csrnr;
}

}  // namespace

std::string StatusText(const Simulator& sim) {
  const FieldCursorState& c = sim.cursor;
  std::string text;
  text += "txtnrw = " + NumText(sim.logic.txtnr) + "\n";
  text += "csrnr = " + NumText(sim.logic.csrnr) + "\n";
  text += ReverseLabel(sim.mem, c.editIndex) + "\n";
  text += "Min " + NumText(c.editLow) + "\n";
  text += "Max " + NumText(c.editHigh);
  return text;
}

void UpdateFieldCursor(Simulator& sim) {
  const RenderState& r = sim.render;
  FieldCursorState& c = sim.cursor;

  c.lastFieldIndex = LastFieldIndex(r);
  sim.logic.csrnr = ClampCursor(sim.logic.csrnr, sim.logic.txtnr, sim.logic.menues0, c.lastFieldIndex);
  const int32_t field = sim.logic.csrnr;

  c.editIndex = r.fieldWords[3 * field];
  c.editLow = r.fieldWords[3 * field + 1];
  c.editHigh = r.fieldWords[3 * field + 2];

  c.statusText = StatusText(sim);

  c.row = r.fieldAttributes[4 * field];
  c.column = r.fieldAttributes[4 * field + 1];
  c.width = r.fieldAttributes[4 * field + 2];
  c.helpNumber = r.fieldAttributes[4 * field + 3];

  MoveHighlight(sim);
}

}  // namespace di1
