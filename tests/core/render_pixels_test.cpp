// What the renderer and the field cursor leave on the display, pixel by pixel.

#include <gtest/gtest.h>

#include <string>

#include "core/lcd/field_cursor.h"
#include "core/lcd/renderer.h"
#include "tests/core/lcd_fixture.h"

namespace di1 {
namespace {

using test::Code;
using test::LcdFixture;
using test::Ram;
using test::Word;

// Top-left pixel of cell (0, 0): a cell's glyph box sits 10 pixels per column to the right of it.
// Row spacing depends on the page, as the first test's cases show.
constexpr int kOriginX = 4, kOriginY = 6;

// The 12 pixel rows of the 9 x 12 box at (x, y), each as a 9-bit value whose
// highest bit is the leftmost pixel.
std::vector<int> Rows(const Display& d, int x, int y) {
  // Each row is built by shifting one bit in per column, from left to right.
  std::vector<int> rows;
  for (int r = 0; r < 12; ++r) {
    int bits = 0;
    for (int c = 0; c < 9; ++c) bits = bits * 2 + (Ink(d, x + c, y + r) ? 1 : 0);
    rows.push_back(bits);
  }
  return rows;
}

const std::vector<int> kLetterA = {0x000, 0x038, 0x07C, 0x0C6, 0x0C6, 0x0C6,
                                   0x0FE, 0x0FE, 0x0C6, 0x0C6, 0x0C6, 0x000};
const std::vector<int> kTriangleLeft = {0x000, 0x000, 0x004, 0x00C, 0x01C, 0x03C,
                                        0x07C, 0x03C, 0x01C, 0x00C, 0x004, 0x000};
const std::vector<int> kBlank(12, 0);

// Total of inked pixels on the whole display, used to prove nothing is drawn outside the checked
// cells.
int CountInk(const Display& d) {
  int n = 0;
  for (int y = 0; y < Display::kHeight; ++y)
    for (int x = 0; x < Display::kWidth; ++x) n += Ink(d, x, y) ? 1 : 0;
  return n;
}

// Each case writes 'A', 0x80 and 0xFF into columns 2 to 4 of one row. Rows are 14 pixels apart on
// page 5 and 17 apart on page 17. Page 0 adds 14 pixels from row 1 on and 28 pixels by row 8, so
// row 3 lands at 6 + 42 + 14 = 62.
TEST(RenderPixels, CellsShowTheirGlyphsWhereTheLayoutPutsThem) {
  struct Case {
    int page, row, y;
  } cases[] = {{5, 3, kOriginY + 14 * 3},
               {17, 3, kOriginY + 17 * 3},
               {0, 3, kOriginY + 14 * 3 + 14},
               {0, 8, kOriginY + 14 * 8 + 28},
               {0, 1, kOriginY + 14}};
  for (const Case& c : cases) {
    LcdFixture fx;
    // 20 * row + 2 spaces fill the rows above and two cells of this one, so 'A' lands in column 2
    // at x = origin + 20. The trailing 0 ends the script.
    std::vector<uint8_t> script(20 * c.row + 2, ' ');
    script.insert(script.end(), {'A', 0x80, 0xFF, 0});
    fx.PageScript(c.page, script);
    fx.ShowPage(c.page);
    Render(*fx.sim);
    const Display& d = fx.sim->display;
    EXPECT_EQ(Rows(d, kOriginX + 20, c.y), kLetterA) << "page " << c.page;
    // Codes 0x80 and 0xFF both draw the same left-pointing triangle.
    EXPECT_EQ(Rows(d, kOriginX + 30, c.y), kTriangleLeft) << "code 0x80, page " << c.page;
    EXPECT_EQ(Rows(d, kOriginX + 40, c.y), kTriangleLeft) << "code 0xFF, page " << c.page;
  }
}

TEST(RenderPixels, AChangedCellShowsOnlyTheNewGlyph) {
  LcdFixture fx;
  fx.PageScript(5, Code({10, "#", 20, 0}));
  fx.ShowPage(5);
  auto& slot = fx.sim->logic.textSlots[0];
  const Display& d = fx.sim->display;
  struct Step {
    uint8_t code;
    std::vector<int> rows;
  } steps[] = {{'A', kLetterA}, {0x90, kTriangleLeft}, {' ', kBlank}, {'A', kLetterA}, {0x7F, kTriangleLeft}};
  for (const Step& s : steps) {
    slot = s.code;
    Render(*fx.sim);
    EXPECT_EQ(Rows(d, kOriginX, kOriginY), s.rows) << int(s.code);
    // The ink of the whole display must equal the new glyph's own pixel count, so no pixel of the
    // previous glyph stays behind.
    EXPECT_EQ(CountInk(d), [&] {
      int n = 0;
      for (int r : s.rows) n += __builtin_popcount(r);
      return n;
    }()) << int(s.code);
  }
}

TEST(RenderPixels, ANewPageStartsFromAClearDisplayWithItsFrame) {
  LcdFixture fx;
  fx.PageScript(5, Code({"AAAA", 0}));
  fx.ShowPage(5);
  Render(*fx.sim);
  fx.PageScript(0, Code({0}));
  fx.ShowPage(0);
  Render(*fx.sim);
  const Display& d = fx.sim->display;
  // The main-page frame: a 2-pixel outline of 194 x 74 at origin + (2, 46).
  const int x0 = kOriginX + 2, y0 = kOriginY + 46;
  EXPECT_TRUE(Ink(d, x0, y0));
  EXPECT_TRUE(Ink(d, x0 + 1, y0 + 1));
  EXPECT_TRUE(Ink(d, x0 + 193, y0 + 73));
  EXPECT_FALSE(Ink(d, x0 + 2, y0 + 2));
  EXPECT_FALSE(Ink(d, x0 - 1, y0));
  EXPECT_EQ(Rows(d, kOriginX, kOriginY), kBlank);  // the old page's A is gone
  // A 2-pixel outline of 194 x 74 has 2 * (194 + 74) * 2 = 1072 pixels if each corner is counted
  // twice. Taking off the four doubled 2 x 2 corners (16) leaves 1056, with nothing else inked.
  EXPECT_EQ(CountInk(d), 2 * (194 + 74) * 2 - 16);
}

TEST(RenderPixels, TheLargeFrameIsSqueezedTo170Pixels) {
  LcdFixture fx;
  fx.PageScript(21, Code({0}));
  fx.ShowPage(21);
  Render(*fx.sim);
  const Display& d = fx.sim->display;
  // Corner of the large frame on page 21. Its right edge is at x0 + 169, so the frame spans 170
  // pixels rather than the picture's 180.
  const int x0 = kOriginX + 23, y0 = kOriginY + 14;
  EXPECT_TRUE(Ink(d, x0, y0));
  EXPECT_TRUE(Ink(d, x0 + 169, y0));
  EXPECT_TRUE(Ink(d, x0 + 169, y0 + 60));
  EXPECT_FALSE(Ink(d, x0 + 170, y0 + 60));
  EXPECT_FALSE(Ink(d, x0, y0 + 60));  // the left edge is open there
  EXPECT_TRUE(Ink(d, x0, y0 + 20));
}

// The highlight inverts the 10 x 14 block of each field cell and gives the
// pixels back when it moves on.
TEST(RenderPixels, HighlightInvertsTheFieldAndRestoresItWhenMoving) {
  LcdFixture fx;
  // The script sets up two fields on page 5, one on each of the RAM words, followed by text that
  // puts "AAA" at columns 1 to 3 of row 2.
  std::vector<uint8_t> script = Code({7, 2, 2, 1, 5, 0, 4, 7, 3, 0, Ram(test::kValueA), Word{0}, Word{9},
                                      Ram(test::kValueB), Word{0}, Word{9}});
  std::vector<uint8_t> text(2 * 20 + 1, ' ');
  text.insert(text.end(), {'A', 'A', 'A'});
  script.insert(script.end(), text.begin(), text.end());
  script.push_back(0);
  fx.PageScript(5, script);
  fx.ShowPage(5);
  Render(*fx.sim);
  // Snapshot of the display without any highlight; every check below compares against it.
  const auto plain = std::make_unique<Display>(fx.sim->display);

  auto inverted = [&](int x, int y) { return Ink(fx.sim->display, x, y) != Ink(*plain, x, y); };
  // True when each pixel of a block 14 rows high and 10 * cells columns wide, starting at (x0,
  // y0), differs from the snapshot.
  auto blockInverted = [&](int x0, int y0, int cells) {
    for (int y = y0; y < y0 + 14; ++y)
      for (int x = x0; x < x0 + 10 * cells; ++x)
        if (!inverted(x, y)) return false;
    return true;
  };
  auto invertedCount = [&] {
    int n = 0;
    for (int y = 0; y < Display::kHeight; ++y)
      for (int x = 0; x < Display::kWidth; ++x) n += inverted(x, y) ? 1 : 0;
    return n;
  };

  UpdateFieldCursor(*fx.sim);
  // Field 0 covers five cells of row 2 from column 1. Its block starts one pixel left of and above
  // the glyph box, at origin + (10 - 1, 28 - 1), and exactly 5 * 10 * 14 = 700 pixels differ.
  EXPECT_TRUE(blockInverted(kOriginX + 10 - 1, kOriginY + 28 - 1, 5));
  EXPECT_EQ(invertedCount(), 5 * 10 * 14);

  fx.sim->logic.csrnr = 1;
  Render(*fx.sim);
  UpdateFieldCursor(*fx.sim);
  // Field 1 covers three cells of row 4 from column 7, at origin + (70 - 1, 56 - 1).
  EXPECT_TRUE(blockInverted(kOriginX + 70 - 1, kOriginY + 56 - 1, 3));
  EXPECT_EQ(invertedCount(), 3 * 10 * 14);  // row 2 is as it was

  // A glyph that changes under the highlight shows inverted.
  fx.sim->logic.csrnr = 0;
  Render(*fx.sim);
  UpdateFieldCursor(*fx.sim);
  // Overwrites the byte of the first A in the stored page script, then bumps loadGeneration, after
  // which the next render shows "  AA".
  fx.sim->mem.romA[0x5000 + 0x200 + 2 + 8 + 12 + 2 * 20 + 1] = ' ';  // the first A goes
  ++fx.sim->mem.loadGeneration;
  Render(*fx.sim);
  UpdateFieldCursor(*fx.sim);
  EXPECT_EQ(fx.ScreenRow(2).substr(0, 4), "  AA");
  std::vector<int> invertedA;
  for (int r : kLetterA) invertedA.push_back(r ^ 0x1FF);
  // Under the highlight the now-blank cell is fully inked (0x1FF on every row), and the A beside
  // it shows each row XORed with 0x1FF.
  EXPECT_EQ(Rows(fx.sim->display, kOriginX + 10, kOriginY + 28), std::vector<int>(12, 0x1FF));
  EXPECT_EQ(Rows(fx.sim->display, kOriginX + 20, kOriginY + 28), invertedA);
}

}  // namespace
}  // namespace di1
