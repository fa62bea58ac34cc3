// The drawing area: exclusive-or blits, clipping, stretching, the changed
// rectangle and the counters.

#include "core/lcd/display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace di1 {
namespace {

constexpr int kW = Display::kWidth, kH = Display::kHeight;

int GlyphX(int code) { return 10 * ((code - 32) / 8) + 1; }
int GlyphY(int code) { return 13 * ((code - 32) % 8) + 1; }

void DrawGlyph(Display& d, int code, int x, int y) {
  XorBlit(d, PictureId::GlyphSheet, GlyphX(code), GlyphY(code), 9, 12, x, y, 9, 12);
}

// The region where the display has ink, as the smallest enclosing rectangle,
// and whether every pixel of that rectangle is ink.
struct InkRegion {
  Rect box;
  bool solid = true;
};
InkRegion FindInk(const Display& d) {
  int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (Ink(d, x, y))
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  InkRegion r;
  if (x1 < 0) return r;
  r.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) r.solid = r.solid && Ink(d, x, y);
  return r;
}

std::string Str(const Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
         std::to_string(r.h);
}

bool Same(const Rect& a, const Rect& b) {
  return (a.Empty() && b.Empty()) || (a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h);
}

// A display with glyphs scattered over it, so that blits land on ink too.
std::unique_ptr<Display> BusyDisplay() {
  auto d = std::make_unique<Display>();
  for (int i = 0; i < 40; ++i) DrawGlyph(*d, 33 + i * 2, (i * 37) % (kW - 9), (i * 23) % (kH - 12));
  TakeChangedRect(*d);
  return d;
}

struct Blit {
  const char* what;
  PictureId id;
  int sx, sy, sw, sh, dx, dy, dw, dh;
};

const Blit kBlits[] = {
    {"glyph on a byte boundary", PictureId::GlyphSheet, 11, 27, 9, 12, 16, 40, 9, 12},
    {"glyph off the byte grid", PictureId::GlyphSheet, 41, 66, 9, 12, 13, 45, 9, 12},
    {"glyph over the right edge", PictureId::GlyphSheet, 41, 66, 9, 12, 200, 3, 9, 12},
    {"cursor block over the top-left corner", PictureId::CursorBlock, 0, 0, 10, 14, -4, -5, 10, 14},
    {"cursor block over the bottom edge", PictureId::CursorBlock, 0, 0, 10, 14, 50, 175, 10, 14},
    {"main frame", PictureId::MainFrame, 0, 0, 194, 74, 6, 52, 194, 74},
    {"large frame compressed", PictureId::LargeFrame, 0, 0, 180, 136, 27, 20, 170, 136},
    {"glyph enlarged", PictureId::GlyphSheet, 71, 79, 9, 12, 100, 100, 27, 30},
};

TEST(XorBlit, DrawingTwiceRestoresTheDisplay) {
  for (const Blit& b : kBlits) {
    auto d = BusyDisplay();
    const Display before = *d;
    XorBlit(*d, b.id, b.sx, b.sy, b.sw, b.sh, b.dx, b.dy, b.dw, b.dh);
    EXPECT_NE(d->bits, before.bits) << b.what;
    XorBlit(*d, b.id, b.sx, b.sy, b.sw, b.sh, b.dx, b.dy, b.dw, b.dh);
    EXPECT_EQ(d->bits, before.bits) << b.what;
  }
}

TEST(XorBlit, InvertsInkAndLeavesTheRestAlone) {
  Display d;
  XorBlit(d, PictureId::CursorBlock, 0, 0, 10, 14, 20, 30, 10, 14);
  DrawGlyph(d, 'A', 21, 31);  // a glyph under the highlight shows inverted
  const Bitmap1& sheet = Picture(PictureId::GlyphSheet);
  for (int y = 25; y < 50; ++y) {
    for (int x = 15; x < 35; ++x) {
      const bool block = x >= 20 && x < 30 && y >= 30 && y < 44;
      const bool glyph =
          sheet.Ink(GlyphX('A') + x - 21, GlyphY('A') + y - 31) && x >= 21 && x < 30 && y >= 31 && y < 43;
      EXPECT_EQ(Ink(d, x, y), block != glyph) << x << "," << y;
    }
  }
}

// The glyph lands pixel for pixel at any horizontal offset, including where
// the right edge of the display cuts it.
TEST(XorBlit, PlacesGlyphPixelsAtAnyOffset) {
  const Bitmap1& sheet = Picture(PictureId::GlyphSheet);
  // The top and bottom rows of the display too: rows whose eight-byte
  // window would reach past the end of the display take the byte path.
  for (int dy : {0, 20, kH - 12}) {
    for (int dx : {0, 3, 7, 8, 13, 100, 196, 199, 204}) {
      for (int code = 32; code < 128; ++code) {  // every glyph of the sheet
        Display d;
        DrawGlyph(d, code, dx, dy);
        for (int y = std::max(dy - 1, 0); y < std::min(dy + 13, kH); ++y)
          for (int x = 0; x < kW; ++x) {
            const bool inBox = x >= dx && x < dx + 9 && y >= dy && y < dy + 12;
            const bool expected = inBox && sheet.Ink(GlyphX(code) + x - dx, GlyphY(code) + y - dy);
            ASSERT_EQ(Ink(d, x, y), expected)
                << "code " << code << " at " << dx << "," << dy << ": " << x << "," << y;
          }
      }
    }
  }
}

