/*
 * Turns the 12-by-20 grid of LCD cell codes held in RenderState into text, in two forms. Shown
 * maps each code to the glyph the font draws, as UTF-8. Codes keeps one byte per cell and writes
 * '?' for control codes and codes from 127 up. ShownCharacter handles a single code, CellsText a
 * clipped run of one row, ScreenRows the rows as strings, and ScreenText the whole screen with a
 * line feed after each row.
 */
#include "core/lcd/screen_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace di1 {
namespace {

// Copies the characters of `cells` into row `row` of a default-built RenderState, without the
// terminating zero.
RenderState WithRow(int row, const char* cells) {
  RenderState render;
  std::memcpy(render.screen.data() + row * kScreenColumns, cells, std::strlen(cells));
  return render;
}

// Every code whose glyph is not the 7-bit character, and the edges of the
// code range, as the font draws them.
TEST(ScreenText, CodesShowWhatTheirGlyphsDraw) {
  struct Case {
    int code;
    const char* shown;
  } const cases[] = {
      {36, "°"}, {38, "¯"},  {64, "─"},  {91, "▲"},  {92, "◆"},  {93, "▼"},  {94, "∧"},  {95, "_"},
      {96, " "}, {123, "⏫"}, {124, "²"}, {125, "⏬"}, {126, "▶"}, {127, "◀"}, {32, " "},  {33, "!"},
      {48, "0"}, {65, "A"},  {122, "z"}, {0, " "},   {31, " "},  {128, "◀"}, {255, "◀"},
  };
  // Codes 0 and 31 draw blank, and codes 128 and 255 draw the same left arrow as 127.
  for (const Case& c : cases)
    EXPECT_EQ(ShownCharacter(static_cast<uint8_t>(c.code)), std::string_view(c.shown)) << "code " << c.code;
}

TEST(ScreenText, TheWindRowReadsInDegreesWhenShownAndAsCodesForTranscripts) {
  // Code 36 draws the degree sign, so the wind direction reads in degrees only in the Shown form.
  const RenderState render = WithRow(1, "WIND   *265$ 018 KMH");
  EXPECT_EQ(CellsText(render, 1, 0, kScreenColumns, ScreenTextForm::Shown), "WIND   *265° 018 KMH");
  EXPECT_EQ(CellsText(render, 1, 0, kScreenColumns, ScreenTextForm::Codes), "WIND   *265$ 018 KMH");
}

TEST(ScreenText, CodesFormKeepsOneBytePerCellWithQuestionMarksOutsideAscii) {
  RenderState render;
  render.screen[0] = 127;
  render.screen[1] = 200;
  render.screen[2] = 7;
  render.screen[3] = '~';
  EXPECT_EQ(CellsText(render, 0, 0, 4, ScreenTextForm::Codes), "???~");
  EXPECT_EQ(CellsText(render, 0, 0, 4, ScreenTextForm::Shown), "◀◀ ▶");
}

TEST(ScreenText, RowsAreTwelveOfTwentyCellsAndTheTextEndsEachWithALineFeed) {
  const RenderState render = WithRow(11, "LUFTR INNSB 023 164$");
  const auto rows = ScreenRows(render, ScreenTextForm::Codes);
  ASSERT_EQ(rows.size(), 12u);
  for (const std::string& row : rows) EXPECT_EQ(row.size(), 20u);
  EXPECT_EQ(rows[11], "LUFTR INNSB 023 164$");
  const std::string text = ScreenText(render, ScreenTextForm::Shown);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
  EXPECT_NE(text.find("LUFTR INNSB 023 164°\n"), std::string::npos);
}

TEST(ScreenText, CellsAreClippedToTheRow) {
  const RenderState render = WithRow(0, "ABCDEFGHIJKLMNOPQRST");
  // Runs are clipped at both ends of the row: starting at column 17 only 3 cells remain, and
  // starting at -2 only columns 0 and 1. Rows 12 and -1 and a zero length give empty text.
  EXPECT_EQ(CellsText(render, 0, 17, 10, ScreenTextForm::Codes), "RST");
  EXPECT_EQ(CellsText(render, 0, -2, 4, ScreenTextForm::Codes), "AB");
  EXPECT_EQ(CellsText(render, 12, 0, 5, ScreenTextForm::Codes), "");
  EXPECT_EQ(CellsText(render, -1, 0, 5, ScreenTextForm::Codes), "");
  EXPECT_EQ(CellsText(render, 0, 3, 0, ScreenTextForm::Codes), "");
}

}  // namespace
}  // namespace di1
