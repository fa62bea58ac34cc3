#pragma once
// The number output of the page scripts: a signed 16-bit value shown by a
// row of format bytes (rom::kFormatSign and the others, core/device/rom_format.h):
// a sign, a minus or blank, a left or right triangle, the decimal point after
// the digit places counted so far, and any other byte is one digit place.
// Sign characters come first, in format order; then the last n decimal
// digits of the magnitude with leading zeros (n = number of digit places;
// higher digits are dropped, places beyond the fifth show 0).

#include <cstdint>
#include <string>

namespace di1 {

// Appends the character codes for `value` to `out`.
void FormatNumber(int32_t value, const uint8_t* format, int32_t formatLength, std::string& out);
// The same into `out`, which has room for formatLength characters (a number
// never has more characters than format bytes); returns how many it wrote.
int32_t FormatNumber(int32_t value, const uint8_t* format, int32_t formatLength, char* out);

}  // namespace di1
