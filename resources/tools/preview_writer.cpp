/*
 * Writes enlarged 8-bit PGM views for people. WritePreview shades a picture, and WriteSample sets
 * text lines in the glyph sheet's boxes. Both hand their grey image to WriteEnlarged, which
 * magnifies it, adds a grid and passes the result to WritePgm.
 */
#include <algorithm>
#include <fstream>

#include "resources/tools/writers.h"

namespace di1::bitmaps {
namespace {

constexpr uint8_t kInk = 0;
constexpr uint8_t kPaper = 255;
// Box lines and grid are light greys, so they never read as ink.
constexpr uint8_t kBoxLine = 190;  // lines between glyph boxes
constexpr uint8_t kGrid = 235;     // pixel grid of enlarged views

bool WritePgm(const std::vector<uint8_t>& grey, int width, int height, const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << "P5\n" << width << " " << height << "\n255\n";
  file.write(reinterpret_cast<const char*>(grey.data()), static_cast<std::streamsize>(grey.size()));
  return static_cast<bool>(file);
}

bool OnBoxLine(int x, int y) {
  using Layout = GlyphSheetLayout;
  // Separators fall where x is a multiple of 10 and y a multiple of 13, one pixel before each box
  // as BoxX and BoxY place them.
  return x % (Layout::kBoxWidth + 1) == 0 || y % (Layout::kBoxHeight + 1) == 0;
}

// Enlarges a grey image `scale` times; from scale 4 on, a faint grid shows
// the pixel edges on paper.
bool WriteEnlarged(const std::vector<uint8_t>& grey, int width, int height, int scale,
                   const std::string& path) {
  const int w = width * scale, h = height * scale;
  std::vector<uint8_t> big(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t v = grey[(y / scale) * width + x / scale];
      // Each source pixel becomes a scale x scale block, and the last column and row of each block
      // form the grid. The grid is drawn only on paper, so ink stays solid. At scale 8, pixel x 2
      // covers 16..23, and 23 is grid.
      bool edge = scale >= 4 && (x % scale == scale - 1 || y % scale == scale - 1);
      big[static_cast<size_t>(y) * w + x] = (edge && v == kPaper) ? kGrid : v;
    }
  }
  return WritePgm(big, w, h, path);
}

}  // namespace

bool WritePreview(const NamedPicture& picture, int scale, const std::string& path) {
  const Canvas& c = picture.canvas;
  // Box lines are shaded only on picture 101, the glyph sheet, and only where no ink lies.
  const bool sheet = picture.number == 101;
  std::vector<uint8_t> grey(static_cast<size_t>(c.width) * c.height);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      grey[y * c.width + x] = c.At(x, y) ? kInk : (sheet && OnBoxLine(x, y)) ? kBoxLine : kPaper;
    }
  }
  return WriteEnlarged(grey, c.width, c.height, scale, path);
}

bool WriteSample(const Canvas& glyphSheet, const std::vector<std::string>& text, int scale,
                 const std::string& path) {
  using Layout = GlyphSheetLayout;
  // A 10 x 14 cell around a 9 x 12 glyph leaves one pixel between characters and two between
  // lines.
  constexpr int kCellWidth = 10, kCellHeight = 14, kMargin = 4;
  size_t columns = 1;
  for (const std::string& line : text) columns = std::max(columns, line.size());
  const int width = static_cast<int>(columns) * kCellWidth + 2 * kMargin;
  // At least one column and one row are kept, so an empty text gives a blank 18 x 22 image before
  // enlarging.
  const int height = static_cast<int>(std::max<size_t>(text.size(), 1)) * kCellHeight + 2 * kMargin;
  std::vector<uint8_t> grey(static_cast<size_t>(width) * height, kPaper);
  for (size_t row = 0; row < text.size(); ++row) {
    for (size_t col = 0; col < text[row].size(); ++col) {
      int code = static_cast<unsigned char>(text[row][col]);
      // Codes outside 32..127 are clamped: a tab uses glyph 0 and byte 200 uses glyph 95.
      int g = std::clamp(code - Layout::kFirstCode, 0, Layout::kCount - 1);
      int cellX = kMargin + static_cast<int>(col) * kCellWidth;
      int cellY = kMargin + static_cast<int>(row) * kCellHeight;
      for (int y = 0; y < Layout::kBoxHeight; ++y) {
        for (int x = 0; x < Layout::kBoxWidth; ++x) {
          if (glyphSheet.At(Layout::BoxX(g) + x, Layout::BoxY(g) + y))
            grey[(cellY + y) * width + cellX + x] = kInk;
        }
      }
    }
  }
  return WriteEnlarged(grey, width, height, scale, path);
}

}  // namespace di1::bitmaps
