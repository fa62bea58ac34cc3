#pragma once
// Small number helpers shared by the whole core.

#include <cmath>
#include <cstdint>
#include <string>

namespace di1 {

namespace detail {
// Keeps x inside what a 32-bit integer holds; NaN becomes 0.
inline double Saturate(double x) {
  if (std::isnan(x)) return 0.0;
  if (x > 2147483647.0) return 2147483647.0;
  if (x < -2147483648.0) return -2147483648.0;
  return x;
}
}  // namespace detail

// Nearest integer, ties to the even integer (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
// saturates at the 32-bit range, NaN gives 0.
inline int32_t RoundEven(double x) {
  // The default rounding mode: to nearest, ties to even.
  return static_cast<int32_t>(std::nearbyint(detail::Saturate(x)));
}

// v / 2^shift (shift 1..30) rounded as RoundEven, in integer arithmetic:
// 2999 / 2 -> 1500, 5 / 2 -> 2, -1 / 2 -> 0.
inline int32_t RoundEvenShift(int32_t v, int shift) {
  const int32_t q = v >> shift;  // floor, also for negative v
  const int32_t r = v - static_cast<int32_t>(static_cast<uint32_t>(q) << shift);
  const int32_t half = int32_t{1} << (shift - 1);
  if (r > half) return q + 1;
  if (r == half) return q + (q & 1);
  return q;
}

// floor(x + 0.5): the rounding used where a value is "floored"; saturates at
// the 32-bit range, NaN gives 0.
inline int32_t FloorHalf(double x) { return static_cast<int32_t>(detail::Saturate(std::floor(x + 0.5))); }

// Number-to-text as the instrument's messages write numbers: a blank in front
// of non-negative values ("5" -> " 5", -5 -> "-5").
inline std::string NumText(long long v) {
  std::string text = std::to_string(v);
  if (v >= 0) text.insert(text.begin(), ' ');
  return text;
}

}  // namespace di1
