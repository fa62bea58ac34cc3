/*
 * Carries out the control-flow codes shared by page scripts and help streams on a RomReader,
 * reading operands, turning device addresses into image offsets and keeping the single return
 * point.
 */
#include "core/device/rom_reader.h"

#include "core/device/device_memory.h"

namespace di1 {
namespace {

// Reads the selector and the table of a select and continues at the chosen
// entry.
bool Select(RomReader& rom, int32_t bankBase, SelectorBytes ram) {
  // The selector word is a RAM device address; subtracting the RAM base gives the byte index that
  // is checked against ram.size.
  const int32_t variable = rom.Word() - kRamBase;
  const int32_t count = rom.Word();
  if (rom.broken || variable < 0 || variable >= ram.size || count == 0) return false;
  int32_t s = ram.data[variable];
  // A selector past the table takes the last entry: with count 3 and a value of 7, s becomes 2 and
  // entry 2 is read.
  if (s > count - 1) s = count - 1;
  const uint16_t target = rom.WordAt(rom.pos + 2 * s);
  if (rom.broken) return false;
  rom.JumpTo(rom::BankOffset(target, bankBase));
  return true;
}

void Remember(ReturnPoint& ret, int32_t offset) {
  ret.offset = offset;
  ret.set = true;
}

}  // namespace

bool FollowControlFlow(RomReader& rom, uint8_t code, int32_t bankBase, SelectorBytes ram, ReturnPoint& ret) {
  switch (code) {
    case rom::kJump:
      rom.JumpTo(rom::BankOffset(rom.Word(), bankBase));
      break;
    case rom::kSelect:
      return Select(rom, bankBase, ram);
    case rom::kSelectCall:
      Remember(ret, rom::BankOffset(rom.Word(), bankBase));
      return Select(rom, bankBase, ram);
    case rom::kReturn:
      if (!ret.set) return false;
      rom.JumpTo(ret.offset);
      break;
    case rom::kCall:
      Remember(ret, rom::BankOffset(rom.Word(), bankBase));
      rom.JumpTo(rom::BankOffset(rom.Word(), bankBase));
      break;
    default:
      return false;
  }
  return !rom.broken;
}

}  // namespace di1
