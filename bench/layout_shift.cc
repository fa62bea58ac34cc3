// Code and data of odd sizes linked in front of di1-bench-relinked, so that
// its functions and constant texts lie at other addresses than di1-bench's.

#include <cstdint>

extern "C" {
extern const uint8_t kLayoutShiftData[4133];
const uint8_t kLayoutShiftData[4133] = {1, 2, 3};
__attribute__((used, noinline)) uint64_t LayoutShiftCode(uint64_t x) {
  for (int i = 0; i < 97; ++i) x = x * 6364136223846793005u + kLayoutShiftData[i % 3];
  return x;
}
}
