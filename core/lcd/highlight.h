#pragma once
// The inverse highlight of the selected field: one 10 x 14 block of the
// cursor picture per cell, drawn by exclusive-or over the field's cells, one
// pixel up and to the left of the glyphs.

namespace di1 {

struct Display;
struct FieldCursorState;
struct RenderState;

// Moves the highlight from where it is to the selected field (the cursor's row,
// column, width). After a page change the display was just cleared, so there
// is nothing to remove. A highlight that stays where it is is left alone
// (removing and drawing it again would change nothing).
void MoveHighlight(FieldCursorState& cursor, RenderState& render, Display& display);

}  // namespace di1