// XorGlyph is the blit of the glyph's box: the same pixels (inside the
// display and cut by its edges), blit count and changed rectangle, for
// numbers whose box lies partly or wholly off the sheet too.
TEST(XorGlyph, IsTheBlitOfTheGlyphsBox) {
  std::vector<int> glyphs{1001, 123456};
  for (int glyph = -9; glyph < 110; ++glyph) glyphs.push_back(glyph);
  for (int glyph : glyphs) {
    for (const auto& [x, y] : {std::pair{0, 0},
                               {13, 45},
                               {196, 169},
                               {200, 3},
                               {-4, 20},
                               {50, 175},
                               {60, -5},
                               {INT_MAX - 3, 10},
                               {10, INT_MIN + 2}}) {
      auto a = BusyDisplay();
      auto b = BusyDisplay();
      XorGlyph(*a, glyph, x, y);
      DrawGlyph(*b, 32 + glyph, x, y);
      ASSERT_EQ(a->bits, b->bits) << "glyph " << glyph << " at " << x << "," << y;
      ASSERT_EQ(a->blitCount, b->blitCount);
      ASSERT_TRUE(Same(TakeChangedRect(*a), TakeChangedRect(*b)))
          << "glyph " << glyph << " at " << x << "," << y;
    }
  }
}

// Frames wider than one 64-bit window land pixel for pixel too, at any
// offset and where the display's edges cut them.
TEST(XorBlit, PlacesWideFramePixelsAtAnyOffset) {
  struct Case {
    PictureId id;
    int w, h;
  } cases[] = {{PictureId::MainFrame, 194, 74}, {PictureId::SmallFrame, 120, 114}};
  for (const Case& c : cases) {
    const Bitmap1& pic = Picture(c.id);
    for (int dx : {-5, 0, 3, 6, 13, 74, 85}) {
      for (int dy : {-3, 6, kH - 70}) {
        Display d;
        XorBlit(d, c.id, 0, 0, c.w, c.h, dx, dy, c.w, c.h);
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            const bool inBox = x >= dx && x < dx + c.w && y >= dy && y < dy + c.h;
            ASSERT_EQ(Ink(d, x, y), inBox && pic.Ink(x - dx, y - dy))
                << int(c.id) << " at " << dx << "," << dy << ": " << x << "," << y;
          }
      }
    }
  }
}

TEST(XorBlit, ClipsToTheDisplayAndThePicture) {
  struct Case {
    const char* what;
    int sx, sy, sw, sh, dx, dy;
    Rect ink;  // where the all-ink cursor block shows
  } cases[] = {
      {"inside", 0, 0, 10, 14, 30, 40, {30, 40, 10, 14}},
      {"over the left and top edges", 0, 0, 10, 14, -3, -2, {0, 0, 7, 12}},
      {"over the right and bottom edges", 0, 0, 10, 14, 200, 175, {200, 175, 5, 6}},
      {"just off the right edge", 0, 0, 10, 14, 205, 20, {}},
      {"just off the bottom", 0, 0, 10, 14, 20, 181, {}},
      {"far off to the left", 0, 0, 10, 14, -10, 20, {}},
      {"source past the picture's right and bottom", 50, 30, 10, 14, 60, 70, {60, 70, 5, 4}},
      {"source before the picture's left and top", -4, -3, 10, 14, 20, 20, {24, 23, 6, 11}},
      {"whole picture larger than the display", 0, 0, 55, 34, 180, 160, {180, 160, 25, 21}},
  };
  for (const Case& c : cases) {
    Display d;
    XorBlit(d, PictureId::CursorBlock, c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.sw, c.sh);
    InkRegion got = FindInk(d);
    EXPECT_TRUE(Same(got.box, c.ink)) << c.what << ": ink at " << Str(got.box);
    EXPECT_TRUE(got.solid) << c.what;
    EXPECT_TRUE(Same(TakeChangedRect(d), c.ink)) << c.what;
  }
}

