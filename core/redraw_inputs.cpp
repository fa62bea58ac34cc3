/*
 * Snapshots everything a half of the redraw cycle reads, and later tells whether the simulator
 * still matches that snapshot, so Redraw can skip the second half. The RAM and the route table are
 * compared by their change counters, not their contents, and the display by its blit and clear
 * counts. A field added to RedrawInputs must be both taken and compared. Otherwise a change to it
 * goes unseen, and the second half may be skipped when it should run.
 */
#include "core/redraw_inputs.h"

namespace di1 {
namespace {

// The timers are compared field by field. A differing generation alone counts as a change, even
// when the enabled flag and the interval match.
bool SameTimers(const Timers& a, const Timers& b) {
  for (size_t i = 0; i < a.perTimer.size(); ++i) {
    const TimerSlot &x = a.perTimer[i], &y = b.perTimer[i];
    if (x.enabled != y.enabled || x.intervalMs != y.intervalMs || x.generation != y.generation) return false;
  }
  return a.delayedAction == b.delayedAction && a.windMeasurement == b.windMeasurement;
}

}  // namespace

// The blit and clear counters are taken too, so any drawing during the first half makes the
// comparison fail.
void TakeRedrawInputs(const Simulator& sim, RedrawInputs& into) {
  into.ramChanges = sim.mem.ramChanges;
  into.logic = sim.logic;
  into.routeChanges = sim.routes.entryChanges;
  into.legDist = sim.routes.legDist;
  into.legBearing = sim.routes.legBearing;
  into.timers = sim.timers;
  const RenderState& r = sim.render;
  into.screen = r.screen;
  into.drawn = r.drawn;
  into.variables = r.variables;
  into.fieldAttributes = r.fieldAttributes;
  into.fieldWords = r.fieldWords;
  into.previousPage = r.previousPage;
  into.pageChanged = r.pageChanged;
  into.rowLayout = r.rowLayout;
  into.bankBase = r.bankBase;
  const FieldCursorState& c = sim.cursor;
  into.lastFieldIndex = c.lastFieldIndex;
  into.editIndex = c.editIndex;
  into.editLow = c.editLow;
  into.editHigh = c.editHigh;
  into.row = c.row;
  into.column = c.column;
  into.width = c.width;
  into.helpNumber = c.helpNumber;
  into.highlightX = c.highlightX;
  into.highlightY = c.highlightY;
  into.highlightWidth = c.highlightWidth;
  into.helpVisible = sim.help.visible;
  into.blits = sim.display.blitCount;
  into.clears = sim.display.clearCount;
}

bool SameRedrawInputs(const Simulator& sim, const RedrawInputs& t) {
  const RenderState& r = sim.render;
  const FieldCursorState& c = sim.cursor;
  // `&&` stops at the first difference. The cheap scalar tests come first, and the large arrays
  // (screen, drawn cells, field tables, variables) are compared only when everything before them
  // matched.
  return t.ramChanges == sim.mem.ramChanges && t.blits == sim.display.blitCount &&
         t.clears == sim.display.clearCount && t.logic == sim.logic && t.previousPage == r.previousPage &&
         t.pageChanged == r.pageChanged && t.rowLayout == r.rowLayout && t.bankBase == r.bankBase &&
         t.lastFieldIndex == c.lastFieldIndex && t.editIndex == c.editIndex && t.editLow == c.editLow &&
         t.editHigh == c.editHigh && t.row == c.row && t.column == c.column && t.width == c.width &&
         t.helpNumber == c.helpNumber && t.highlightX == c.highlightX && t.highlightY == c.highlightY &&
         t.highlightWidth == c.highlightWidth && t.helpVisible == sim.help.visible &&
         t.legDist == sim.routes.legDist && t.legBearing == sim.routes.legBearing &&
         SameTimers(t.timers, sim.timers) && t.screen == r.screen && t.drawn == r.drawn &&
         t.fieldAttributes == r.fieldAttributes && t.fieldWords == r.fieldWords &&
         t.variables == r.variables && t.routeChanges == sim.routes.entryChanges;
}

}  // namespace di1
