#pragma once
// A 1-bit picture under construction in the bitmap generator: one byte a
// pixel, 1 = ink. Plain and slow on purpose; the generator runs at build time.

#include <cstdint>
#include <string>
#include <vector>

namespace di1::bitmaps {

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink;  // row by row, width * height entries

  Canvas() = default;
  Canvas(int w, int h) : width(w), height(h), ink(static_cast<size_t>(w) * h, 0) {}
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool At(int x, int y) const { return Contains(x, y) && ink[y * width + x] != 0; }
  void Set(int x, int y, bool on) {
    if (Contains(x, y)) ink[y * width + x] = on ? 1 : 0;
  }
};

// One of the program's pictures, known by its resource number (101..105).
struct NamedPicture {
  int number = 0;
  std::string name;
  Canvas canvas;
};

// Layout of the glyph sheet: glyph g (character code 32 + g) lies in sheet
// column g / 8 and sheet row g % 8; a one-pixel line separates the boxes.
struct GlyphSheetLayout {
  static constexpr int kFirstCode = 32;
  static constexpr int kCount = 96;
  static constexpr int kBoxWidth = 9;
  static constexpr int kBoxHeight = 12;
  static constexpr int kPerColumn = 8;
  static constexpr int BoxX(int g) { return (kBoxWidth + 1) * (g / kPerColumn) + 1; }
  static constexpr int BoxY(int g) { return (kBoxHeight + 1) * (g % kPerColumn) + 1; }
  static constexpr int MinWidth() { return BoxX(kCount - 1) + kBoxWidth; }
  static constexpr int MinHeight() { return BoxY(kPerColumn - 1) + kBoxHeight; }
};

}  // namespace di1::bitmaps