TEST(XorBlit, IgnoresEmptyAndAbsurdRectangles) {
  struct Case {
    const char* what;
    PictureId id;
    int sx, sy, sw, sh, dx, dy, dw, dh;
  } cases[] = {
      {"zero width", PictureId::CursorBlock, 0, 0, 0, 14, 10, 10, 0, 14},
      {"negative height", PictureId::CursorBlock, 0, 0, 10, -14, 10, 10, 10, -14},
      {"zero destination of a real source", PictureId::CursorBlock, 0, 0, 10, 14, 10, 10, 0, 0},
      {"unknown picture", static_cast<PictureId>(7), 0, 0, 10, 14, 10, 10, 10, 14},
      {"source far outside", PictureId::CursorBlock, INT_MAX - 5, INT_MIN, 10, 14, 0, 0, 10, 14},
      {"destination far outside", PictureId::CursorBlock, 0, 0, 10, 14, INT_MAX - 3, INT_MIN + 1, 10, 14},
  };
  for (const Case& c : cases) {
    Display d;
    XorBlit(d, c.id, c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh);
    EXPECT_TRUE(FindInk(d).box.Empty()) << c.what;
    EXPECT_TRUE(TakeChangedRect(d).Empty()) << c.what;
    EXPECT_EQ(d.blitCount, 1u) << c.what;
  }
  // Huge stretched rectangles covering the display stay inside it.
  Display d;
  XorBlit(d, PictureId::CursorBlock, 0, 0, 55, 34, -1000000, INT_MIN / 2, INT_MAX, INT_MAX);
  EXPECT_TRUE(Same(TakeChangedRect(d), {0, 0, kW, kH}));
  XorBlit(d, PictureId::CursorBlock, -1000000, -1000000, INT_MAX, INT_MAX, -5, -5, 300, 300);
}

// Stretching takes, for each destination pixel, the source pixel under its
// centre.
TEST(XorBlit, StretchesByTheSourcePixelUnderEachCentre) {
  const Bitmap1& sheet = Picture(PictureId::GlyphSheet);
  struct Case {
    const char* what;
    int sw, sh, dw, dh;
  } cases[] = {{"halved", 120, 104, 60, 52},
               {"doubled", 9, 12, 18, 24},
               {"wider only", 40, 26, 60, 26},
               {"lower only", 40, 26, 40, 13}};
  for (const Case& c : cases) {
    Display d;
    XorBlit(d, PictureId::GlyphSheet, 0, 0, c.sw, c.sh, 10, 20, c.dw, c.dh);
    for (int y = 0; y < c.dh; ++y)
      for (int x = 0; x < c.dw; ++x) {
        const int srcX = c.dw == 2 * c.sw   ? x / 2
                         : c.sw == 2 * c.dw ? 2 * x + 1
                                            : (2 * x + 1) * c.sw / (2 * c.dw);
        const int srcY = c.dh == 2 * c.sh   ? y / 2
                         : c.sh == 2 * c.dh ? 2 * y + 1
                                            : (2 * y + 1) * c.sh / (2 * c.dh);
        ASSERT_EQ(Ink(d, 10 + x, 20 + y), sheet.Ink(srcX, srcY)) << c.what << " at " << x << "," << y;
      }
  }
}

// The large frame is 180 pixels wide in its picture and drawn 170 wide: both
// side edges, the whole top and bottom edges and the open part of the left
// edge survive, and nothing lands beyond the 170 columns.
TEST(XorBlit, CompressesTheLargeFrameKeepingItsOutline) {
  constexpr int kLeft = 27, kTop = 20;
  Display d;
  XorBlit(d, PictureId::LargeFrame, 0, 0, 180, 136, kLeft, kTop, 170, 136);
  for (int y = kTop - 1; y <= kTop + 136; ++y) {
    for (int x = kLeft - 1; x <= kLeft + 170; ++x) {
      const int fx = x - kLeft, fy = y - kTop;
      const bool inside = fx >= 0 && fx < 170 && fy >= 0 && fy < 136;
      const bool edge = fx == 0 || fx == 169 || fy == 0 || fy == 135;
      const bool open = fx == 0 && fy >= 51 && fy <= 118;
      EXPECT_EQ(Ink(d, x, y), inside && edge && !open) << fx << "," << fy;
    }
  }
  EXPECT_TRUE(Same(TakeChangedRect(d), {kLeft, kTop, 170, 136}));
}

TEST(ChangedRect, CoversWhatChangedSinceTheLastCall) {
  Display d;
  EXPECT_TRUE(TakeChangedRect(d).Empty());
  DrawGlyph(d, 'A', 10, 20);
  DrawGlyph(d, 'B', 50, 5);
  EXPECT_TRUE(Same(TakeChangedRect(d), {10, 5, 49, 27}));
  EXPECT_TRUE(TakeChangedRect(d).Empty());  // taking it resets it
  DrawGlyph(d, 'C', 200, 175);              // clipped part only
  EXPECT_TRUE(Same(TakeChangedRect(d), {200, 175, 5, 6}));
  ClearDisplay(d);
  DrawGlyph(d, 'D', 3, 3);
  EXPECT_TRUE(Same(TakeChangedRect(d), {0, 0, kW, kH}));
}

TEST(ClearDisplay, ErasesAllInkAndCounts) {
  auto d = BusyDisplay();
  const uint64_t blits = d->blitCount;
  ClearDisplay(*d);
  EXPECT_TRUE(FindInk(*d).box.Empty());
  EXPECT_EQ(d->clearCount, 1u);
  EXPECT_EQ(d->blitCount, blits);
  DrawGlyph(*d, 'A', 0, 0);
  DrawGlyph(*d, ' ', 0, 0);  // blank glyphs and clipped blits count too
  DrawGlyph(*d, 'A', 500, 0);
  EXPECT_EQ(d->blitCount, blits + 3);
}

}  // namespace
}  // namespace di1
