#pragma once
// A bounded reader over one of the ROM images: bytes and little-endian words
// at an image offset. Reading outside the image yields 0 and marks the reader
// as broken, so an interpreter of broken data can stop there instead of
// reading past the table.
//
// FollowControlFlow carries out the codes that page scripts and help
// streams share (jump, select, select and call, return, call), so both
// interpreters, and the tests' reference reader, follow them the same way.

#include <cstdint>

#include "core/device/rom_format.h"
#include "core/util/read_record.h"

namespace di1 {

struct RomReader {
  const uint8_t* data = nullptr;
  int32_t size = 0;
  int32_t pos = 0;
  bool broken = false;

  bool Inside(int32_t offset, int32_t count = 1) const {
    return offset >= 0 && count >= 0 && offset <= size - count;
  }
  uint8_t Byte() {
    if (!Inside(pos)) {
      broken = true;
      return 0;
    }
    return data[pos++];
  }
  // Unsigned 16-bit word, low byte first.
  uint16_t Word() {
    if (Inside(pos, 2)) {
      const uint16_t w = static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8));
      pos += 2;
      return w;
    }
    uint8_t lo = Byte();
    uint8_t hi = Byte();
    return static_cast<uint16_t>(lo | (hi << 8));
  }
  // Unsigned word at `offset` without moving; 0 and broken when outside.
  uint16_t WordAt(int32_t offset) {
    if (!Inside(offset, 2)) {
      broken = true;
      return 0;
    }
    return static_cast<uint16_t>(data[offset] | (data[offset + 1] << 8));
  }
  // Continues at `offset`; a target outside the image marks the reader broken.
  void JumpTo(int32_t offset) {
    if (!Inside(offset)) broken = true;
    pos = offset;
  }
};

// The one return point of a running script or stream (not a stack: a call
// inside a called piece overwrites it). Page scripts start without one;
// help streams start with image offset 0.
struct ReturnPoint {
  int32_t offset = 0;
  bool set = false;
};

// The RAM bytes the selects read (index = device address - 0xC000). With
// `reads`, each byte a select reads is noted there with the value it had.
struct SelectorBytes {
  const uint8_t* data = nullptr;
  int32_t size = 0;
  ReadRecord* reads = nullptr;
};

// Carries out control-flow code `code` (rom::IsControlFlow), whose byte
// `rom` has just read; addresses are device addresses of the bank at image
// offset `bankBase`. A selector beyond its table takes the last entry.
// False on broken data: an operand or target outside the image, a selector
// outside RAM, a select from an empty table, a return without a return point.
bool FollowControlFlow(RomReader& rom, uint8_t code, int32_t bankBase, SelectorBytes ram, ReturnPoint& ret);

}  // namespace di1
