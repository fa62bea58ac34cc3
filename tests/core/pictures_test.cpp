// The embedded pictures: glyph sheet layout, the glyphs the display relies
// on, the cursor block and the three page frames.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/lcd/display.h"

namespace di1 {
namespace {

constexpr int kBoxWidth = 9, kBoxHeight = 12;
int BoxX(int code) { return 10 * ((code - 32) / 8) + 1; }
int BoxY(int code) { return 13 * ((code - 32) % 8) + 1; }

bool GlyphInk(int code, int col, int row) {
  return Picture(PictureId::GlyphSheet).Ink(BoxX(code) + col, BoxY(code) + row);
}

// A glyph as 12 rows of 9-bit values, leftmost pixel in the highest bit.
std::array<int, kBoxHeight> GlyphRows(int code) {
  std::array<int, kBoxHeight> rows{};
  for (int r = 0; r < kBoxHeight; ++r)
    for (int c = 0; c < kBoxWidth; ++c) rows[r] = rows[r] << 1 | int(GlyphInk(code, c, r));
  return rows;
}

bool GlyphBlank(int code) {
  for (int row : GlyphRows(code))
    if (row != 0) return false;
  return true;
}

TEST(Pictures, HaveTheResourceSizes) {
  struct Case {
    PictureId id;
    int width, height;
  } cases[] = {{PictureId::GlyphSheet, 125, 110},
               {PictureId::CursorBlock, 55, 34},
               {PictureId::MainFrame, 215, 110},
               {PictureId::SmallFrame, 215, 176},
               {PictureId::LargeFrame, 215, 176}};
  for (const Case& c : cases) {
    const Bitmap1& p = Picture(c.id);
    EXPECT_EQ(p.width, c.width) << int(c.id);
    EXPECT_EQ(p.height, c.height) << int(c.id);
    EXPECT_EQ(p.stride, (c.width + 7) / 8) << int(c.id);
    EXPECT_NE(p.bits, nullptr) << int(c.id);
  }
  const Bitmap1& unknown = Picture(static_cast<PictureId>(7));
  EXPECT_EQ(unknown.width, 0);
  EXPECT_FALSE(unknown.Ink(0, 0));
}

TEST(GlyphSheet, TellingGlyphsMatchBitForBit) {
  struct Case {
    int code;
    std::array<int, 12> rows;
  } cases[] = {
      {48, {0x000, 0x038, 0x07C, 0x0C6, 0x0C6, 0x0C6, 0x0C6, 0x0C6, 0x0C6, 0x07C, 0x038, 0x000}},
      {65, {0x000, 0x038, 0x07C, 0x0C6, 0x0C6, 0x0C6, 0x0FE, 0x0FE, 0x0C6, 0x0C6, 0x0C6, 0x000}},
      {36, {0x000, 0x078, 0x0FC, 0x0CC, 0x0CC, 0x0FC, 0x078, 0x000, 0x000, 0x000, 0x000, 0x000}},
      {91, {0x000, 0x010, 0x038, 0x07C, 0x0FE, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000, 0x000}},
      {126, {0x000, 0x000, 0x040, 0x060, 0x070, 0x078, 0x07C, 0x078, 0x070, 0x060, 0x040, 0x000}},
      {127, {0x000, 0x000, 0x004, 0x00C, 0x01C, 0x03C, 0x07C, 0x03C, 0x01C, 0x00C, 0x004, 0x000}},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphRows(c.code), c.rows) << "code " << c.code;
}

TEST(GlyphSheet, InkStaysInsideTheGlyphBoxes) {
  const Bitmap1& sheet = Picture(PictureId::GlyphSheet);
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const int column = (x - 1) / 10, row = (y - 1) / 13;
      const bool inBox =
          x >= 1 && y >= 1 && (x - 1) % 10 < kBoxWidth && (y - 1) % 13 < kBoxHeight && column < 12 && row < 8;
      if (!inBox) {
        EXPECT_FALSE(sheet.Ink(x, y)) << "stray ink at " << x << "," << y;
      }
    }
  }
}

