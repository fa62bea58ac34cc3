/*
 * Tests BuildHelpText, which follows a page table and a field table in ROM image B to a help
 * stream. It turns the stream's bytes into UTF-8 text in help.text. txtnr picks the bank and the
 * page table entry, and the cursor's helpNumber picks the field table entry. Stream codes add
 * characters or line breaks, jump, select, call, return or end. The broken-data cases check that a
 * lookup leading outside the image ends the text.
 */
#include "core/help/help_text.h"

#include <gtest/gtest.h>

#include "core/device/cp1252.h"
#include "tests/core/lcd_fixture.h"

namespace di1 {
namespace {

using test::Code;
using test::LcdFixture;
using test::Ram;
using test::Word;

// Help data of page 5 (bank 2): page table entry 7 -> field table at 0x6100,
// entry 3 -> stream at 0x7000.
constexpr int kBank = 2;
constexpr int kStream = 0x7000;

std::string HelpOf(LcdFixture& fx, const std::vector<uint8_t>& stream) {
  // Page table entry page + 2, here 0x6000 + 14. The word stored there is the field table address.
  fx.PlaceB(kBank, 0x6000 + 2 * (5 + 2), Code({Word{0x6100}}));
  fx.PlaceB(kBank, 0x6100 + 2 * 3, Code({Word{kStream}}));
  fx.PlaceB(kBank, kStream, stream);
  fx.sim->logic.txtnr = 5;
  fx.sim->cursor.helpNumber = 3;
  BuildHelpText(*fx.sim);
  return fx.sim->help.text;
}

TEST(HelpStream, CharactersLineBreaksAndUnderscores) {
  struct Case {
    const char* name;
    std::vector<uint8_t> stream;
    std::string text;
  };
  // A run of breaks (13) gives at most two line breaks, and a single break gives one. An
  // underscore (95) is dropped without ending a run, while any other character starts a new run.
  const Case cases[] = {
      {"three breaks give one empty line", {65, 13, 13, 13, 66, 0}, "A\r\n\r\nB"},
      {"underscore dropped, 10 ends", {65, 95, 66, 10, 67}, "AB"},
      {"two breaks", {65, 13, 13, 66, 0}, "A\r\n\r\nB"},
      {"one break", {65, 13, 66, 0}, "A\r\nB"},
      {"many breaks", {65, 13, 13, 13, 13, 13, 13, 66, 0}, "A\r\n\r\nB"},
      {"a character restarts the count", {13, 13, 65, 13, 13, 13, 66, 0}, "\r\n\r\nA\r\n\r\nB"},
      {"underscores between breaks do not", {65, 13, 95, 13, 95, 13, 66, 0}, "A\r\n\r\nB"},
      {"every end code ends", {65, 6, 66}, "A"},
      {"end code 12", {65, 12, 66}, "A"},
      {"end code 14", {65, 14, 66}, "A"},
      {"end code 31", {65, 31, 66}, "A"},
      {"Windows-1252 letters become UTF-8",
       {0xC4, 0xDF, 0x80, 0xB0, 0},
       "\xC3\x84\xC3\x9F\xE2\x82\xAC\xC2\xB0"},
      {"code 127 is kept", {127, 0}, "\x7F"},
  };
  for (const Case& c : cases) {
    LcdFixture fx;
    EXPECT_EQ(HelpOf(fx, c.stream), c.text) << c.name;
  }
}

TEST(HelpStream, JumpsCallsAndReturnsDoNotRestartTheBreakCount) {
  LcdFixture fx;
  fx.PlaceB(kBank, 0x7100, Code({13, 4}));  // routine: one break
  fx.PlaceB(kBank, 0x7200, Code({13, 5, Word{0x7300}, Word{0x7100}}));
  fx.PlaceB(kBank, 0x7300, Code({13, "B", 0}));
  // The main stream jumps to 0x7200, which adds a break and calls 0x7100 with 0x7300 as return
  // address. That routine adds a break and returns, and 0x7300 adds the third. So three breaks
  // spread over a jump, a call and a return still collapse to two.
  EXPECT_EQ(HelpOf(fx, Code({"A", 1, Word{0x7200}})), "A\r\n\r\nB");
}

TEST(HelpStream, SelectTakesTheEntryOrTheLast) {
  struct Case {
    int selector;
    const char* text;
  } cases[] = {{0, "<x>"}, {1, "<y>"}, {2, "<y>"}, {200, "<y>"}};
  for (const Case& c : cases) {
    LcdFixture fx;
    fx.sim->mem.ram[test::kSelector] = static_cast<uint8_t>(c.selector);
    fx.PlaceB(kBank, 0x7100, Code({"x", 4}));
    fx.PlaceB(kBank, 0x7110, Code({"y", 4}));
    fx.PlaceB(kBank, 0x7200, Code({">", 0}));
    // Code 3 takes a return address, a RAM variable, an entry count and the entries, and calls the
    // entry the variable selects. A selector at or past the count takes the last entry, so 2 and
    // 200 both give y.
    EXPECT_EQ(
        HelpOf(fx, Code({"<", 3, Word{0x7200}, Ram(test::kSelector), Word{2}, Word{0x7100}, Word{0x7110}})),
        c.text)
        << c.selector;
    // The same with a plain select that jumps on.
    LcdFixture fx2;
    fx2.sim->mem.ram[test::kSelector] = static_cast<uint8_t>(c.selector);
    fx2.PlaceB(kBank, 0x7100, Code({"x>", 0}));
    fx2.PlaceB(kBank, 0x7110, Code({"y>", 0}));
    EXPECT_EQ(HelpOf(fx2, Code({"<", 2, Ram(test::kSelector), Word{2}, Word{0x7100}, Word{0x7110}})), c.text)
        << c.selector;
  }
}

TEST(HelpStream, ACallInsideACallOverwritesTheReturnAddress) {
  LcdFixture fx;
  fx.PlaceB(kBank, 0x7100, Code({"O", 5, Word{0x7110}, Word{0x7200}}));  // outer calls inner
  fx.PlaceB(kBank, 0x7110, Code({"o", 4}));                              // outer returns
  fx.PlaceB(kBank, 0x7200, Code({"I", 4}));
  fx.PlaceB(kBank, 0x7300, Code({"M", 0}));
  // A stack would give "OIoM"; with one return address the outer return goes
  // back to "o" again and again, until the step limit ends the text.
  const std::string text = HelpOf(fx, Code({5, Word{0x7300}, Word{0x7100}}));
  // Trace: the main call returns to 0x7300, but 0x7100's own call replaces that with 0x7110. After
  // I, every return lands on o again.
  EXPECT_EQ(text.substr(0, 5), "OIooo");
  EXPECT_EQ(text.find('M'), std::string::npos);
}

// Pages up to 2 take their help from bank 0, page 3 from bank 1, pages 4 and
// above from bank 2; the page table entry is page + 2, the field table entry
// the help number.
TEST(HelpText, BankAndTableEntriesByPageAndHelpNumber) {
  struct Case {
    int page, bank;
  } cases[] = {{-1, 0}, {0, 0}, {2, 0}, {3, 1}, {4, 2}, {23, 2}};
  for (const Case& c : cases) {
    LcdFixture fx;
    for (int bank = 0; bank < 3; ++bank) {
      // Every bank gets the same layout, so only the text tells the banks apart. Entry 6 holds
      // other text, so reading any entry but 7 shows up.
      fx.PlaceB(bank, 0x6000 + 2 * (c.page + 2), Code({Word{0x6200}}));
      fx.PlaceB(bank, 0x6200 + 2 * 7, Code({Word{0x6400}}));
      fx.PlaceB(bank, 0x6200 + 2 * 6, Code({Word{0x6500}}));
      fx.PlaceB(bank, 0x6400, Code({"bank", 48 + bank, 0}));
      fx.PlaceB(bank, 0x6500, Code({"wrong entry", 0}));
    }
    fx.sim->logic.txtnr = c.page;
    fx.sim->cursor.helpNumber = 7;
    BuildHelpText(*fx.sim);
    EXPECT_EQ(fx.sim->help.text, "bank" + std::to_string(c.bank)) << "page " << c.page;
  }
}

TEST(HelpText, RebuiltFromScratchEachTime) {
  LcdFixture fx;
  HelpOf(fx, Code({"first", 0}));
  EXPECT_EQ(HelpOf(fx, Code({"2nd", 0})), "2nd");
}

TEST(BrokenHelpData, EndsTheTextWhereItWouldLeadOutside) {
  struct Case {
    const char* name;
    std::vector<uint8_t> stream;
    std::string text;
  };
  // The last case jumps back to its own break, so breaks repeat at the two-break cap until the
  // steps run out.
  const Case cases[] = {
      {"jump past ROM image B", Code({"A", 1, Word{0xF000}, "B"}), "A"},
      {"select on a variable outside RAM", Code({"A", 2, Word{0x8000}, Word{1}, Word{kStream}}), "A"},
      {"select from an empty table", Code({"A", 2, Ram(test::kSelector), Word{0}, "B", 0}), "A"},
      {"select entry outside", Code({"A", 2, Ram(test::kSelector), Word{1}, Word{0xFFFF}}), "A"},
      {"call into nowhere", Code({"A", 5, Word{kStream}, Word{0xFFFF}}), "A"},
      {"loop without end", Code({"A", 13, 1, Word{kStream + 1}}), "A\r\n\r\n"},
  };
  for (const Case& c : cases) {
    LcdFixture fx;
    EXPECT_EQ(HelpOf(fx, c.stream), c.text) << c.name;
  }
}

TEST(BrokenHelpData, ARunawayTextStopsAtTheStepLimit) {
  LcdFixture fx;
  const std::string text = HelpOf(fx, Code({"AB", 1, Word{kStream}}));
  // The jump back repeats AB until the step limit. The bounds only require that it ran many times
  // and stayed within 65536 bytes.
  EXPECT_GT(text.size(), 1000u);
  EXPECT_LE(text.size(), 65536u);
}

TEST(BrokenHelpData, TablesOutsideTheImageGiveAnEmptyText) {
  LcdFixture fx;
  HelpOf(fx, Code({"text", 0}));
  fx.PlaceB(kBank, 0x6100 + 2 * 3, Code({Word{0xFFFF}}));  // stream outside
  BuildHelpText(*fx.sim);
  EXPECT_EQ(fx.sim->help.text, "");
  // The field table address 0x1000 lies below 0x6000, where the tables start.
  fx.PlaceB(kBank, 0x6000 + 2 * 7, Code({Word{0x1000}}));  // field table outside
  BuildHelpText(*fx.sim);
  EXPECT_EQ(fx.sim->help.text, "");
  fx.sim->logic.txtnr = -30000;  // page table entry outside
  BuildHelpText(*fx.sim);
  EXPECT_EQ(fx.sim->help.text, "");
}

TEST(BrokenHelpData, TheEndOfROMImageBEndsTheText) {
  LcdFixture fx;
  fx.PlaceB(kBank, 0xAFFE, Code({"YZ"}));
  // The jump lands on the image's last two bytes, and the text stops after them although no end
  // code follows.
  EXPECT_EQ(HelpOf(fx, Code({"X", 1, Word{0xAFFE}})), "XYZ");
}

// A return before any call continues at image offset 0, the start of bank
// 0's page table.
TEST(HelpStream, AReturnWithoutACallGoesToTheImageStart) {
  LcdFixture fx;
  fx.PlaceB(0, 0x6000, Code({"start", 0}));
  EXPECT_EQ(HelpOf(fx, Code({"A", 4})), "Astart");
}

TEST(Cp1252, UndefinedCodesKeepTheirNumber) {
  struct Case {
    int code;
    char32_t unicode;
  } cases[] = {{0x41, 0x41}, {0x80, 0x20AC}, {0x81, 0x81},   {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90},
               {0x9D, 0x9D}, {0x9F, 0x178},  {0x96, 0x2013}, {0xA0, 0xA0}, {0xFF, 0xFF}};
  // 0x80, 0x96 and 0x9F map to other code points. Undefined slots such as 0x81 or 0x8D return
  // their own value, and 0xA0 to 0xFF equal their Unicode number.
  for (const Case& c : cases) EXPECT_EQ(Cp1252ToUnicode(static_cast<uint8_t>(c.code)), c.unicode) << c.code;
}

}  // namespace
}  // namespace di1

namespace di1 {
namespace {

TEST(BrokenHelpData, AJumpBeforeTheImageStartEndsTheText) {
  test::LcdFixture fx;
  // Page 1 reads from bank 0, at entry 3 (0x6006). Help number 0 takes the field table's first
  // word.
  fx.PlaceB(0, 0x6000 + 2 * (1 + 2), test::Code({test::Word{0x6100}}));
  fx.PlaceB(0, 0x6100, test::Code({test::Word{0x6200}}));
  // 0x5FFF is one byte below 0x6000, where bank 0's page table starts.
  fx.PlaceB(0, 0x6200, test::Code({"A", 1, test::Word{0x5FFF}}));
  fx.sim->logic.txtnr = 1;
  fx.sim->cursor.helpNumber = 0;
  BuildHelpText(*fx.sim);
  EXPECT_EQ(fx.sim->help.text, "A");
}

}  // namespace
}  // namespace di1
