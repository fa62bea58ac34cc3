/*
 * Tests the page-description language in two ways: Assemble compiles one page source named t.page
 * against the small RAM map so its errors and emitted code bytes can be checked, and RunPage
 * builds full ROM images and runs a page's script from ROM A on a RAM image. Error tests match one
 * message by substring, with file and line; encoding tests compare exact code bytes; layout tests
 * compare display rows and the fields a run declares. The display is treated as 20 columns wide
 * and 240 cells in all, as the cell and row-end messages show.
 */
#include <gtest/gtest.h>

#include "tests/firmware/firmware_fixture.h"
#include "tests/firmware/rom_runner.h"

namespace di1 {
namespace {

using romasm::Language;

romasm::Assembled<romasm::AssembledPage> Assemble(const std::string& text, Language lang = Language::German) {
  return romasm::AssemblePage({"t.page", text}, lang, test::SmallRamMap(), 0x6040);
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Cells count 20 to a row: at 11 19 is cell 11 × 20 + 19 = 239, so two characters reach 241 and
// pass 240; at 0 17 with width 5 ends at column 22, past the row.
TEST(PageLanguageErrors, NameFileAndLine) {
  struct Case {
    const char* what;
    std::string source;
    // The expected text is matched as a substring of one error.
    std::string expected;  // part of one error, with file and line
  } cases[] = {
      {"unknown variable", "page 0\nat 0 0 num nosuch \"##\"", "t.page:2: unknown variable 'nosuch'"},
      {"at going back", "page 0\nat 1 0 \"X\"\nat 0 5 \"Y\"",
       "t.page:3: the output is already at row 1 column 1"},
      {"umlaut on the display", "page 0\n\"GR\xC3\x96SSE\"",
       "t.page:2: the display shows only printable ASCII"},
      {"six digit places", "page 0\nnum qnhw \"######\"",
       "t.page:2: number format \"######\" has more than 5"},
      {"sign after digits", "page 0\nnum qnhw \"##+\"", "t.page:2: number format \"##+\": sign characters"},
      {"point at the end", "page 0\nnum qnhw \"##.\"", "t.page:2: number format \"##.\": the point needs"},
      {"field without help", "page 0\nfield qnhw 0 9 width 2", "t.page:2: field needs 'help N'"},
      {"field past the row", "page 0\nfield qnhw 0 9 width 5 help 1 at 0 17",
       "t.page:2: the field runs past the end of row 0"},
      {"field limits reversed", "page 0\nfield qnhw 9 0 width 1 help 1",
       "t.page:2: field: the lowest value is above"},
      {"call in a sub", "page 0\nsub a\n\"A\"\nend\nsub b\ncall a\nend",
       "t.page:6: a sub cannot call another sub"},
      {"selectcall widths",
       "page 0\nsub a\n\"A\"\nend\nsub b\n\"BB\"\nend\nselectcall sel\ncase 0 a\ncase 1 b\nend",
       "t.page:10: the subs of a selectcall must show the same number of cells"},
      {"missing case", "page 0\nselect sel\ncase 0 \"A\"\ncase 2 \"B\"\nend", "t.page:2: case 1 is missing"},
      {"case twice", "page 0\nselect sel\ncase 0 1 \"A\"\ncase 1 \"B\"\nend",
       "t.page:2: case 1 appears twice"},
      {"unknown statement", "page 0\n\"A\"\nfoo", "t.page:3: unknown statement 'foo'"},
      {"unknown label", "page 0\njump nowhere", "t.page:2: jump to unknown label 'nowhere'"},
      {"label at two positions", "page 0\njump a\nlabel a\n\"X\"\njump a",
       "t.page:5: this jump reaches label 'a' at another"},
      {"unknown sub", "page 0\ncall nothing", "t.page:2: unknown sub 'nothing'"},
      {"at in a sub", "page 0\nsub s\nat 1 0\nend", "t.page:3: 'at' is not allowed in a sub"},
      {"field in a sub without at", "page 0\nsub s\nfield qnhw 0 1 width 1 help 0\nend",
       "t.page:3: a field in a sub needs"},
      {"never reached", "page 0\nstop\n\"A\"", "t.page:3: this is never reached"},
      {"page out of range", "page 24", "t.page:1: page: 24 is outside -1..23"},
      {"no page line", "\"A\"", "t.page:1: a page source starts with 'page N'"},
      {"macro arguments", "page 0\nmacro m A B\n\"x\"\nend\nuse m 1",
       "t.page:5: macro 'm' takes 2 arguments"},
      {"macro using itself", "page 0\nmacro m\nuse m\nend\nuse m",
       "t.page:3: macro 'm' uses itself (in macro m used at line 5)"},
      {"stray slash", "page 0\nvalues qnhw / \"x\"", "t.page:2: unexpected '/'"},
      {"error inside a macro", "page 0\nmacro m V\nnum V \"##\"\nend\nuse m nosuch",
       "t.page:3: unknown variable 'nosuch' (not in the RAM map) (in macro m used at line 5)"},
      {"slot past the slots", "page 0\nslot 9 9",
       "t.page:2: slot 9 with width 9 runs past the last text slot"},
      {"open block", "page 0\nselect sel\ncase 0 \"A\"", "t.page:2: 'select' has no matching 'end'"},
      {"cells over 240", "page 0\nat 11 19 \"XY\"",
       "t.page:2: a path of this page writes more than 240 cells"},
      {"one long branch", "page 0\nat 11 18\nselect sel\ncase 0 \"ABC\"\ncase 1 \"A\"\nend",
       "t.page:4: a path of this page writes more than 240 cells"},
      {"forty fields", "page 0\n" + Repeat("field qnhw 0 1 width 1 help 0 at 0 0\n", 40),
       "t.page:41: a path of this page declares more than 39 fields"},
      {"fifty-two values", "page 0\nvalues" + Repeat(" qnhw", 52),
       "t.page:2: a path of this page declares more than 51 values"},
      {"show before declare", "page 0\nshow \"##\"",
       "t.page:2: a value is shown that was not declared before"},
      {"endless loop", "page 0\nlabel top\njump top", "t.page:3: endless loop"},
  };
  for (const Case& c : cases) {
    auto result = Assemble(c.source);
    EXPECT_TRUE(test::HasError(result.errors, c.expected)) << c.what << "\n got:\n" << result.ErrorText();
  }
}

// Thousands of blocks inside one another would exhaust the stack of the
// passes that walk them: the parse stops at the first block too deep.
TEST(PageLanguageErrors, BlocksNestedTooDeepGiveOneMessage) {
  struct Case {
    const char* what;
    std::string source, expected;
  } cases[] = {
      {"unclosed language blocks", "page 0\n" + Repeat("de\n", 8000),
       "t.page:66: blocks nested deeper than 64"},
      {"selects in selects",
       "page 0\n" + Repeat("select sel\ncase 0\n", 8000) + "\"A\"\n" + Repeat("end\n", 8000),
       "t.page:130: blocks nested deeper than 64"},
  };
  for (const Case& c : cases) {
    auto result = Assemble(c.source);
    EXPECT_TRUE(test::HasError(result.errors, c.expected)) << c.what << "\n got:\n"
                                                           << result.ErrorText().substr(0, 500);
    // Only one error is expected, so the unclosed blocks and the thousands of ends that follow add
    // no messages.
    EXPECT_EQ(result.errors.size(), 1u) << c.what;
  }
  // Exactly 64 nested selects are still accepted, which places the limit between 64 and 65.
  const std::string deepest =
      "page 0\n" + Repeat("select sel\ncase 0\n", 64) + "\"A\"\n" + Repeat("end\n", 64);
  EXPECT_TRUE(Assemble(deepest).ok()) << Assemble(deepest).ErrorText();
}

// qnhw's address is read from the RAM map and split into its low and high bytes, in that order,
// for the expected code.
TEST(PageLanguageEncoding, NumberFormatsDeclareOneValueAndEndWithNine) {
  const uint16_t qnhw = test::SmallRamMap().Find("qnhw")->address;
  const uint8_t lo = qnhw & 0xFF, hi = qnhw >> 8;
  struct Case {
    const char* format;
    std::vector<uint8_t> showBytes;
  } cases[] = {
      {"+##.#", {8, '+', '#', '#', '.', '#', 9}},
      {"-###", {8, '-', '#', '#', '#', 9}},
      {">", {8, '>', 9}},
      {".##", {8, '.', '#', '#', 9}},
  };
  for (const Case& c : cases) {
    auto r = Assemble(std::string("page 0\nnum qnhw \"") + c.format + "\"");
    ASSERT_TRUE(r.ok()) << r.ErrorText();
    // Expected code for every format: the bytes 6 and 1, then the address low byte first, then the
    // show bytes (8, the format characters, 9), then a closing 0.
    std::vector<uint8_t> expected = {6, 1, lo, hi};
    expected.insert(expected.end(), c.showBytes.begin(), c.showBytes.end());
    expected.push_back(0);
    EXPECT_EQ(r.value.code, expected) << c.format;
  }
}

TEST(PageLanguageEncoding, FieldDeclarationBytes) {
  const uint16_t qnhw = test::SmallRamMap().Find("qnhw")->address;
  auto r = Assemble("page 0\nat 2 3\nfield qnhw -5 300 width 4 help 7");
  ASSERT_TRUE(r.ok()) << r.ErrorText();
  // Row 2, column 3 is cell 2 × 20 + 3 = 43, so 43 blank bytes come before the field.
  std::vector<uint8_t> expected(43, ' ');  // blanks up to row 2 column 3
  // After the leading bytes come row 2, column 3, width 4, help 7 and the address; the limits
  // follow as 16-bit little-endian words: -5 is 0xFFFB and 300 is 0x012C.
  const std::vector<uint8_t> field = {
      7,    1,    2,    3,    4, 7, static_cast<uint8_t>(qnhw & 0xFF), static_cast<uint8_t>(qnhw >> 8),
      0xFB, 0xFF, 0x2C, 0x01, 0};
  expected.insert(expected.end(), field.begin(), field.end());
  EXPECT_EQ(r.value.code, expected);
  // The field's help number is also recorded in the page facts.
  EXPECT_EQ(r.value.facts.helpNumbers, std::vector<uint8_t>{7});
}

// The page list is built without help sources; a failed build is reported while the script still
// runs, so the row checks also fail.
test::ScriptRun RunPage(const std::vector<std::string>& pages, Language lang,
                        const std::vector<std::pair<std::string, int>>& ram, int page = 0) {
  auto rom = romasm::BuildRomImages(test::Sources(pages), lang);
  EXPECT_TRUE(rom.ok()) << rom.ErrorText();
  return test::RunPageScript(rom.value.romA, page, test::Ram(test::SmallRamMap(), ram));
}

// The first field has no at, so it takes the output position after "AB" (row 0, column 2); the
// second keeps its own at 4 6; the text field is as wide as its text in the chosen language, 5 or
// 8, and the following "|" is written right after that text.
TEST(PageLanguageLayout, FieldsTakeTheOutputPositionOrTheirOwn) {
  const std::string page =
      "page 5\n"
      "\"AB\" field qnhw 0 1 width 1 help 2\n"
      "field mcw 0 50 width 3 help 3 at 4 6\n"
      "at 1 0 field sel 0 0 help 4 text \"HOEHE\" / \"ALTITUDE\"\n"
      "\"|\"\n";
  struct Case {
    Language lang;
    int textWidth;
    const char* row1;
  } cases[] = {{Language::German, 5, "HOEHE|"}, {Language::English, 8, "ALTITUDE|"}};
  for (const Case& c : cases) {
    test::ScriptRun run = RunPage({page}, c.lang, {}, 5);
    ASSERT_EQ(run.fields.size(), 3u);
    EXPECT_EQ(run.fields[0].row, 0);
    EXPECT_EQ(run.fields[0].col, 2);
    EXPECT_EQ(run.fields[1].row, 4);
    EXPECT_EQ(run.fields[1].col, 6);
    EXPECT_EQ(run.fields[1].high, 50);
    EXPECT_EQ(run.fields[2].row, 1);
    EXPECT_EQ(run.fields[2].width, c.textWidth);
    EXPECT_EQ(run.fields[2].help, 4);
    EXPECT_EQ(run.Row(1).substr(0, c.textWidth + 1), c.row1);
  }
}

// Every branch is padded to the widest branch, the five cells of "CCCCC", so "|" always lands at
// column 5; the else stop writes nothing at all, so row 0 stays blank even where "|" would go.
TEST(PageLanguageLayout, SelectBranchesArePaddedSoFollowingTextStaysAligned) {
  const std::string page =
      "page 0\n"
      "select sel\n"
      "  case 0 \"A\"\n"
      "  case 1 \"BBB\"\n"
      "  case 2 select sel2 case 0 \"CCCCC\" else \"\" end\n"
      "  else stop\n"
      "end\n"
      "\"|\"\n";
  struct Case {
    int sel, sel2;
    const char* row0;
  } cases[] = {
      {0, 0, "A    |"}, {1, 0, "BBB  |"}, {2, 0, "CCCCC|"},   {2, 1, "     |"},
      {2, 9, "     |"}, {3, 0, "      "}, {200, 0, "      "},  // a selector past the table takes the last
                                                               // entry
  };
  for (const Case& c : cases) {
    test::ScriptRun run = RunPage({page}, Language::German, {{"sel", c.sel}, {"sel2", c.sel2}});
    EXPECT_EQ(run.Row(0).substr(0, 6), c.row0) << c.sel << "/" << c.sel2;
  }
}

// A value at a display limit (999 and -999) is told apart from the others by
// its high byte and low byte together.
TEST(PageLanguageLayout, SelectHighChoosesByTheWordsHighByte) {
  const std::string page =
      "page 0\n"
      "select high lcd1\n"
      "  case 3 select lcd1 case 231 \"MAX\" else \"\" end\n"
      "  case 252 select lcd1 case 25 \"MIN\" else \"\" end\n"
      "  else \"\"\n"
      "end\n"
      "\"|\"\n";
  struct Case {
    int value;
    const char* row0;
  } cases[] = {{999, "MAX|"}, {-999, "MIN|"}, {998, "   |"}, {231, "   |"},
               {-25, "   |"}, {0, "   |"},    {743, "   |"}};
  for (const Case& c : cases) {
    test::ScriptRun run = RunPage({page}, Language::German, {{"lcd1", c.value}});
    EXPECT_EQ(run.Row(0).substr(0, 4), c.row0) << c.value;
  }
}

// The slash pair picks by language, and each language block holds only its own text; both blocks
// jump to tail so "|" follows straight on.
TEST(PageLanguageLayout, BilingualTextsLanguageBlocksAndJumps) {
  const std::string page =
      "page 0\n"
      "\"HOEHE\" / \"ALT\" \"!\"\n"
      "de \"NUR\" jump tail end\n"
      "en \"ONLY\" jump tail end\n"
      "label tail\n"
      "\"|\"\n";
  EXPECT_EQ(RunPage({page}, Language::German, {}).Row(0).substr(0, 10), "HOEHE!NUR|");
  EXPECT_EQ(RunPage({page}, Language::English, {}).Row(0).substr(0, 9), "ALT!ONLY|");
}

// Width 3 pads each sub to three cells, so "|" lands at the same column whichever sub selectcall
// picks; any sel other than 0 takes b.
TEST(PageLanguageLayout, SubsCallsAndSelectCall) {
  const std::string page =
      "page 0\n"
      "sub a width 3\n\"A\"\nend\n"
      "sub b width 3\n\"BB\"\nend\n"
      "selectcall sel\n  case 0 a\n  else b\nend\n"
      "\"|\" call a \"|\"\n";
  struct Case {
    int sel;
    const char* row0;
  } cases[] = {{0, "A  |A  |"}, {1, "BB |A  |"}, {77, "BB |A  |"}};
  for (const Case& c : cases)
    EXPECT_EQ(RunPage({page}, Language::German, {{"sel", c.sel}}).Row(0).substr(0, 8), c.row0);
}

// The macro puts its label, number and a blank in place of its arguments: qnhw -123 in "+##.#"
// shows -12.3, and mcw 7 in "-###" shows " 007", with a blank where the sign would be and the
// digit places filled with zeros.
TEST(PageLanguageLayout, MacrosNumbersAndSlots) {
  const std::string page =
      "page 7\n"
      "macro value LABEL V FORMAT\n"
      "  LABEL num V FORMAT \" \"\n"
      "end\n"
      "use value \"Q\" qnhw \"+##.#\" use value \"M\" mcw \"-###\"\n"
      "at 1 0 slot 1 3 \"|\"\n";
  auto rom = romasm::BuildRomImages(test::Sources({page}), Language::German);
  ASSERT_TRUE(rom.ok()) << rom.ErrorText();
  test::ScriptRun run = test::RunPageScript(
      rom.value.romA, 7, test::Ram(test::SmallRamMap(), {{"qnhw", -123}, {"mcw", 7}}), "01234567abcdefgh");
  EXPECT_EQ(run.Row(0).substr(0, 12), "Q-12.3 M 007");
  EXPECT_EQ(run.Row(1).substr(0, 4), "abc|");
}

}  // namespace
}  // namespace di1
