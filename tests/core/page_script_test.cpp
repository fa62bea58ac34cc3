#include <gtest/gtest.h>

#include "core/lcd/renderer.h"
#include "tests/core/lcd_fixture.h"

namespace di1 {
namespace {

using test::Code;
using test::LcdFixture;
using test::Ram;
using test::Word;

constexpr int kPage = 5;

// Runs page 5's script `code` through one render.
void RenderPage5(LcdFixture& fx, const std::vector<uint8_t>& code) {
  fx.PageScript(kPage, code);
  fx.ShowPage(kPage);
  Render(*fx.sim);
}

TEST(PageScriptText, CharactersRunOnIntoTheNextRow) {
  LcdFixture fx;
  RenderPage5(fx, Code({"ABCDEFGHIJKLMNOPQRSTUVWXY", 0}));
  EXPECT_EQ(fx.ScreenRow(0), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(fx.ScreenRow(1), "UVWXY               ");
  EXPECT_EQ(fx.ScreenRow(2), std::string(20, ' '));
}

TEST(PageScriptText, EveryEndByteEndsTheScript) {
  for (int end : {0, 9, 20, 21, 25, 31}) {
    LcdFixture fx;
    RenderPage5(fx, Code({"AB", end, "CD", 0}));
    EXPECT_EQ(fx.ScreenRow(0).substr(0, 4), "AB  ") << end;
  }
}

TEST(PageScriptText, BytesFrom32To255AreStoredAsTheyAre) {
  LcdFixture fx;
  RenderPage5(fx, Code({32, 0x7F, 0x80, 0xC4, 0xFF, 0}));
  const auto& s = fx.sim->render.screen;
  EXPECT_EQ(s[0], 32);
  EXPECT_EQ(s[1], 0x7F);
  EXPECT_EQ(s[2], 0x80);
  EXPECT_EQ(s[3], 0xC4);
  EXPECT_EQ(s[4], 0xFF);
}

TEST(PageScriptText, TextSlotsShowOneCharacterPerByte) {
  LcdFixture fx;
  auto& slots = fx.sim->logic.textSlots;
  const std::string text = "SLOT0...SLOT1...SLOT2...";
  std::copy(text.begin(), text.end(), slots.begin());
  // Slot 1 for 3 bytes (their values do not matter), then slot 0 for 10
  // bytes, which runs on into slot 1.
  RenderPage5(fx, Code({"<", 11, "abc", 20, ">", 10, "##########", 20, 0}));
  EXPECT_EQ(fx.ScreenRow(0), "<SLO>SLOT0...SL     ");
}

TEST(PageScriptNumbers, ValuesAreShownInDeclarationOrder) {
  LcdFixture fx;
  fx.SetRamWord(test::kValueA, -123);
  fx.SetRamWord(test::kValueB, 7);
  // Two declarations append; the number commands consume them in order.
  RenderPage5(
      fx, Code({6, 1, Ram(test::kValueA), 6, 1, Ram(test::kValueB), 8, "+##.#", 9, "/", 8, "-###", 9, 0}));
  EXPECT_EQ(fx.ScreenRow(0), "-12.3/ 007          ");
}

TEST(PageScriptNumbers, TriangleShowsTheSignOnly) {
  LcdFixture fx;
  fx.SetRamWord(test::kValueA, -1);
  fx.SetRamWord(test::kValueB, 1);
  RenderPage5(fx, Code({6, 2, Ram(test::kValueA), Ram(test::kValueB), 8, ">", 9, 8, ">", 9, "|", 0}));
  const auto& s = fx.sim->render.screen;
  EXPECT_EQ(s[0], 127);
  EXPECT_EQ(s[1], 126);
  EXPECT_EQ(s[2], '|');
}

// Select by the RAM byte at SELW among three entries; a selector beyond the
// table takes the last entry.
TEST(PageScriptFlow, SelectTakesTheEntryOrTheLast) {
  struct Case {
    int selector;
    char shown;
  } cases[] = {{0, 'X'}, {1, 'Y'}, {2, 'Z'}, {3, 'Z'}, {9, 'Z'}, {255, 'Z'}};
  for (const Case& c : cases) {
    LcdFixture fx;
    fx.sim->mem.ram[test::kSelector] = static_cast<uint8_t>(c.selector);
    fx.PlaceA(1, 0x7000, Code({"X", 0}));
    fx.PlaceA(1, 0x7010, Code({"Y", 0}));
    fx.PlaceA(1, 0x7020, Code({"Z", 0}));
    RenderPage5(fx, Code({"=", 2, Ram(test::kSelector), Word{3}, Word{0x7000}, Word{0x7010}, Word{0x7020}}));
    EXPECT_EQ(fx.ScreenRow(0).substr(0, 3), std::string("=") + c.shown + " ") << c.selector;
  }
}

TEST(PageScriptFlow, JumpCallAndReturn) {
  LcdFixture fx;
  fx.PlaceA(1, 0x7000, Code({"S", 4}));                              // routine
  fx.PlaceA(1, 0x7100, Code({"J", 5, Word{0x7200}, Word{0x7000}}));  // call, back at 0x7200
  fx.PlaceA(1, 0x7200, Code({"R", 0}));
  RenderPage5(fx, Code({"A", 1, Word{0x7100}}));
  EXPECT_EQ(fx.ScreenRow(0).substr(0, 5), "AJSR ");
}

TEST(PageScriptFlow, SelectAndCallReturnsBehindTheTable) {
  LcdFixture fx;
  fx.sim->mem.ram[test::kSelector] = 1;
  fx.PlaceA(1, 0x7000, Code({"X", 4}));
  fx.PlaceA(1, 0x7010, Code({"Y", 4}));
  fx.PlaceA(1, 0x7200, Code({"R", 0}));
  RenderPage5(fx, Code({"<", 3, Word{0x7200}, Ram(test::kSelector), Word{2}, Word{0x7000}, Word{0x7010}}));
  EXPECT_EQ(fx.ScreenRow(0).substr(0, 4), "<YR ");
}

// There is one return point, not a stack: after a call inside a called
// routine, the outer routine's return goes to the inner return point.
TEST(PageScriptFlow, ACallInsideACallOverwritesTheReturnPoint) {
  LcdFixture fx;
  fx.PlaceA(1, 0x7000, Code({"O", 5, Word{0x7010}, Word{0x7100}}));  // outer: calls inner
  fx.PlaceA(1, 0x7010, Code({"o", 1, Word{0x7020}}));                // back from inner
  fx.PlaceA(1, 0x7020, Code({4}));                                   // outer returns
  fx.PlaceA(1, 0x7100, Code({"I", 4}));                              // inner
  fx.PlaceA(1, 0x7200, Code({"M", 0}));                              // main, after outer
  RenderPage5(fx, Code({5, Word{0x7200}, Word{0x7000}}));
  // A stack would give "OIoM"; the single return point sends the outer
  // return back to 0x7010 again and again, until the screen buffer is full.
  EXPECT_EQ(fx.ScreenRow(0), "OIoooooooooooooooooo");
  EXPECT_EQ(fx.sim->render.screen[240], 'o');
}

TEST(PageScriptFields, DeclarationsAppendAndTheRestStaysUndeclared) {
  LcdFixture fx;
  RenderPage5(fx, Code({7,
                        2,
                        1,
                        2,
                        5,
                        10,
                        3,
                        4,
                        3,
                        11,
                        Ram(test::kValueA),
                        Word{-5 & 0xFFFF},
                        Word{300},
                        Ram(test::kValueB),
                        Word{0},
                        Word{0xFFFF},
                        "X",
                        7,
                        1,
                        6,
                        0,
                        20,
                        12,
                        Word{0xC000},
                        Word{-32768 & 0xFFFF},
                        Word{32767},
                        0}));
  const auto& a = fx.sim->render.fieldAttributes;
  const auto& w = fx.sim->render.fieldWords;
  const std::vector<int> attributes(a.begin(), a.begin() + 16);
  EXPECT_EQ(attributes, (std::vector<int>{1, 2, 5, 10, 3, 4, 3, 11, 6, 0, 20, 12, 255, 255, 255, 255}));
  const std::vector<int> words(w.begin(), w.begin() + 9);
  EXPECT_EQ(words, (std::vector<int>{test::kValueA, -5, 300, test::kValueB, 0, -1, 0, -32768, 32767}));
  EXPECT_EQ(a[159], 255);
  EXPECT_EQ(fx.ScreenRow(0).substr(0, 2), "X ");
}

TEST(PageScriptFields, EachRenderStartsWithNoFieldDeclared) {
  LcdFixture fx;
  RenderPage5(fx, Code({7, 1, 1, 2, 3, 4, Ram(test::kValueA), Word{0}, Word{9}, 0}));
  RenderPage5(fx, Code({"no fields", 0}));
  EXPECT_EQ(fx.sim->render.fieldAttributes[0], 255);
  EXPECT_EQ(fx.ScreenRow(0), "no fields           ");
}

}  // namespace
}  // namespace di1
