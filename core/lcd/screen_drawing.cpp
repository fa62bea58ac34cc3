#include "core/lcd/screen_drawing.h"

#include <cstring>

#include "core/lcd/cell_geometry.h"
#include "core/lcd/display.h"
#include "core/lcd/render_state.h"

namespace di1 {
namespace {

void BlitGlyph(Display& d, int glyph, int32_t x, int32_t y) {
  // The blank glyph of the space leaves the display as it is.
  if (glyph == 0) return;
  XorGlyph(d, glyph, x, y);
}

// Eight cells as one word, to pass over unchanged stretches quickly.
uint64_t EightCells(const uint8_t* cells) {
  uint64_t word;
  std::memcpy(&word, cells, sizeof word);
  return word;
}

}  // namespace

void DrawChangedCells(RenderState& render, Display& display) {
  RenderState& r = render;
  static_assert(kScreenCells % 8 == 0);
  for (int i = 0; i < kScreenCells; ++i) {
    if (i % 8 == 0 && EightCells(&r.screen[i]) == EightCells(&r.drawn[i])) {
      i += 7;
      continue;
    }
    const uint8_t now = r.screen[i];
    const uint8_t before = r.drawn[i];
    if (now == before) continue;
    const int32_t x = CellLeftX(r.displayOriginX, i % kScreenColumns);
    const int32_t y = CellTopY(r.displayOriginY, r.rowLayout, i / kScreenColumns);
    BlitGlyph(display, GlyphIndex(before), x, y);
    BlitGlyph(display, GlyphIndex(now), x, y);
    r.drawn[i] = now;
    ++r.cellsDrawn;
  }
}

}  // namespace di1
