#include "core/lcd/renderer.h"

#include <gtest/gtest.h>

#include "core/lcd/screen_drawing.h"
#include "tests/core/lcd_fixture.h"

namespace di1 {
namespace {

using test::Code;
using test::LcdFixture;
using test::Ram;
using test::Word;

// Renders and returns how many blits the render made.
uint64_t RenderCountingBlits(LcdFixture& fx) {
  const uint64_t before = fx.sim->display.blitCount;
  Render(*fx.sim);
  return fx.sim->display.blitCount - before;
}

// Page 5 shows text slot 0's first character between two fixed letters.
LcdFixture SlotPage() {
  LcdFixture fx;
  fx.PageScript(5, Code({"<", 10, "#", 20, ">", 0}));
  fx.ShowPage(5);
  return fx;
}

TEST(RenderBlits, OnlyChangedCellsAreBlitted) {
  struct Case {
    const char* name;
    char before, after;
    uint64_t blits;
  } cases[] = {
      {"same page again", 'A', 'A', 0},
      {"A to space only removes the A", 'A', ' ', 1},
      {"space to A only adds it", ' ', 'A', 1},
      {"A to B removes A and adds B", 'A', 'B', 2},
  };
  for (const Case& c : cases) {
    LcdFixture fx = SlotPage();
    fx.sim->logic.textSlots[0] = static_cast<uint8_t>(c.before);
    Render(*fx.sim);
    fx.sim->logic.textSlots[0] = static_cast<uint8_t>(c.after);
    EXPECT_EQ(RenderCountingBlits(fx), c.blits) << c.name;
    EXPECT_EQ(fx.sim->render.drawn[1], static_cast<uint8_t>(c.after)) << c.name;
  }
}

TEST(RenderBlits, SecondRenderOfAnUnchangedPageClearsAndBlitsNothing) {
  LcdFixture fx = SlotPage();
  fx.sim->logic.textSlots[0] = 'Q';
  Render(*fx.sim);
  const uint64_t clears = fx.sim->display.clearCount;
  EXPECT_EQ(RenderCountingBlits(fx), 0u);
  EXPECT_EQ(fx.sim->display.clearCount, clears);
}

// A new page: the display is cleared, the frame (if the page has one) is
// blitted, then every non-blank cell.
TEST(RenderPageChange, ClearsDrawsTheFrameAndEveryNonBlankCell) {
  struct Case {
    int page;
    int sectorType;
    uint64_t frames;
  } cases[] = {{5, 0, 0},  {0, 0, 1},  {17, 0, 1}, {19, 0, 1}, {20, 0, 1}, {21, 0, 1},
               {23, 0, 0}, {23, 1, 1}, {-1, 0, 0}, {3, 0, 0},  {22, 0, 0}};
  for (const Case& c : cases) {
    LcdFixture fx;
    fx.PageScript(9, Code({"OLD PAGE", 0}));
    fx.ShowPage(9);
    Render(*fx.sim);
    fx.PageScript(c.page, Code({"AB C", 0}));
    fx.SetRamWord(test::kSektypw, c.sectorType);
    fx.ShowPage(c.page);
    const uint64_t clears = fx.sim->display.clearCount;
    EXPECT_EQ(RenderCountingBlits(fx), c.frames + 3) << "page " << c.page;
    EXPECT_EQ(fx.sim->display.clearCount, clears + 1) << "page " << c.page;
    EXPECT_TRUE(fx.sim->render.pageChanged);
    EXPECT_EQ(fx.sim->render.previousPage, c.page);
    EXPECT_EQ(fx.sim->logic.txtnr, c.page);
  }
}

TEST(RenderPageChange, SectorFrameFollowsTheSectorTypeAtEntryOnly) {
  LcdFixture fx;
  fx.PageScript(23, Code({0}));
  fx.ShowPage(23);
  fx.SetRamWord(test::kSektypw, 0);
  EXPECT_EQ(RenderCountingBlits(fx), 0u);
  fx.SetRamWord(test::kSektypw, 2);
  EXPECT_EQ(RenderCountingBlits(fx), 0u);  // same page: no frame added
  fx.sim->render.previousPage = 100;       // a complete redraw enters afresh
  EXPECT_EQ(RenderCountingBlits(fx), 1u);
  fx.SetRamWord(test::kSektypw, 0);
  EXPECT_EQ(RenderCountingBlits(fx), 0u);  // and is not taken away
}

TEST(RenderPageChange, RowLayoutByPage) {
  struct Case {
    int page;
    int layout;
  } cases[] = {{0, 2},  {17, 1}, {19, 1}, {20, 1}, {21, 1}, {23, 1},
               {-1, 0}, {1, 0},  {16, 0}, {18, 0}, {22, 0}};
  for (const Case& c : cases) {
    LcdFixture fx;
    fx.ShowPage(c.page);
    Render(*fx.sim);
    EXPECT_EQ(fx.sim->render.rowLayout, c.layout) << "page " << c.page;
  }
}

TEST(RenderPageChange, PageLocalWordsAreZeroBeforeTheScriptRuns) {
  LcdFixture fx;
  std::vector<uint8_t> script = {6, 13};
  for (int i = 0; i < 13; ++i) {
    fx.SetRamWord(test::kPageLocalFirst + 2 * i, 7);
    const auto w = Code({Ram(test::kPageLocalFirst + 2 * i)});
    script.insert(script.end(), w.begin(), w.end());
  }
  for (int i = 0; i < 13; ++i) script.insert(script.end(), {8, '#', 9});
  script.push_back(0);
  fx.PageScript(6, script);
  fx.ShowPage(6);
  Render(*fx.sim);
  EXPECT_EQ(fx.ScreenRow(0).substr(0, 13), std::string(13, '0'));
  for (int i = 0; i < 13; ++i) EXPECT_EQ(fx.RamWord(test::kPageLocalFirst + 2 * i), 0) << i;

  // On the same page they are left alone.
  fx.SetRamWord(test::kPageLocalFirst, 4);
  Render(*fx.sim);
  EXPECT_EQ(fx.RamWord(test::kPageLocalFirst), 4);
  EXPECT_EQ(fx.ScreenRow(0)[0], '4');
}

// Pages -1..3 live in bank 0 at table index page + 1, pages 4..23 in bank 1
// at index page - 4.
TEST(RenderPageSelection, BankAndTableIndexByPage) {
  struct Case {
    int page, bank, index;
  } cases[] = {{-1, 0, 0}, {0, 0, 1}, {3, 0, 4}, {4, 1, 0}, {5, 1, 1}, {23, 1, 19}};
  for (const Case& c : cases) {
    LcdFixture fx;
    // A decoy in the other bank at the same index.
    fx.PlaceA(1 - c.bank, 0x6000 + 2 * c.index, Code({Word{0x6800}}));
    fx.PlaceA(1 - c.bank, 0x6800, Code({"WRONG", 0}));
    fx.PlaceA(c.bank, 0x6000 + 2 * c.index, Code({Word{0x6900}}));
    fx.PlaceA(c.bank, 0x6900, Code({"RIGHT", 0}));
    fx.ShowPage(c.page);
    Render(*fx.sim);
    EXPECT_EQ(fx.ScreenRow(0).substr(0, 5), "RIGHT") << "page " << c.page;
    EXPECT_EQ(fx.sim->render.bankBase, c.bank * 0x5000) << "page " << c.page;
  }
}

TEST(RenderPageSelection, PagesOutsideTheRangeShowABlankScreen) {
  for (int page : {-2, 24, 99, -32768, 32767}) {
    LcdFixture fx;
    fx.PageScript(5, Code({"OLD", 0}));
    fx.ShowPage(5);
    Render(*fx.sim);
    // Table entries everywhere point at a script that would write.
    for (int i = 0; i < 40; ++i) {
      fx.PlaceA(0, 0x6000 + 2 * i, Code({Word{0x6F00}}));
      fx.PlaceA(1, 0x6000 + 2 * i, Code({Word{0x6F00}}));
    }
    fx.PlaceA(0, 0x6F00, Code({"X", 0}));
    fx.PlaceA(1, 0x6F00, Code({"X", 0}));
    fx.ShowPage(page);
    Render(*fx.sim);
    for (int row = 0; row < 12; ++row) EXPECT_EQ(fx.ScreenRow(row), std::string(20, ' ')) << page;
    EXPECT_EQ(fx.sim->logic.txtnr, page);
  }
}

// The cursor each page starts with: the menu page per menu level and the
// main page get back what they had; pages above 0 start at field 0.
TEST(RenderCursor, RememberedPerMenuLevelAndForTheMainPage) {
  LcdFixture fx;
  Simulator& sim = *fx.sim;
  auto show = [&](int page) {
    fx.ShowPage(page);
    Render(sim);
  };
  show(-1);
  EXPECT_EQ(sim.logic.csrnr, 0);  // initial menu cursor
  sim.logic.csrnr = 4;
  show(-1);  // same page: remembered
  show(7);
  EXPECT_EQ(sim.logic.csrnr, 0);
  sim.logic.csrnr = 2;
  show(-1);
  EXPECT_EQ(sim.logic.csrnr, 4);

  sim.logic.menues1 = 2;  // a submenu keeps its own cursor
  sim.render.previousPage = 100;
  show(-1);
  EXPECT_EQ(sim.logic.csrnr, 0);
  sim.logic.csrnr = 6;
  show(-1);
  sim.logic.menues1 = 0;
  sim.render.previousPage = 100;
  show(-1);
  EXPECT_EQ(sim.logic.csrnr, 4);
  sim.logic.menues1 = 3;
  sim.render.previousPage = 100;
  show(-1);
  EXPECT_EQ(sim.logic.csrnr, 6);

  sim.logic.savedMainCursor = 3;  // what the start-up leaves
  show(0);
  EXPECT_EQ(sim.logic.csrnr, 3);
  sim.logic.csrnr = 5;
  show(0);
  show(12);
  EXPECT_EQ(sim.logic.csrnr, 0);
  show(0);
  EXPECT_EQ(sim.logic.csrnr, 5);
}

TEST(RenderGlyphs, CodeToGlyphIndex) {
  struct Case {
    int code, glyph;
  } cases[] = {{0, 0}, {31, 0}, {32, 0}, {33, 1}, {65, 33}, {126, 94}, {127, 95}, {128, 95}, {255, 95}};
  for (const Case& c : cases) EXPECT_EQ(GlyphIndex(static_cast<uint8_t>(c.code)), c.glyph) << c.code;
}

}  // namespace
}  // namespace di1
