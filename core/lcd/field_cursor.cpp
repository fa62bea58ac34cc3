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
  while (i + 1 < rom::kFieldRoom &&
         r.fieldAttributes[rom::kAttributesPerField * (i + 1)] != rom::kUndeclaredField)
    ++i;
  return i;
}

}  // namespace

std::string StatusText(const Simulator& sim) {
  const FieldCursorState& c = sim.cursor;
  std::string text;
  const PageOwner& logic = sim.render.pageOwner;
  text += "txtnrw = " + NumText(logic.page(sim)) + "\n";
  text += "csrnr = " + NumText(logic.cursor(sim)) + "\n";
  text += ReverseLabel(sim.mem, c.editIndex) + "\n";
  text += "Min " + NumText(c.editLow) + "\n";
  text += "Max " + NumText(c.editHigh);
  return text;
}

void UpdateFieldCursor(Simulator& sim) {
  const RenderState& r = sim.render;
  FieldCursorState& c = sim.cursor;

  c.lastFieldIndex = LastFieldIndex(r);
  if (r.pageOwner.fieldsDeclared) r.pageOwner.fieldsDeclared(sim, c.lastFieldIndex);
  const int32_t field = r.pageOwner.cursor(sim);

  c.editIndex = r.fieldWords[3 * field];
  c.editLow = r.fieldWords[3 * field + 1];
  c.editHigh = r.fieldWords[3 * field + 2];

  // The text is made afresh only when something it shows changed: most
  // events leave page, cursor and edit target as they were.
  const StatusTextKey status{sim.logic.txtnr, sim.logic.csrnr, c.editIndex,
                             c.editLow,       c.editHigh,      sim.mem.loadGeneration};
  if (!(sim.reuseUnchangedRuns && c.statusMade && c.statusMadeFrom == status)) {
    c.statusText = StatusText(sim);
    c.statusMadeFrom = status;
    c.statusMade = true;
  }

  c.row = r.fieldAttributes[4 * field];
  c.column = r.fieldAttributes[4 * field + 1];
  c.width = r.fieldAttributes[4 * field + 2];
  c.helpNumber = r.fieldAttributes[4 * field + 3];

  MoveHighlight(sim);
}

}  // namespace di1
