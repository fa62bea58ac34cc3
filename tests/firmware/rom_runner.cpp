#include "tests/firmware/rom_runner.h"

#include "core/device/device_memory.h"
#include "core/device/rom_reader.h"
#include "core/help/help_stream.h"

namespace di1::test {
namespace {

// A reader over one bank of an image, started at the entry of `table`
// (image offset of a word table) number `entry`.
struct BankRun {
  RomReader rom;
  int32_t base;
  SelectorBytes ram;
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
  int32_t Variable() { return rom.Word() - kRamBase; }
};

int RamWord(const std::vector<uint8_t>& ram, int index) {
  const bool inside = index >= 0 && index + 1 < static_cast<int>(ram.size());
  return static_cast<int16_t>(inside ? ram[index] | (ram[index + 1] << 8) : 0);
}

}  // namespace

ScriptRun RunPageScript(const std::vector<uint8_t>& romA, int page, const std::vector<uint8_t>& ram,
                        const std::string& slots) {
  ScriptRun run;
  BankRun bank(romA, rom::PageBank(page), ram);
  bank.Start(bank.TableWord(rom::kBankWindowStart, rom::PageTableIndex(page)));
  RomReader& r = bank.rom;
  int pos = 0;
  std::vector<int> values;
  size_t shown = 0;
  auto put = [&](int c) {
    if (pos < rom::kScreenCells) run.screen[pos] = static_cast<char>(c);
    ++pos;
  };
  for (int steps = 0; steps < 100000 && !r.broken; ++steps) {
    const uint8_t b = r.Byte();
    if (b >= rom::kFirstCharacter) {
      put(b);
    } else if (rom::IsControlFlow(b)) {
      if (!FollowControlFlow(r, b, bank.base, bank.ram, bank.ret)) break;
    } else if (b == rom::kDeclareValues) {
      const int n = r.Byte();
      for (int k = 0; k < n; ++k) values.push_back(bank.Variable());
      run.values += n;
    } else if (b == rom::kDeclareFields) {
      const int n = r.Byte();
      std::vector<ScriptField> fields(n);
      for (ScriptField& f : fields) f = {r.Byte(), r.Byte(), r.Byte(), r.Byte(), 0, 0, 0};
      for (ScriptField& f : fields) {
        f.ramIndex = bank.Variable();
        f.low = static_cast<int16_t>(r.Word());
        f.high = static_cast<int16_t>(r.Word());
      }
      run.fields.insert(run.fields.end(), fields.begin(), fields.end());
    } else if (b == rom::kShowValue) {
      int v = RamWord(ram, shown < values.size() ? values[shown] : 0);
      ++shown;
      const bool negative = v < 0;
      if (negative) v = -v;
      const int digits[rom::kMaxDigitPlaces] = {v / 10000, v % 10000 / 1000, v % 1000 / 100, v % 100 / 10, v % 10};
      int n = 0, q = -1;
      for (uint8_t f = r.Byte(); !r.broken && f != rom::kFormatEnd; f = r.Byte()) {
        if (f == rom::kFormatSign) put(negative ? '-' : '+');
        else if (f == rom::kFormatMinus) put(negative ? '-' : ' ');
        else if (f == rom::kFormatArrow) put(negative ? rom::kArrowLeft : rom::kArrowRight);
        else if (f == rom::kFormatPoint) q = n;
        else ++n;
      }
      for (int k = 0; k < n && n <= rom::kMaxDigitPlaces; ++k) {
        if (k == q) put('.');
        put('0' + digits[rom::kMaxDigitPlaces - n + k]);
      }
    } else if (rom::IsTextSlot(b)) {
      size_t i = rom::kTextSlotLength * (b - rom::kFirstTextSlot);
      for (uint8_t c = r.Byte(); !r.broken && c != rom::kTextSlotEnd; c = r.Byte(), ++i)
        put(i < slots.size() ? static_cast<unsigned char>(slots[i]) : 'X');
    } else {
      break;
    }
  }
  return run;
}

std::string RunHelpStream(const std::vector<uint8_t>& romB, int page, int help, const std::vector<uint8_t>& ram) {
  BankRun bank(romB, rom::HelpBank(page), ram);
  bank.Start(bank.TableWord(bank.TableWord(rom::kBankWindowStart, rom::HelpTableEntry(page)), help));
  std::string text;
  FollowHelpStream(
      bank.rom, bank.base, bank.ram, bank.ret, [&text](uint8_t code) { text += static_cast<char>(code); },
      [&text] { text += "\n"; });
  return text;
}

}  // namespace di1::test
