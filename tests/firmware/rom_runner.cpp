/*
 * Implements the two reference readers of rom_runner.h on top of the device's RomReader. BankRun
 * ties a reader on one bank of a ROM image to the RAM image and to the return point that the
 * control-flow and help-stream helpers share. Both runners take the bank from the page number and
 * find the start address through the bank's word table. The script runner decodes one command per
 * step: characters go to the screen, control-flow bytes go to FollowControlFlow, and other
 * commands use their operands and then set r.pos past the command. The help runner leaves the walk
 * to FollowHelpStream and only gathers its output.
 */
#include "tests/firmware/rom_runner.h"

#include "core/device/device_memory.h"
#include "core/device/rom_reader.h"
#include "core/device/script_command.h"
#include "core/help/help_stream.h"

namespace di1::test {
namespace {

// A reader over one bank of an image, started at the entry of `table`
// (image offset of a word table) number `entry`.
struct BankRun {
  RomReader rom;
  // Image offset of the bank; BankOffset turns a device address into an image offset with it.
  int32_t base;
  SelectorBytes ram;
  // Kept across calls, so that FollowControlFlow and FollowHelpStream can return from a jump they
  // followed earlier.
  ReturnPoint ret;

  BankRun(const std::vector<uint8_t>& image, int bank, const std::vector<uint8_t>& memory)
      : rom{image.data(), static_cast<int32_t>(image.size())},
        base(rom::BankBase(bank)),
        ram{memory.data(), static_cast<int32_t>(memory.size())} {}

  // The device address in word `index` of the table at device address `table`.
  int32_t TableWord(int32_t table, int32_t index) {
    return rom.WordAt(rom::TableEntryOffset(rom::BankOffset(table, base), index));
  }
  void Start(int32_t address) { rom.JumpTo(rom::BankOffset(address, base)); }
  // Reads the next word as a device address and turns it into a RAM index by taking off kRamBase.
  int32_t Variable() { return rom.Word() - kRamBase; }
};

// Little-endian signed word: for example, bytes 0xFE 0xFF give -2. An index whose two bytes do not
// both lie in the image reads as 0.
int RamWord(const std::vector<uint8_t>& ram, int index) {
  const bool inside = index >= 0 && index + 1 < static_cast<int>(ram.size());
  return static_cast<int16_t>(inside ? ram[index] | (ram[index + 1] << 8) : 0);
}

}  // namespace

ScriptRun RunPageScript(const std::vector<uint8_t>& romA, int page, const std::vector<uint8_t>& ram,
                        const std::string& slots) {
  ScriptRun run;
  BankRun bank(romA, rom::PageBank(page), ram);
  // Word PageTableIndex(page) of the table at the start of the bank window is the script's start
  // address.
  bank.Start(bank.TableWord(rom::kBankWindowStart, rom::PageTableIndex(page)));
  RomReader& r = bank.rom;
  int pos = 0;
  std::vector<int> values;
  size_t shown = 0;
  // Cells beyond the screen are not stored, but pos still advances.
  auto put = [&](int c) {
    if (pos < rom::kScreenCells) run.screen[pos] = static_cast<char>(c);
    ++pos;
  };
  // The step cap ends scripts that loop forever through control flow; broken is the reader's own
  // mark for a read outside the image.
  for (int steps = 0; steps < 100000 && !r.broken; ++steps) {
    const uint8_t b = r.Byte();
    if (r.broken) break;
    // Byte() has already advanced, so the command is decoded from the byte just read.
    const rom::ScriptCommand c = rom::DecodeScriptCommand(r.data, r.size, r.pos - 1);
    if (c.kind == rom::CommandKind::Character) {
      put(b);
    } else if (rom::IsControlFlow(b)) {
      if (!FollowControlFlow(r, b, bank.base, bank.ram, bank.ret)) break;
    } else if (!c.complete) {
      break;
    } else if (c.kind == rom::CommandKind::DeclareValues) {
      // Each declared value is stored as a RAM index, in declaration order; the ShowValue commands
      // then use these indices one after another.
      for (int k = 0; k < c.count; ++k) values.push_back(r.WordAt(c.ValueAt(k)) - kRamBase);
      run.values += c.count;
      r.pos = c.at + c.length;
    } else if (c.kind == rom::CommandKind::DeclareFields) {
      for (int k = 0; k < c.count; ++k) {
        auto attribute = [&](int i) { return r.data[c.AttributeAt(k, i)]; };
        run.fields.push_back({attribute(0), attribute(1), attribute(2), attribute(3),
                              r.WordAt(c.FieldWordAt(k, 0)) - kRamBase,
                              static_cast<int16_t>(r.WordAt(c.FieldWordAt(k, 1))),
                              static_cast<int16_t>(r.WordAt(c.FieldWordAt(k, 2)))});
      }
      r.pos = c.at + c.length;
    } else if (c.kind == rom::CommandKind::ShowValue) {
      // A ShowValue command beyond the declared values reads RAM index 0.
      int v = RamWord(ram, shown < values.size() ? values[shown] : 0);
      ++shown;
      const bool negative = v < 0;
      if (negative) v = -v;
      const int digits[rom::kMaxDigitPlaces] = {v / 10000, v % 10000 / 1000, v % 1000 / 100, v % 100 / 10,
                                                v % 10};
      // n counts the digit places of the format and q the place a point comes before. With the
      // five places above, a format of three digits with a point before the third prints 123 as
      // 12.3.
      int n = 0, q = -1;
      for (int k = 0; k < c.count; ++k) {
        const uint8_t f = r.data[c.OperandsAt() + k];
        if (f == rom::kFormatSign)
          put(negative ? '-' : '+');
        else if (f == rom::kFormatMinus)
          put(negative ? '-' : ' ');
        else if (f == rom::kFormatArrow)
          put(negative ? rom::kArrowLeft : rom::kArrowRight);
        else if (f == rom::kFormatPoint)
          q = n;
        else
          ++n;
      }
      // Only the last n places are printed, so leading zeros are kept; a format with more places
      // than kMaxDigitPlaces prints no digits.
      for (int k = 0; k < n && n <= rom::kMaxDigitPlaces; ++k) {
        if (k == q) put('.');
        put('0' + digits[rom::kMaxDigitPlaces - n + k]);
      }
      r.pos = c.at + c.length;
    } else if (c.kind == rom::CommandKind::TextSlot) {
      // Slot s starts at kTextSlotLength × s in slots.
      size_t i = rom::kTextSlotLength * c.Slot();
      for (int k = 0; k < c.count; ++k, ++i)
        put(i < slots.size() ? static_cast<unsigned char>(slots[i]) : 'X');
      r.pos = c.at + c.length;
    } else {
      break;
    }
  }
  return run;
}

// Two lookups: the bank's window table gives the page's help table, and word help of that table
// gives the start of the stream.
std::string RunHelpStream(const std::vector<uint8_t>& romB, int page, int help,
                          const std::vector<uint8_t>& ram) {
  BankRun bank(romB, rom::HelpBank(page), ram);
  bank.Start(bank.TableWord(bank.TableWord(rom::kBankWindowStart, rom::HelpTableEntry(page)), help));
  std::string text;
  FollowHelpStream(
      bank.rom, bank.base, bank.ram, bank.ret, [&text](uint8_t code) { text += static_cast<char>(code); },
      [&text] { text += "\n"; });
  return text;
}

}  // namespace di1::test
