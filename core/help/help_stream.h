#pragma once
// The help text streams of ROM image B: byte codes (core/device/rom_format.h)
// read from a start offset until an end code. Characters above 127 come from
// Windows-1252, the underscore is dropped, three or more line breaks in a row
// give one empty line; jump, select and call as in the page scripts.
// Addresses are device addresses of the bank at `bankBase`.
//
// Broken data ends the text where it would read outside ROM image B or the
// memory image, at a select table of no entries, and when the stream runs on
// without end.

#include <cstdint>
#include <string>

#include "core/device/rom_reader.h"

namespace di1 {

struct DeviceMemory;

// Upper bound on the codes one help text may read.
constexpr int32_t kHelpStepLimit = 65536;

// Follows the stream from the reader's position until an end code or broken
// data: calls onCharacter(code) for each shown character code and
// onLineBreak() for each line break that is kept. The help reader, the
// assembler's listing and the tests' reference reader all read streams so.
template <typename OnCharacter, typename OnLineBreak>
void FollowHelpStream(RomReader& reader, int32_t bankBase, SelectorBytes ram, ReturnPoint ret,
                      OnCharacter onCharacter, OnLineBreak onLineBreak) {
  int32_t lineBreaks = 0;
  for (int32_t step = 0; step < kHelpStepLimit && !reader.broken; ++step) {
    const uint8_t code = reader.Byte();
    if (reader.broken) return;
    if (code == rom::kDropped) continue;
    if (code >= rom::kFirstCharacter) {
      onCharacter(code);
      lineBreaks = 0;
    } else if (code == rom::kLineBreak) {
      if (++lineBreaks <= rom::kMaxLineBreaksInARow) onLineBreak();
    } else if (!rom::IsControlFlow(code) || !FollowControlFlow(reader, code, bankBase, ram, ret)) {
      return;  // rom::kEnd, the other codes below 32, or broken data
    }
  }
}

// Appends the text of the stream at image offset `start` to `text` (UTF-8,
// lines ending in CR LF). The return address starts at image offset 0.
void ReadHelpStream(const DeviceMemory& mem, int32_t bankBase, int32_t start, std::string& text);

}  // namespace di1
