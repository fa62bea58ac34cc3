#include "core/lcd/number_format.h"

#include "core/device/rom_format.h"

namespace di1 {

void FormatNumber(int32_t value, const uint8_t* format, int32_t formatLength, std::string& out) {
  const bool negative = value < 0;
  const int32_t magnitude = negative ? -value : value;

  int32_t places = 0;
  int32_t pointAfter = -1;  // no point
  for (int32_t i = 0; i < formatLength; ++i) {
    switch (format[i]) {
      case rom::kFormatSign:
        out += negative ? '-' : '+';
        break;
      case rom::kFormatMinus:
        out += negative ? '-' : ' ';
        break;
      case rom::kFormatArrow:
        out += static_cast<char>(negative ? rom::kArrowLeft : rom::kArrowRight);
        break;
      case rom::kFormatPoint:
        pointAfter = places;
        break;
      default:
        ++places;
        break;
    }
  }

  // Digit place j (0 = leftmost) of n shows the digit of weight 10^(n-1-j).
  for (int32_t j = 0; j < places; ++j) {
    if (j == pointAfter) out += '.';
    int32_t power = places - 1 - j;
    int32_t digit = 0;
    if (power < rom::kMaxDigitPlaces) {
      int32_t divisor = 1;
      for (int32_t k = 0; k < power; ++k) divisor *= 10;
      digit = (magnitude / divisor) % 10;
    }
    out += static_cast<char>('0' + digit);
  }
}

}  // namespace di1
