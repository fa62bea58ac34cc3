#pragma once
// Small number helpers shared by the whole core.

#include <cmath>
#include <cstdint>
#include <string>

namespace di1 {

// Nearest integer, ties to the even integer (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int32_t RoundEven(double x) {
  double r = std::nearbyint(x);  // default rounding mode: to nearest, ties even
  return static_cast<int32_t>(r);
}

// floor(x + 0.5): the rounding used where a value is "floored".
inline int32_t FloorHalf(double x) { return static_cast<int32_t>(std::floor(x + 0.5)); }

// Number-to-text as the instrument's messages write numbers: a blank in front
// of non-negative values ("5" -> " 5", -5 -> "-5").
inline std::string NumText(long long v) {
  std::string text = std::to_string(v);
  if (v >= 0) text.insert(text.begin(), ' ');
  return text;
}

}  // namespace di1
