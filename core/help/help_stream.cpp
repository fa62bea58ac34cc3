/*
 * Reads one help text stream from ROM image B as UTF-8, turning each character code and each kept
 * line break into text through FollowHelpStream.
 */
#include "core/help/help_stream.h"

#include "core/device/cp1252.h"
#include "core/device/device_memory.h"

namespace di1 {

void ReadHelpStream(const DeviceMemory& mem, int32_t bankBase, int32_t start, std::string& text) {
  RomReader reader{mem.romB.data(), static_cast<int32_t>(mem.romB.size())};
  reader.JumpTo(start);
  const SelectorBytes ram{mem.ram.data(), static_cast<int32_t>(mem.ram.size())};
  // A return before any call goes to image offset 0.
  FollowHelpStream(
      reader, bankBase, ram, ReturnPoint{0, true}, [&text](uint8_t code) { AppendCp1252AsUtf8(text, code); },
      [&text] { text += "\r\n"; });
}

}  // namespace di1
