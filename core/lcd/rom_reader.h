#pragma once
// A bounded reader over one of the ROM images: bytes and little-endian words
// at an image offset. Reading outside the image yields 0 and marks the reader
// as broken, so an interpreter of broken data can stop there instead of
// reading past the table.

#include <cstdint>

namespace di1 {

// Device addresses of banked code and data start here; a bank is seen at
// 0x6000..0xAFFF.
constexpr int32_t kBankWindowStart = 0x6000;
constexpr int32_t kBankSize = 0x5000;

// Image offset of device address `address` in the bank starting at `bankBase`.
inline int32_t BankOffset(int32_t address, int32_t bankBase) {
  return address - kBankWindowStart + bankBase;
}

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

}  // namespace di1
