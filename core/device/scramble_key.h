#pragma once
// The 110-value key with which the firmware's ROM blocks are stored scrambled,
// and the block scrambler/descrambler. The same rule scrambles and
// descrambles: bytes 0 and 255 pass unchanged and use no key position; any
// other byte is XORed with the next key value unless that would give 0 or 255.

#include <array>
#include <cstddef>
#include <cstdint>

namespace di1 {

constexpr int kScrambleKeyLength = 110;

// The one key table of the project; the loader and the assembler both use it.
const std::array<uint8_t, kScrambleKeyLength>& ScrambleKey();

// Walks a block byte by byte; `keyIndex` starts at 0 for each block.
struct BlockScrambler {
  int keyIndex = 0;
  uint8_t Apply(uint8_t b);
};

// A whole block at once, as a BlockScrambler walks it from key index 0:
// out[i] for in[i], i < size. The data-file loader's path.
void ScrambleBlock(const uint8_t* in, uint8_t* out, size_t size);

}  // namespace di1
