#pragma once
// The number output of the page scripts: a signed 16-bit value shown by a
// row of format bytes.
//   '+'  the sign, '+' or '-'
//   '-'  '-' for a negative value, otherwise a blank
//   '>'  a left triangle (code 127) for a negative value, otherwise a right
//        triangle (code 126)
//   '.'  the decimal point goes after the digit places counted so far
//   any other byte: one digit place
// Sign characters come first, in format order; then the last n decimal
// digits of the magnitude with leading zeros (n = number of digit places;
// higher digits are dropped, places beyond the fifth show 0).

#include <cstdint>
#include <string>

namespace di1 {

constexpr uint8_t kTriangleRight = 126;
constexpr uint8_t kTriangleLeft = 127;

// Appends the character codes for `value` to `out`.
void FormatNumber(int32_t value, const uint8_t* format, int32_t formatLength, std::string& out);

}  // namespace di1
