#include "core/help/help_stream.h"

#include "core/device/cp1252.h"
#include "core/device/device_memory.h"
#include "core/device/rom_reader.h"

namespace di1 {

void ReadHelpStream(const DeviceMemory& mem, int32_t bankBase, int32_t start, std::string& text) {
  RomReader reader{mem.romB.data(), static_cast<int32_t>(mem.romB.size())};
  const SelectorBytes ram{mem.ram.data(), static_cast<int32_t>(mem.ram.size())};
  // A return before any call goes to image offset 0.
  ReturnPoint ret{0, true};
  int32_t lineBreaks = 0;
  reader.JumpTo(start);
  for (int32_t step = 0; step < kHelpStepLimit && !reader.broken; ++step) {
    const uint8_t code = reader.Byte();
    if (reader.broken) return;
    if (code == rom::kDropped) continue;
    if (code >= rom::kFirstCharacter) {
      AppendCp1252AsUtf8(text, code);
      lineBreaks = 0;
    } else if (code == rom::kLineBreak) {
      if (++lineBreaks <= rom::kMaxLineBreaksInARow) text += "\r\n";
    } else if (rom::IsControlFlow(code)) {
      if (!FollowControlFlow(reader, code, bankBase, ram, ret)) return;
    } else {
      return;  // rom::kEnd and the other codes below 32
    }
  }
}

}  // namespace di1
