// Scripts that break the limits of the renderer's tables stop where they
// would break them; nothing is read or written outside a table.

#include <gtest/gtest.h>

#include "core/lcd/field_cursor.h"
#include "core/lcd/page_script.h"
#include "core/lcd/renderer.h"
#include "tests/core/lcd_fixture.h"

namespace di1 {
namespace {

using test::Code;
using test::LcdFixture;
using test::Ram;
using test::Word;

// Concatenates `piece` `times` times, then `tail`. For example, Repeat({'A'}, 300, {0}) gives 300
// 'A' bytes and one end byte, 301 in all.
std::vector<uint8_t> Repeat(std::vector<uint8_t> piece, int times, std::vector<uint8_t> tail = {}) {
  std::vector<uint8_t> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), piece.begin(), piece.end());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

// Bank 1 gets base 1 × 0x5000. The screen is blanked with spaces and every field attribute is set
// to 255, so afterwards the buffers hold only what this one run wrote.
ScriptEnd RunAt(LcdFixture& fx, int bank, int address) {
  fx.sim->render.bankBase = bank * 0x5000;
  fx.sim->render.screen.fill(' ');
  fx.sim->render.fieldAttributes.fill(255);
  return RunPageScript(ScreenOf(*fx.sim), address);
}

TEST(BrokenPageScript, StopsWhereItWouldBreakALimit) {
  struct Case {
    const char* name;
    std::vector<uint8_t> script;  // placed at 0x7000 of bank 1
    std::string row0;             // what was shown before the stop
  };
  // As the cases use them, 1 jumps to a word, 5 calls with the return word then the target word, 4
  // returns, and 2 selects by a RAM variable, a count and entries. In the loop cases 0x7001 is the
  // command byte right after "A", so the jump or call lands on itself and draws nothing more. In
  // the "more numbers" case the one declared value feeds the first number, and the second number
  // stops the script.
  const Case cases[] = {
      {"jump before the start of ROM image A", Code({"A", 1, Word{0x0FFF}}), "A"},
      {"jump past ROM image A", Code({"A", 1, Word{0xFFFF}}), "A"},
      {"call into nowhere", Code({"A", 5, Word{0x7100}, Word{0x0000}}), "A"},
      {"return without a call", Code({"A", 4, "B", 0}), "A"},
      {"select on a variable outside RAM", Code({"A", 2, Word{0x1234}, Word{1}, Word{0x7000}}), "A"},
      {"select from an empty table", Code({"A", 2, Ram(test::kSelector), Word{0}, "B", 0}), "A"},
      {"select entry pointing outside", Code({"A", 2, Ram(test::kSelector), Word{1}, Word{0x0001}}), "A"},
      {"number without a declared value", Code({"A", 8, "##", 9, "B", 0}), "A"},
      {"more numbers than declared values", Code({6, 1, Ram(test::kValueA), 8, "#", 9, 8, "#", 9, "B", 0}),
       "0"},
      {"value outside RAM", Code({"A", 6, 1, Word{0x0010}, 8, "#", 9, "B", 0}), "A"},
      {"loop without end", Code({"A", 1, Word{0x7001}}), "A"},
      {"silent loop through call and return", Code({"A", 5, Word{0x7001}, Word{0x7001}}), "A"},
  };
  for (const Case& c : cases) {
    LcdFixture fx;
    fx.PlaceA(1, 0x7000, c.script);
    EXPECT_EQ(RunAt(fx, 1, 0x7000), ScriptEnd::BrokenData) << c.name;
    // Row 0 is 20 cells wide, so the expected text is padded with spaces to that width.
    std::string expected = c.row0 + std::string(20 - c.row0.size(), ' ');
    EXPECT_EQ(fx.ScreenRow(0), expected) << c.name;
  }
}

// The screen holds cells 0..240. The 300 characters fill every cell, and the 242nd character stops
// the run.
TEST(BrokenPageScript, AtMost241CharactersAreStored) {
  LcdFixture fx;
  fx.PlaceA(1, 0x7000, Repeat({'A'}, 300, {0}));
  EXPECT_EQ(RunAt(fx, 1, 0x7000), ScriptEnd::BrokenData);
  for (uint8_t c : fx.sim->render.screen) EXPECT_EQ(c, 'A');

  // A number or a text slot that would pass the end stops there too.
  LcdFixture fx2;
  fx2.SetRamWord(test::kValueA, 12345);
  // The 238 'B's fill cells 0..237. Then 12345 puts '1', '2' and '3' in cells 238..240. The fourth
  // digit would land in cell 241, so the script stops there and 'C' is never drawn.
  fx2.PlaceA(1, 0x7000, Repeat({'B'}, 238, Code({6, 1, Ram(test::kValueA), 8, "#####", 9, "C", 0})));
  EXPECT_EQ(RunAt(fx2, 1, 0x7000), ScriptEnd::BrokenData);
  EXPECT_EQ(fx2.sim->render.screen[238], '1');
  EXPECT_EQ(fx2.sim->render.screen[240], '3');
}

// The 52 addresses fill variables[0..50] with 0x300 + 2·i, so variables[50] is 0x364. The 52nd
// address stops the script before 'X'.
TEST(BrokenPageScript, AtMost51ValuesAreDeclared) {
  LcdFixture fx;
  std::vector<uint8_t> script = {6, 52};
  for (int i = 0; i < 52; ++i) {
    auto w = Code({Ram(0x300 + 2 * i)});
    script.insert(script.end(), w.begin(), w.end());
  }
  script.insert(script.end(), {'X', 0});
  fx.PlaceA(1, 0x7000, script);
  EXPECT_EQ(RunAt(fx, 1, 0x7000), ScriptEnd::BrokenData);
  EXPECT_EQ(fx.sim->render.variables[50], 0x300 + 2 * 50);
  EXPECT_EQ(fx.ScreenRow(0)[0], ' ');
}

TEST(BrokenPageScript, AtMost40FieldsAreDeclaredAndTheCursorStaysInside) {
  LcdFixture fx;
  // 30 fields, then 11 more: 10 of those fit, then the script stops.
  auto fields = [](int n, int row) {
    std::vector<uint8_t> s = {7, static_cast<uint8_t>(n)};
    for (int i = 0; i < n; ++i)
      s.insert(s.end(), {static_cast<uint8_t>(row), static_cast<uint8_t>(i % 20), 1, 7});
    for (int i = 0; i < n; ++i) {
      auto w = Code({Ram(0x400 + 2 * i), Word{0}, Word{i}});
      s.insert(s.end(), w.begin(), w.end());
    }
    return s;
  };
  std::vector<uint8_t> script = fields(30, 1);
  auto more = fields(11, 2);
  script.insert(script.end(), more.begin(), more.end());
  script.insert(script.end(), {'X', 0});
  fx.PageScript(5, script);
  fx.ShowPage(5);
  Render(*fx.sim);
  fx.sim->logic.csrnr = 45;
  UpdateFieldCursor(*fx.sim);
  const auto& a = fx.sim->render.fieldAttributes;
  EXPECT_EQ(a[4 * 39], 2);
  EXPECT_EQ(a[4 * 39 + 1], 9);
  EXPECT_EQ(fx.sim->render.fieldWords[3 * 39 + 2], 9);
  EXPECT_EQ(fx.ScreenRow(0)[0], ' ');
  EXPECT_EQ(fx.sim->cursor.lastFieldIndex, 39);
  EXPECT_EQ(fx.sim->logic.csrnr, 39);
}

TEST(BrokenPageScript, TextSlotReadingPastTheSpareCharacterStops) {
  LcdFixture fx;
  auto& slots = fx.sim->logic.textSlots;
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<uint8_t>('a' + i % 26);
  // Slot code 72 is 72 % 26 = 20 letters past 'a', which is 'u'. The nine readable codes therefore
  // show "uvwxyzabc", and the tenth '#' stops the run.
  fx.PlaceA(1, 0x7000, Code({19, "##########", 20, "X", 0}));
  EXPECT_EQ(RunAt(fx, 1, 0x7000), ScriptEnd::BrokenData);
  // Slot 9 is codes 72..79 and the spare 80: nine characters, then the stop.
  EXPECT_EQ(fx.ScreenRow(0), "uvwxyzabc           ");
}

TEST(BrokenPageScript, ReadingOffTheEndOfROMImageAStops) {
  struct Case {
    const char* name;
    std::vector<uint8_t> tail;  // placed at the very end of bank 1
    std::string row0;
  } cases[] = {
      {"characters without an end", Code({"AB"}), "AB"},
      {"format without its end", Code({"A", 6, 1, Ram(test::kValueA), 8, "##"}), "A"},
      {"field declaration cut short", Code({"A", 7, 2, 1, 1, 1, 1, 2, 2, 2, 2, 0xC0}), "A"},
      {"value declaration cut short", Code({"A", 6, 3, Ram(test::kValueA), 0x02}), "A"},
      {"text slot without its end", Code({"A", 10, "##"}), "Aaa"},
      {"jump operand cut short", Code({"A", 1, 0x00}), "A"},
      {"select table cut short", Code({"A", 2, Ram(test::kSelector), Word{3}, Word{0x7000}}), "A"},
  };
  for (const Case& c : cases) {
    LcdFixture fx;
    fx.sim->mem.ram[test::kSelector] = 2;
    fx.sim->logic.textSlots.fill('a');
    // The tail's last byte sits just before 0xB000, so every case runs out of bytes in the middle
    // of a command. Selector 2 makes the short table reach for its third entry, and the 'a' slots
    // give "aa" before the stop.
    const int address = 0xB000 - static_cast<int>(c.tail.size());
    fx.PlaceA(1, address, c.tail);
    EXPECT_EQ(RunAt(fx, 1, address), ScriptEnd::BrokenData) << c.name;
    EXPECT_EQ(fx.ScreenRow(0), c.row0 + std::string(20 - c.row0.size(), ' ')) << c.name;
  }
}

TEST(BrokenPageScript, PageTableEntryOutsideTheImageShowsNothing) {
  LcdFixture fx;
  fx.PageEntry(5, 0x0000);
  fx.ShowPage(5);
  Render(*fx.sim);
  EXPECT_EQ(fx.ScreenRow(0), std::string(20, ' '));
}

TEST(BrokenPageScript, AValueAtTheLastRamIndexReadsItsMissingHighByteAs0) {
  LcdFixture fx;
  fx.sim->mem.ram[16383] = 42;
  // The value at 0xFFFF starts at the last RAM index. Its low byte is 42 and the missing high byte
  // counts as 0, so the number shows +00042 and the run ends with EndCode.
  fx.PlaceA(1, 0x7000, Code({6, 1, Word{0xFFFF}, 8, "+#####", 9, 0}));
  EXPECT_EQ(RunAt(fx, 1, 0x7000), ScriptEnd::EndCode);
  EXPECT_EQ(fx.ScreenRow(0).substr(0, 6), "+00042");
}

}  // namespace
}  // namespace di1
