#include "core/lcd/screen_drawing.h"

#include "core/lcd/cell_geometry.h"
#include "core/lcd/display.h"
#include "core/lcd/render_state.h"

namespace di1 {
namespace {

constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 12;

void BlitGlyph(Display& d, int glyph, int32_t x, int32_t y) {
  // The blank glyph of the space leaves the display as it is.
  if (glyph == 0) return;
  const int sx = 10 * (glyph / 8) + 1;
  const int sy = 13 * (glyph % 8) + 1;
  XorBlit(d, PictureId::GlyphSheet, sx, sy, kGlyphWidth, kGlyphHeight, x, y, kGlyphWidth, kGlyphHeight);
}

}  // namespace

void DrawChangedCells(RenderState& render, Display& display) {
  RenderState& r = render;
  for (int i = 0; i < kScreenCells; ++i) {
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
