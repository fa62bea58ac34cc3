#pragma once
// The instrument's display area: a 1-bit drawing area of 205 x 181 pixels (the
// area inside the 2-pixel border of the window's display), and the five 1-bit
// pictures drawn onto it. Every drawing combines by exclusive-or, so drawing a
// picture twice at the same place removes it again. The display remembers the
// rectangle it changed since the front end last asked, so a window repaints
// only that.

#include <array>
#include <cstdint>

namespace di1 {

// The five pictures, numbered as the program's bitmap resources 101..105.
enum class PictureId {
  GlyphSheet = 101,   // 125 x 110: 96 glyphs in 9 x 12 boxes
  CursorBlock = 102,  // 55 x 34, all ink
  MainFrame = 103,    // 215 x 110: frame of the main page
  SmallFrame = 104,   // 215 x 176
  LargeFrame = 105,   // 215 x 176, left edge partly open
};

// A 1-bit picture: rows top to bottom, each row `stride` bytes, the most
// significant bit of a byte is the leftmost pixel, 1 = ink.
struct Bitmap1 {
  int width = 0;
  int height = 0;
  int stride = 0;
  const uint8_t* bits = nullptr;
  bool Ink(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ((bits[y * stride + x / 8] >> (7 - x % 8)) & 1);
  }
};

// The embedded picture (the same bits the build writes as BMP files).
const Bitmap1& Picture(PictureId id);

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
};

struct Display {
  static constexpr int kWidth = 205;
  static constexpr int kHeight = 181;
  static constexpr int kStride = (kWidth + 7) / 8;
  // Packed like Bitmap1: 1 = ink (shown black), 0 = background (light green).
  std::array<uint8_t, kStride * kHeight> bits{};
  Rect changed;             // union of all changes since TakeChangedRect
  uint64_t blitCount = 0;   // number of XorBlit calls since creation
  uint64_t clearCount = 0;  // number of ClearDisplay calls since creation
};

bool Ink(const Display& d, int x, int y);

// Erases everything to the background; the whole area counts as changed.
void ClearDisplay(Display& d);

// Exclusive-or blit of the source rectangle (sx, sy, sw, sh) of a picture to
// the destination rectangle (dx, dy, dw, dh). Where the sizes differ the
// picture is stretched by nearest-pixel mapping. Parts outside the display
// or the picture are clipped. Counts as one blit.
void XorBlit(Display& d, PictureId picture, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh);

// XorBlit of glyph `glyph` (0..95) of the glyph sheet, whole (its 9 x 12 box
// at (10 * (glyph / 8) + 1, 13 * (glyph % 8) + 1)), to (x, y); a number
// whose box lies off the sheet draws nothing. Counts as one blit.
void XorGlyph(Display& d, int glyph, int x, int y);

// Returns the rectangle changed since the last call and resets it.
Rect TakeChangedRect(Display& d);

}  // namespace di1
