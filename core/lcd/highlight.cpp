/*
 * Draws the selected field's highlight as one cursor-block blit per cell, each combined by
 * exclusive-or, so blitting the same blocks again erases them. MoveHighlight keeps where it last
 * drew in the cursor state (highlightX, highlightY, highlightWidth) and blits those blocks again
 * to remove them before drawing at the new place. Right after a page change it only draws, and it
 * clears pageChanged.
 */
#include "core/lcd/highlight.h"

#include "core/lcd/cell_geometry.h"
#include "core/lcd/display.h"
#include "core/lcd/render_state.h"

namespace di1 {
namespace {

constexpr int kBlockWidth = 10;
constexpr int kBlockHeight = 14;

void BlitBlocks(Display& d, int32_t x, int32_t y, int32_t width) {
  // Blocks wholly outside the display (an undeclared field sits at row and
  // column 255) would change nothing; they are not blitted.
  if (y >= Display::kHeight || y + kBlockHeight <= 0) return;
  for (int32_t j = 0; j < width; ++j) {
    const int32_t bx = x + kBlockWidth * j;
    if (bx >= Display::kWidth) break;
    if (bx + kBlockWidth <= 0) continue;
    XorBlit(d, PictureId::CursorBlock, 0, 0, kBlockWidth, kBlockHeight, bx, y, kBlockWidth, kBlockHeight);
  }
}

}  // namespace

void MoveHighlight(FieldCursorState& cursor, RenderState& render, Display& display) {
  FieldCursorState& c = cursor;
  const RenderState& r = render;
  // One pixel left of and above the glyph cell, so the block covers it; column 2 at origin 0 gives
  // 20 - 1 = 19.
  const int32_t x = CellLeftX(r.displayOriginX, c.column) - 1;
  const int32_t y = CellTopY(r.displayOriginY, r.rowLayout, c.row) - 1;

  if (render.pageChanged) {
    render.pageChanged = false;
  } else {
    if (x == c.highlightX && y == c.highlightY && c.width == c.highlightWidth) return;
    BlitBlocks(display, c.highlightX, c.highlightY, c.highlightWidth);
  }
  c.highlightX = x;
  c.highlightY = y;
  c.highlightWidth = c.width;
  BlitBlocks(display, x, y, c.width);
}

}  // namespace di1
