/*
 * Tests the field cursor. A page script declares editable fields and Render shows the page.
 * UpdateFieldCursor then clamps csrnr to the declared fields and copies the selected field's RAM
 * target, limits and layout into the cursor state. It also builds a status text and moves the
 * inverted highlight. Declare encodes the declaration bytes, and ShowFields runs the whole
 * sequence in the order the tests rely on. The highlight tests count display blits to see how many
 * cells were restored or inverted.
 */
#include "core/lcd/field_cursor.h"

#include <gtest/gtest.h>

#include "core/lcd/renderer.h"
#include "tests/core/lcd_fixture.h"

namespace di1 {
namespace {

using test::Code;
using test::LcdFixture;
using test::Ram;
using test::Word;

struct Field {
  int row, column, width, help;
  int ramIndex, low, high;
};

// A field declaration (command 7) for `fields`.
std::vector<uint8_t> Declare(const std::vector<Field>& fields) {
  // Layout: the command byte and the field count, then four bytes per field (row, column, width,
  // help number), then each field's RAM index with its low and high limits, then a closing 0.
  std::vector<uint8_t> s = {7, static_cast<uint8_t>(fields.size())};
  for (const Field& f : fields) {
    s.insert(s.end(), {static_cast<uint8_t>(f.row), static_cast<uint8_t>(f.column),
                       static_cast<uint8_t>(f.width), static_cast<uint8_t>(f.help)});
  }
  for (const Field& f : fields) {
    // Limits are cut to 16 bits, so -5 is stored as 0xFFFB. The target tests expect -5 back in
    // editLow, so the reader sign-extends.
    auto w = Code({Ram(f.ramIndex), Word{f.low & 0xFFFF}, Word{f.high & 0xFFFF}});
    s.insert(s.end(), w.begin(), w.end());
  }
  s.push_back(0);
  return s;
}

// The third field points at RAM index 0x3000, which has no label. The fourth has only negative
// limits. Both show up in the status text cases.
const std::vector<Field> kFourFields = {{1, 0, 4, 10, test::kValueA, -5, 300},
                                        {2, 3, 5, 11, test::kValueB, 0, 9},
                                        {3, 6, 2, 12, 0x3000, 1, 2},
                                        {4, 1, 3, 13, test::kSelector, -100, -1}};

// Shows `page` with the fields, then sets csrnr and runs the field cursor.
void ShowFields(LcdFixture& fx, int page, const std::vector<Field>& fields, int csrnr) {
  fx.PageScript(page, Declare(fields));
  fx.ShowPage(page);
  // The fields a page declares reach the cursor through Render, so the cursor runs after it. csrnr
  // is set only then, so the clamp sees the test's value.
  Render(*fx.sim);
  fx.sim->logic.csrnr = csrnr;
  UpdateFieldCursor(*fx.sim);
}

TEST(FieldCursorClamp, LimitsTheCursorToThePageFields) {
  struct Case {
    const char* name;
    // Page -1 is the menu page. On its first screen (menues0 0) the cursor skips field 0 unless
    // that is the only field: csrnr 0 with four fields becomes 1, and last stays 3.
    int page, menuScreen, fieldCount, csrnr, expected, last;
  } cases[] = {
      {"beyond the last field", 5, 0, 4, 7, 3, 3},
      {"inside", 5, 0, 4, 2, 2, 3},
      {"negative", 5, 0, 4, -3, 0, 3},
      {"no field declared", 5, 0, 0, 2, 0, 0},
      {"only field 0", 5, 0, 1, 1, 0, 0},
      {"first main-menu screen skips field 0", -1, 0, 4, 0, 1, 3},
      {"first main-menu screen, negative", -1, 0, 4, -2, 1, 3},
      {"other menu screens keep field 0", -1, 1, 4, 0, 0, 3},
      {"menu rule does not pass the last field", -1, 0, 1, 0, 0, 0},
      {"menu rule only on the menu page", 0, 0, 4, 0, 0, 3},
  };
  for (const Case& c : cases) {
    LcdFixture fx;
    fx.sim->logic.menues0 = c.menuScreen;
    ShowFields(fx, c.page, std::vector<Field>(kFourFields.begin(), kFourFields.begin() + c.fieldCount),
               c.csrnr);
    EXPECT_EQ(fx.sim->logic.csrnr, c.expected) << c.name;
    EXPECT_EQ(fx.sim->cursor.lastFieldIndex, c.last) << c.name;
  }
}

TEST(FieldCursorTarget, EditTargetAndAttributesComeFromTheSelectedField) {
  for (int selected = 0; selected < 4; ++selected) {
    LcdFixture fx;
    ShowFields(fx, 5, kFourFields, selected);
    const Field& f = kFourFields[selected];
    const FieldCursorState& c = fx.sim->cursor;
    EXPECT_EQ(c.editIndex, f.ramIndex);
    EXPECT_EQ(c.editLow, f.low);
    EXPECT_EQ(c.editHigh, f.high);
    EXPECT_EQ(c.row, f.row);
    EXPECT_EQ(c.column, f.column);
    EXPECT_EQ(c.width, f.width);
    EXPECT_EQ(c.helpNumber, f.help);
    EXPECT_TRUE(c.FieldDeclared());
  }
}

TEST(FieldCursorTarget, APageWithoutFieldsKeepsTheOldWordsButSaysSo) {
  LcdFixture fx;
  ShowFields(fx, 5, kFourFields, 0);
  ShowFields(fx, 6, {}, 0);
  const FieldCursorState& c = fx.sim->cursor;
  EXPECT_FALSE(c.FieldDeclared());
  EXPECT_EQ(c.editIndex, test::kValueA);
  // The previous page's edit target stays, but row and width read 255, which marks the field as
  // undeclared.
  EXPECT_EQ(c.row, 255);
  EXPECT_EQ(c.width, 255);
}

TEST(FieldCursorStatus, TextShowsPageCursorLabelAndLimits) {
  struct Case {
    int csrnr;
    std::string text;
  } cases[] = {
      {0, "txtnrw =  5\ncsrnr =  0\nVALAW\nMin -5\nMax  300"},
      {1, "txtnrw =  5\ncsrnr =  1\nVALBW\nMin  0\nMax  9"},
      {2, "txtnrw =  5\ncsrnr =  2\n\nMin  1\nMax  2"},  // no label at that RAM index
      {3, "txtnrw =  5\ncsrnr =  3\nSELW\nMin -100\nMax -1"},
  };
  for (const Case& c : cases) {
    LcdFixture fx;
    ShowFields(fx, 5, kFourFields, c.csrnr);
    EXPECT_EQ(fx.sim->cursor.statusText, c.text);
  }
  LcdFixture fx;
  ShowFields(fx, -1, kFourFields, 2);
  const std::string menuStart = "txtnrw = -1\ncsrnr =  2\n";
  EXPECT_EQ(fx.sim->cursor.statusText.substr(0, menuStart.size()), menuStart);
}

// Counts the cursor blits of one run and checks where the highlight is.
uint64_t CursorBlits(LcdFixture& fx) {
  const uint64_t before = fx.sim->display.blitCount;
  UpdateFieldCursor(*fx.sim);
  return fx.sim->display.blitCount - before;
}

TEST(FieldCursorHighlight, MovesFromTheOldFieldToTheNew) {
  LcdFixture fx;
  const std::vector<Field> fields = {{2, 1, 5, 0, test::kValueA, 0, 1}, {4, 7, 3, 0, test::kValueB, 0, 1}};
  ShowFields(fx, 5, fields, 0);
  const FieldCursorState& c = fx.sim->cursor;
  // On this page a cell sits at 4 + 10 * column across and 6 + 14 * row down, less one pixel:
  // column 1, row 2 gives 13 and 33.
  EXPECT_EQ(c.highlightX, 4 + 10 * 1 - 1);
  EXPECT_EQ(c.highlightY, 6 + 14 * 2 - 1);
  EXPECT_EQ(c.highlightWidth, 5);

  fx.sim->logic.csrnr = 1;
  Render(*fx.sim);
  EXPECT_EQ(CursorBlits(fx), 5u + 3u);  // five cells restored, three inverted
  EXPECT_EQ(c.highlightX, 4 + 10 * 7 - 1);
  EXPECT_EQ(c.highlightY, 6 + 14 * 4 - 1);
  EXPECT_EQ(c.highlightWidth, 3);

  Render(*fx.sim);
  EXPECT_EQ(CursorBlits(fx), 0u);  // unchanged: left alone
}

TEST(FieldCursorHighlight, AfterAPageChangeNothingIsRemoved) {
  LcdFixture fx;
  ShowFields(fx, 5, {{2, 1, 5, 0, test::kValueA, 0, 1}}, 0);
  fx.PageScript(6, Declare({{3, 0, 4, 0, test::kValueA, 0, 1}}));
  fx.ShowPage(6);
  Render(*fx.sim);
  // Only the new field's four cells are inverted. The old page's highlight is not undone, and
  // pageChanged reads false afterwards.
  EXPECT_EQ(CursorBlits(fx), 4u);
  EXPECT_FALSE(fx.sim->render.pageChanged);
}

TEST(FieldCursorHighlight, RowPositionFollowsThePageLayout) {
  struct Case {
    int page, row, y;
  } cases[] = {
      {0, 3, 6 + 14 * 3 + 14 - 1},                               // main page: band after row 2
      {0, 2, 6 + 14 * 2 - 1},      {0, 7, 6 + 14 * 7 + 28 - 1},  // and after row 6
      {17, 3, 6 + 17 * 3 - 1},     {5, 3, 6 + 14 * 3 - 1},
  };
  for (const Case& c : cases) {
    LcdFixture fx;
    ShowFields(fx, c.page, {{c.row, 2, 1, 0, test::kValueA, 0, 1}}, 0);
    EXPECT_EQ(fx.sim->cursor.highlightY, c.y) << "page " << c.page << " row " << c.row;
    // The column is the same in every case: 4 + 10 * 2 - 1.
    EXPECT_EQ(fx.sim->cursor.highlightX, 4 + 20 - 1);
  }
}

TEST(FieldCursorHighlight, NothingIsDrawnForWidth0OrAnUndeclaredField) {
  LcdFixture fx;
  // Width 0 is the only difference from a drawable field, so no cell is inverted and the width
  // reads 0.
  fx.PageScript(5, Declare({{2, 1, 0, 0, test::kValueA, 0, 1}}));
  fx.ShowPage(5);
  Render(*fx.sim);
  EXPECT_EQ(CursorBlits(fx), 0u);
  EXPECT_EQ(fx.sim->cursor.highlightWidth, 0);

  fx.PageScript(6, Code({"no fields", 0}));
  fx.ShowPage(6);
  Render(*fx.sim);
  EXPECT_EQ(CursorBlits(fx), 0u);  // row and column 255: off the display
  fx.ShowPage(5);
  Render(*fx.sim);
  // Back on the zero-width page, the run again draws nothing.
  EXPECT_EQ(CursorBlits(fx), 0u);
}

}  // namespace
}  // namespace di1
