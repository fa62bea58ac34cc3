#include "core/help/help_stream.h"

#include "core/device/device_memory.h"
#include "core/help/cp1252.h"
#include "core/lcd/rom_reader.h"
#include "core/util/read_record.h"

namespace di1 {
namespace {

constexpr uint8_t kDropped = '_';
constexpr uint8_t kLineBreak = 13;

// Reads the selector and the table of a select code and continues at the
// chosen entry; false when the data is broken.
bool Select(const DeviceMemory& mem, RomReader& rom, int32_t bankBase, ReadRecord* reads) {
  const int32_t variable = rom.Word() - kRamBase;
  const int32_t count = rom.Word();
  if (rom.broken || variable < 0 || variable >= kRamSize || count == 0) return false;
  int32_t v = mem.ram[variable];
  if (reads) reads->Note(ReadRecord::Source::Ram, variable, mem.ram[variable]);
  if (v > count - 1) v = count - 1;
  const uint16_t target = rom.WordAt(rom.pos + 2 * v);
  if (rom.broken) return false;
  rom.JumpTo(BankOffset(target, bankBase));
  return true;
}

}  // namespace

void ReadHelpStream(const DeviceMemory& mem, int32_t bankBase, int32_t start, std::string& text,
                    ReadRecord* reads) {
  RomReader rom{mem.romB.data(), static_cast<int32_t>(mem.romB.size())};
  int32_t returnAt = 0;
  int32_t lineBreaks = 0;
  rom.JumpTo(start);
  for (int32_t step = 0; step < kHelpStepLimit && !rom.broken; ++step) {
    const uint8_t code = rom.Byte();
    if (rom.broken) return;
    if (code == kDropped) continue;
    if (code >= 32) {
      AppendCp1252AsUtf8(text, code);
      lineBreaks = 0;
    } else if (code == kLineBreak) {
      if (++lineBreaks < 3) text += "\r\n";
    } else if (code == 1) {
      rom.JumpTo(BankOffset(rom.Word(), bankBase));
    } else if (code == 2) {
      if (!Select(mem, rom, bankBase, reads)) return;
    } else if (code == 3) {
      returnAt = BankOffset(rom.Word(), bankBase);
      if (!Select(mem, rom, bankBase, reads)) return;
    } else if (code == 4) {
      rom.JumpTo(returnAt);
    } else if (code == 5) {
      returnAt = BankOffset(rom.Word(), bankBase);
      rom.JumpTo(BankOffset(rom.Word(), bankBase));
    } else {
      return;  // 0, 6..12, 14..31
    }
  }
}

}  // namespace di1
