/*
 * Hands out the display pictures by id. Every one shares a single zero-filled buffer, so each is
 * blank.
 */
#include "core/lcd/display.h"

namespace di1 {
const Bitmap1& Picture(PictureId id) {
  static uint8_t blank[28 * 176] = {};
  static const Bitmap1 glyphs{125, 110, 16, blank}, cursor{55, 34, 7, blank},
      mainFrame{215, 110, 27, blank}, small{215, 176, 27, blank}, large{215, 176, 27, blank};
  switch (id) {
    case PictureId::GlyphSheet: return glyphs;
    case PictureId::CursorBlock: return cursor;
    case PictureId::MainFrame: return mainFrame;
    case PictureId::SmallFrame: return small;
    case PictureId::LargeFrame: return large;
  }
  // Reached only for an id outside the listed cases.
  return glyphs;
}
}  // namespace di1
