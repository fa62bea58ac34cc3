/*
 * Tests the RAM map parser of the ROM assembler. They cover the addresses, sizes and kinds it
 * hands out, the line-numbered errors it reports, the CR LF symbol file built from a map, and the
 * firmware's own map checked against the variable catalogue. Each test parses map text with
 * romasm::ParseRamMap and then either looks labels up with Find or searches the errors with
 * test::HasError; only map.ok() decides whether map.value may be read.
 */
#include <gtest/gtest.h>

#include "core/device/firmware_vars.h"
#include "firmware/romasm/assembler.h"
#include "tests/firmware/firmware_fixture.h"

namespace di1 {
namespace {

using romasm::RamKind;

TEST(RamMap, GivesOutAddressesInOrderWithSizes) {
  // Traced from the expectations below: the map starts at 0xC000. txtnrw and lcd1..lcd3 take two
  // bytes each (0xC000..0xC007), menuesw0..menuesw2 one byte each (0xC008..0xC00A), and namesp 18
  // bytes from 0xC00B. The org line then moves the form99aw..form99cw words to 0xC100, 0xC102 and
  // 0xC104.
  auto map = romasm::ParseRamMap({"m.txt",
                                  "# comment\n"
                                  "word txtnrw lcd1..lcd3\n"
                                  "byte menuesw0..menuesw2\n"
                                  "text 18 namesp\n"
                                  "org 0xC100\n"
                                  "word form99aw..form99cw\n"});
  ASSERT_TRUE(map.ok()) << map.ErrorText();
  struct Expect {
    const char* name;
    int address, size;
    RamKind kind;
  } expected[] = {
      {"txtnrw", 0xC000, 2, RamKind::Word},   {"lcd1", 0xC002, 2, RamKind::Word},
      {"lcd3", 0xC006, 2, RamKind::Word},     {"menuesw0", 0xC008, 1, RamKind::Byte},
      {"menuesw2", 0xC00A, 1, RamKind::Byte}, {"namesp", 0xC00B, 18, RamKind::Text},
      {"form99aw", 0xC100, 2, RamKind::Word}, {"form99bw", 0xC102, 2, RamKind::Word},
      {"form99cw", 0xC104, 2, RamKind::Word},
  };
  // 1 + 3 + 3 + 1 + 3 = 11 labels, so range ends count as labels; lcd2 and menuesw1 are not in the
  // table but are counted here.
  EXPECT_EQ(map.value.labels.size(), 11u);
  for (const Expect& e : expected) {
    const romasm::RamLabel* l = map.value.Find(e.name);
    ASSERT_NE(l, nullptr) << e.name;
    EXPECT_EQ(l->address, e.address) << e.name;
    EXPECT_EQ(l->size, e.size) << e.name;
    EXPECT_EQ(l->kind, e.kind) << e.name;
  }
  // lcd2 sits in the middle of a range, so this also checks that a range expands its inner names.
  EXPECT_NE(map.value.Find("LCD2"), nullptr);  // names are found in any case
}

TEST(RamMap, ErrorsNameTheLine) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"word qnhw\nword qnhw", "m.txt:2: label 'qnhw' already given at line 1"},
      {"word QNHW", "m.txt:1: bad label name 'QNHW'"},
      {"word a..b9", "m.txt:1: cannot expand the range 'a..b9'"},
      {"org 0xFFFF\nword last", "m.txt:2: label 'last' does not fit below 0x10000"},
      {"org 0xC100\norg 0xC000", "m.txt:2: org goes back"},
      {"long x", "m.txt:1: unknown line 'long'"},
      {"text x", "m.txt:1: text needs a size"},
      {"word pagetab", "m.txt:1: 'pagetab' is the name of a ROM symbol"},
      {"", "m.txt:1: the RAM map names no label"},
  };
  for (const Case& c : cases) {
    auto map = romasm::ParseRamMap({"m.txt", c.text});
    EXPECT_TRUE(test::HasError(map.errors, c.expected)) << c.text << "\n got:\n" << map.ErrorText();
  }
  // A byte may end at 0xFFFF, a word may not start there.
  EXPECT_TRUE(romasm::ParseRamMap({"m.txt", "org 0xFFFF\nbyte last"}).ok());
}

