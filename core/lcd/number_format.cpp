/*
 * Turns a value into characters by reading its format bytes in two passes. The first pass emits
 * the sign characters and counts digit places and where the point falls; the second emits the
 * digits from left to right. Both FormatNumber overloads share Format through a callback: one
 * appends to a string, the other fills a buffer and counts.
 */
#include "core/lcd/number_format.h"

#include "core/device/rom_format.h"

namespace di1 {
namespace {

constexpr int32_t kPowersOfTen[rom::kMaxDigitPlaces] = {1, 10, 100, 1000, 10000};

// Hands each character of the number to `emit`.
template <typename Emit>
void Format(int32_t value, const uint8_t* format, int32_t formatLength, Emit emit) {
  const bool negative = value < 0;
  const int32_t magnitude = negative ? -value : value;

  int32_t places = 0;
  int32_t pointAfter = -1;  // no point
  for (int32_t i = 0; i < formatLength; ++i) {
    switch (format[i]) {
      case rom::kFormatSign:
        emit(negative ? '-' : '+');
        break;
      case rom::kFormatMinus:
        emit(negative ? '-' : ' ');
        break;
      case rom::kFormatArrow:
        emit(static_cast<char>(negative ? rom::kArrowLeft : rom::kArrowRight));
        break;
      case rom::kFormatPoint:
        // Places counted so far; digit, digit, point, digit shows 123 as "12.3" (the point goes
        // before place 2).
        pointAfter = places;
        break;
      default:
        ++places;
        break;
    }
  }

  // Digit place j (0 = leftmost) of n shows the digit of weight 10^(n-1-j).
  for (int32_t j = 0; j < places; ++j) {
    if (j == pointAfter) emit('.');
    const int32_t power = places - 1 - j;
    // Weights beyond 10^4 show 0; 12345 in three places shows 345 (place 0: 12345 / 100 % 10 = 3).
    const int32_t digit = power < rom::kMaxDigitPlaces ? (magnitude / kPowersOfTen[power]) % 10 : 0;
    emit(static_cast<char>('0' + digit));
  }
}

}  // namespace

void FormatNumber(int32_t value, const uint8_t* format, int32_t formatLength, std::string& out) {
  Format(value, format, formatLength, [&out](char c) { out += c; });
}

int32_t FormatNumber(int32_t value, const uint8_t* format, int32_t formatLength, char* out) {
  int32_t n = 0;
  Format(value, format, formatLength, [out, &n](char c) { out[n++] = c; });
  return n;
}

}  // namespace di1
