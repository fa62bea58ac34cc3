#include "core/lcd/number_format.h"

#include <gtest/gtest.h>

#include <string>

namespace di1 {
namespace {

// Both forms (appending to a string, writing to a buffer) give the same text.
std::string Format(const std::string& format, int32_t value) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(format.data());
  const auto length = static_cast<int32_t>(format.size());
  std::string out;
  FormatNumber(value, bytes, length, out);
  std::string buffer(format.size(), '\0');
  buffer.resize(static_cast<size_t>(FormatNumber(value, bytes, length, buffer.data())));
  EXPECT_EQ(buffer, out) << format << " " << value;
  return out;
}

TEST(NumberFormat, SignsDigitsAndPoint) {
  struct Case {
    const char* format;
    int32_t value;
    std::string shown;
  } cases[] = {
      {"+##.#", -123, "-12.3"},
      {"+##.#", 123, "+12.3"},
      {"-###", 7, " 007"},
      {"-###", -7, "-007"},
      {">", -1, "\x7F"},
      {">", 0, "\x7E"},
      {">##", 25,
       "\x7E"
       "25"},
      {"##.#", 5, "00.5"},    // leading zeros stay
      {"###", 12345, "345"},  // higher digits are dropped
      {"+#####", -32768, "-32768"},
      {"#####", 32767, "32767"},
      {".##", 42, ".42"},      // point before the first digit
      {"##.", 42, "42"},       // point after the last digit shows nothing
      {"#.#.#", 123, "12.3"},  // the last point counts
      {"+", 5, "+"},           // signs only, no digits
      {"+-", -1, "--"},
      {"#+#", -12, "-12"},            // signs come before all digits
      {"a0x", 123, "123"},            // any other byte is a digit place
      {"#######", 12345, "0012345"},  // places beyond the fifth show 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.format, c.value), c.shown) << c.format << " " << c.value;
  }
}

}  // namespace
}  // namespace di1
