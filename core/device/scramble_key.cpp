#include "core/device/scramble_key.h"

#include <cstring>

namespace di1 {

const std::array<uint8_t, kScrambleKeyLength>& ScrambleKey() {
  static constexpr std::array<uint8_t, kScrambleKeyLength> kKey = {
      0x26, 0x53, 0x53, 0x18, 0xC5, 0x78, 0xF5, 0xCD, 0x15, 0x33, 0x08, 0x4A, 0xD5, 0xC1, 0xBC, 0x22,
      0xAF, 0x61, 0x70, 0x1D, 0x70, 0xE3, 0x0B, 0xD4, 0x93, 0x89, 0x8B, 0x78, 0xF4, 0xE5, 0xCB, 0x9C,
      0xA9, 0xB2, 0xD6, 0x7A, 0xB9, 0xFA, 0x5C, 0x91, 0x8A, 0x88, 0xD8, 0x56, 0x7A, 0x74, 0xF9, 0xFD,
      0x52, 0x52, 0x9F, 0x5D, 0xA0, 0x65, 0x69, 0xAD, 0x5D, 0x72, 0x4C, 0xF8, 0x43, 0xB5, 0x16, 0x76,
      0x69, 0xFD, 0xE0, 0x98, 0x99, 0x7D, 0x2A, 0x63, 0xC6, 0x02, 0xF3, 0x09, 0x6A, 0x32, 0xF7, 0x72,
      0x36, 0x3C, 0x90, 0x1E, 0x66, 0x8B, 0x91, 0xC9, 0x68, 0xAC, 0xB7, 0x2B, 0xF2, 0x88, 0x58, 0xD6,
      0x7B, 0x1E, 0xDD, 0x36, 0x30, 0x9A, 0x9A, 0x93, 0xDE, 0xB8, 0x7B, 0x40, 0xC9, 0x4D,
  };
  return kKey;
}

uint8_t BlockScrambler::Apply(uint8_t b) {
  if (b == 0 || b == 255) return b;
  uint8_t r = static_cast<uint8_t>(b ^ ScrambleKey()[keyIndex]);
  keyIndex = (keyIndex + 1) % kScrambleKeyLength;
  return (r == 0 || r == 255) ? b : r;
}

namespace {

constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighs = 0x8080808080808080u;

// True when one of the eight bytes of v is 0 or 255.
inline bool HasZeroOrFull(uint64_t v) {
  const uint64_t zero = (v - kOnes) & ~v & kHighs;
  const uint64_t full = (~v - kOnes) & v & kHighs;
  return (zero | full) != 0;
}

// The key twice over, so that eight key values from any position lie in a row.
const std::array<uint8_t, 2 * kScrambleKeyLength>& DoubledKey() {
  static const std::array<uint8_t, 2 * kScrambleKeyLength> doubled = [] {
    std::array<uint8_t, 2 * kScrambleKeyLength> d{};
    for (int i = 0; i < 2 * kScrambleKeyLength; ++i) d[i] = ScrambleKey()[i % kScrambleKeyLength];
    return d;
  }();
  return doubled;
}

// True when each of the eight bytes of v is 0 or 255 (the padding of the
// ROM images): each byte then equals its top bit spread over the byte.
inline bool AllZeroOrFull(uint64_t v) { return v == ((v & kHighs) >> 7) * 0xFF; }

// One byte by the rule, moving the key position k when it takes a key value.
inline uint8_t ScrambleByte(uint8_t c, const uint8_t* key, int& k) {
  if (c == 0 || c == 255) return c;
  const uint8_t x = static_cast<uint8_t>(c ^ key[k]);
  if (++k == kScrambleKeyLength) k = 0;
  return (x == 0 || x == 255) ? c : x;
}

}  // namespace

void ScrambleBlock(const uint8_t* in, uint8_t* out, size_t size) {
  const uint8_t* key = DoubledKey().data();
  int k = 0;
  size_t i = 0;
  // Eight bytes at a time where none of them, before or after, is 0 or 255:
  // then each takes the next key value in turn; eight at a time too where
  // all of them are 0 or 255. Any other group goes byte by byte, by the rule
  // itself.
  while (i + 8 <= size) {
    uint64_t b, keys;
    std::memcpy(&b, in + i, 8);
    std::memcpy(&keys, key + k, 8);
    const uint64_t r = b ^ keys;
    if (!HasZeroOrFull(b) && !HasZeroOrFull(r)) {
      std::memcpy(out + i, &r, 8);
      k += 8;
      if (k >= kScrambleKeyLength) k -= kScrambleKeyLength;
      i += 8;
      continue;
    }
    if (AllZeroOrFull(b)) {  // all pass unchanged and take no key value
      std::memcpy(out + i, &b, 8);
      i += 8;
      continue;
    }
    for (const size_t end = i + 8; i < end; ++i) out[i] = ScrambleByte(in[i], key, k);
  }
  for (; i < size; ++i) out[i] = ScrambleByte(in[i], key, k);
}

}  // namespace di1