// Capitals and digits fill columns 1..7 and rows 1..10; every glyph but the
// joining bar (@) leaves the outer columns free so neighbours keep a gap, and
// nothing touches the top row of its box.
TEST(GlyphSheet, GlyphsKeepTheirMargins) {
  for (int code = 32; code <= 127; ++code) {
    const bool capitalOrDigit = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
    for (int r = 0; r < kBoxHeight; ++r) {
      for (int c = 0; c < kBoxWidth; ++c) {
        if (!GlyphInk(code, c, r)) continue;
        EXPECT_NE(r, 0) << "code " << code;
        if (code != '@') {
          EXPECT_TRUE(c >= 1 && c <= 7) << "code " << code << " column " << c;
        }
        if (capitalOrDigit) {
          EXPECT_LE(r, 10) << "code " << code;
        }
      }
    }
  }
  // The tallest capitals and digits reach both the first and the tenth row
  // and both outer columns of the glyph area.
  for (int code : {'0', '8', 'A', 'B', 'E', 'H', 'M', 'O', 'W'}) {
    std::array<int, 12> rows = GlyphRows(code);
    EXPECT_NE(rows[1], 0) << char(code);
    EXPECT_NE(rows[10], 0) << char(code);
    int all = 0;
    for (int row : rows) all |= row;
    EXPECT_EQ(all, 0x0FE) << char(code);
  }
}

TEST(GlyphSheet, OnlySpaceAndBackquoteAreBlank) {
  for (int code = 32; code <= 127; ++code) {
    const bool blank = code == ' ' || code == '`';
    EXPECT_EQ(GlyphBlank(code), blank) << "code " << code;
  }
}

TEST(GlyphSheet, SpecialGlyphsHaveTheirShapes) {
  // @: two full rows at mid height, so neighbouring cells join into a line.
  EXPECT_EQ(GlyphRows('@'), (std::array<int, 12>{0, 0, 0, 0, 0, 0x1FF, 0x1FF, 0, 0, 0, 0, 0}));
  // _: a two-row bar across the glyph width at the bottom of the glyph area.
  EXPECT_EQ(GlyphRows('_'), (std::array<int, 12>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0FE, 0x0FE, 0}));
  // &: one short row at the top centre.
  std::array<int, 12> mark = GlyphRows('&');
  EXPECT_EQ(mark[1], 0x038);
  for (int r = 2; r < 12; ++r) EXPECT_EQ(mark[r], 0) << r;

  // Pairs that are mirror images: triangles down of triangles up (top to
  // bottom), the left triangle of the right one (left to right).
  struct Flip {
    int code, mirrorOf;
    bool upsideDown;
  } flips[] = {{']', '[', true}, {'}', '{', true}, {127, '~', false}};
  for (const Flip& f : flips) {
    for (int r = 0; r < kBoxHeight; ++r) {
      for (int c = 0; c < kBoxWidth; ++c) {
        bool mirrored = f.upsideDown ? GlyphInk(f.mirrorOf, c, kBoxHeight - 1 - r)
                                     : GlyphInk(f.mirrorOf, kBoxWidth - 1 - c, r);
        EXPECT_EQ(GlyphInk(f.code, c, r), mirrored) << "code " << f.code << " at " << c << "," << r;
      }
    }
  }
  // { is the triangle up twice, one above the other.
  std::array<int, 12> up = GlyphRows('['), twice = GlyphRows('{');
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(twice[r], up[r]) << r;
    EXPECT_EQ(twice[r + 5], up[r]) << r;
  }
  // \ is a filled diamond: widest at row 4, symmetric about it.
  std::array<int, 12> diamond = GlyphRows('\\');
  EXPECT_EQ(diamond[4], 0x0FE);
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(diamond[4 - d], diamond[4 + d]) << d;
}

TEST(Pictures, CursorBlockIsAllInk) {
  const Bitmap1& block = Picture(PictureId::CursorBlock);
  for (int y = 0; y < block.height; ++y)
    for (int x = 0; x < block.width; ++x) ASSERT_TRUE(block.Ink(x, y)) << x << "," << y;
}

TEST(Pictures, FramesAreOutlinesOfTheirRectangles) {
  struct Case {
    PictureId id;
    int width, height, thickness;
    int openFrom, openTo;  // rows where the left edge has no ink
  } cases[] = {{PictureId::MainFrame, 194, 74, 2, -1, -1},
               {PictureId::SmallFrame, 120, 114, 1, -1, -1},
               {PictureId::LargeFrame, 180, 136, 1, 51, 118}};
  for (const Case& c : cases) {
    const Bitmap1& p = Picture(c.id);
    int wrong = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const bool inside = x < c.width && y < c.height;
        const bool band =
            x < c.thickness || y < c.thickness || x >= c.width - c.thickness || y >= c.height - c.thickness;
        const bool open = x < c.thickness && y >= c.openFrom && y <= c.openTo;
        const bool expected = inside && band && !open;
        if (p.Ink(x, y) != expected && wrong++ < 5)
          ADD_FAILURE() << "picture " << int(c.id) << " pixel " << x << "," << y;
      }
    }
    EXPECT_EQ(wrong, 0) << "picture " << int(c.id);
  }
}

}  // namespace
}  // namespace di1
