#include "core/lcd/display.h"

// Placeholder until the drawing area lands: keeps the project linking.
namespace di1 {
bool Ink(const Display& d, int x, int y) {
  if (x < 0 || y < 0 || x >= Display::kWidth || y >= Display::kHeight) return false;
  return (d.bits[y * Display::kStride + x / 8] >> (7 - x % 8)) & 1;
}
void ClearDisplay(Display& d) { d.bits.fill(0); d.changed = {0, 0, Display::kWidth, Display::kHeight}; ++d.clearCount; }
void XorBlit(Display& d, PictureId, int, int, int, int, int, int, int, int) { ++d.blitCount; }
Rect TakeChangedRect(Display& d) { Rect r = d.changed; d.changed = {}; return r; }
}  // namespace di1