// The lines after the first two are read as a name, a tab and a four-digit hex address at the end
// of the line; those two header lines are skipped unread.
TEST(RamMap, SymbolFileIsSortedUpperCaseWithAddressLast) {
  auto map = romasm::ParseRamMap({"m.txt", "word zeta alpha b_c b9\nbyte menu\n"});
  ASSERT_TRUE(map.ok());
  const std::string sym = romasm::SymbolFileText(map.value);
  std::vector<std::string> lines;
  for (size_t start = 0; start < sym.size();) {
    const size_t end = sym.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    lines.push_back(sym.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_GE(lines.size(), 3u);
  std::vector<std::string> names;
  bool romSymbol = false;
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const std::string name = l.substr(0, l.find('\t'));
    const std::string address = l.substr(l.size() - 4);
    names.push_back(name);
    // A string comparison works as a numeric one here because the addresses are four upper-case
    // hex digits and '0'..'9' sort before 'A'..'F'.
    romSymbol = romSymbol || address < "C000";
    const romasm::RamLabel* ram = map.value.Find(name);
    if (ram) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%04X", ram->address);
      EXPECT_EQ(address, hex) << l;
    }
  }
  // Plain byte order, so B9 comes before B_C ('9' is 0x39, '_' is 0x5F).
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const char* n : {"ALPHA", "B9", "B_C", "MENU", "ZETA"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  EXPECT_TRUE(romSymbol) << "the symbol file lists ROM symbols too";
}

// Runs the map the firmware is built from; CheckLabelLookup returns a list of problems, and an
// empty list passes.
TEST(RamMap, EveryLabelOfTheFirmwareIsFoundByTheLookup) {
  auto source = romasm::ReadSource(DI1_SOURCE_DIR "/firmware/ram_map.txt");
  ASSERT_TRUE(source.ok());
  auto map = romasm::ParseRamMap(source.value);
  ASSERT_TRUE(map.ok()) << map.ErrorText();
  EXPECT_TRUE(romasm::CheckLabelLookup(map.value).empty());
  for (const romasm::RamLabel& l : map.value.labels)
    EXPECT_FALSE(l.kind == RamKind::Word && l.address == 0xFFFF) << l.name;
}

TEST(RamMap, HoldsEveryVariableOfTheCatalogue) {
  auto map = romasm::ParseRamMap(romasm::ReadSource(DI1_SOURCE_DIR "/firmware/ram_map.txt").value);
  ASSERT_TRUE(map.ok()) << map.ErrorText();
  for (int i = 0; i < kVarCount; ++i) EXPECT_NE(map.value.Find(Label(VarAt(i))), nullptr) << VarAt(i);
}

TEST(RamMap, NumberedVariablesOfTheCatalogueCountInOrder) {
  // The families are reached by number; a name out of order would hand the
  // logic another variable.
  for (int line = 1; line <= 6; ++line) {
    EXPECT_EQ(Label(InfoTypeVar(line)), "infnr" + std::to_string(line) + "w");
    EXPECT_EQ(Label(StepCounterVar(line)), "swzlr" + std::to_string(line) + "w");
  }
  for (int n = 1; n <= 64; ++n) {
    // For example, lcd1..lcd14 and lcd20..lcd24, lcd30..lcd34 up to lcd60..lcd64 exist, while
    // lcd15..lcd19 or lcd25 make LcdVar throw.
    const bool exists = n <= 14 || (n >= 20 && n % 10 <= 4);
    if (exists)
      EXPECT_EQ(Label(LcdVar(n)), "lcd" + std::to_string(n));
    else
      EXPECT_THROW(LcdVar(n), std::out_of_range) << n;
  }
}

TEST(RamMap, MoreLabelsThanTheTableHoldsIsAnError) {
  // 3 × 999 + 5 = 3002 names from one line, each a byte.
  auto map = romasm::ParseRamMap({"m.txt", "byte a1..a999 b1..b999 c1..c999 d1..d5\n"});
  EXPECT_TRUE(test::HasError(map.errors, "more labels than the symbol table holds"));
}

}  // namespace
}  // namespace di1
