#pragma once
// Drawing the screen buffer onto the display area: a cell whose character
// differs from the one last drawn there loses the old glyph and gains the new
// one, both by exclusive-or blits of the 9 x 12 glyph box. Cells that did not
// change are not touched.

#include <cstdint>

namespace di1 {

struct Display;
struct RenderState;

// Glyph index on the glyph sheet: codes below 32 show the blank glyph 0,
// codes above 127 the left triangle of code 127.
inline int GlyphIndex(uint8_t code) {
  int g = code - 32;
  if (g < 0) g = 0;
  if (g > 95) g = 95;
  return g;
}

void DrawChangedCells(RenderState& render, Display& display);

}  // namespace di1
