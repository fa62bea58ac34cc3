/*
 * Maps between Windows-1252 codes and Unicode code points, and appends them as UTF-8. Only codes
 * 0x80..0x9F go through the lookup table; every other byte is its own code point.
 */
#include "core/device/cp1252.h"

namespace di1 {
namespace {

// Codes 0x80..0x9F; the undefined ones hold their own number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

bool InHighControls(uint32_t code) { return code >= 0x80 && code < 0xA0; }

}  // namespace

char32_t Cp1252ToUnicode(uint8_t code) {
  if (InHighControls(code)) return kHighControls[code - 0x80];
  return code;
}

// An undefined code maps to itself inside the high range, so a defined code either maps elsewhere
// or lies outside that range.
bool Cp1252Defined(uint8_t code) { return Cp1252ToUnicode(code) != code || !InHighControls(code); }

int Cp1252FromUnicode(char32_t codePoint) {
  if (codePoint <= 0xFF && !InHighControls(codePoint)) return static_cast<int>(codePoint);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == codePoint && Cp1252Defined(static_cast<uint8_t>(0x80 + i))) return 0x80 + i;
  return -1;
}

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    // The two-byte form for 0xE9: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives 0xA9.
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

void AppendCp1252AsUtf8(std::string& out, uint8_t code) { AppendUtf8(out, Cp1252ToUnicode(code)); }

}  // namespace di1
