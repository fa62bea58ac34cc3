#include "core/lcd/field_cursor.h"

#include "core/lcd/highlight.h"
#include "core/lcd/screen_context.h"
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

std::string StatusText(const ScreenContext& screen) {
  const FieldCursorState& c = screen.cursor;
  std::string text;
  const PageOwner& logic = screen.owner;
  text += "txtnrw = " + NumText(logic.Page()) + "\n";
  text += "csrnr = " + NumText(logic.Cursor()) + "\n";
  text += ReverseLabel(screen.mem, c.editIndex) + "\n";
  text += "Min " + NumText(c.editLow) + "\n";
  text += "Max " + NumText(c.editHigh);
  return text;
}

void UpdateFieldCursor(const ScreenContext& screen) {
  const RenderState& r = screen.render;
  FieldCursorState& c = screen.cursor;

  c.lastFieldIndex = LastFieldIndex(r);
  screen.owner.FieldsDeclared(c.lastFieldIndex);
  const int32_t field = screen.owner.Cursor();

  c.editIndex = r.fieldWords[3 * field];
  c.editLow = r.fieldWords[3 * field + 1];
  c.editHigh = r.fieldWords[3 * field + 2];

  // The text is made afresh only when something it shows changed: most
  // events leave page, cursor and edit target as they were.
  const StatusTextKey status{screen.owner.Page(), screen.owner.Cursor(),    c.editIndex, c.editLow,
                             c.editHigh,          screen.mem.loadGeneration};
  if (!(screen.reuseUnchangedRuns && c.statusMade && c.statusMadeFrom == status)) {
    c.statusText = StatusText(screen);
    c.statusMadeFrom = status;
    c.statusMade = true;
  }

  c.row = r.fieldAttributes[4 * field];
  c.column = r.fieldAttributes[4 * field + 1];
  c.width = r.fieldAttributes[4 * field + 2];
  c.helpNumber = r.fieldAttributes[4 * field + 3];

  MoveHighlight(c, screen.render, screen.display);
}

}  // namespace di1
