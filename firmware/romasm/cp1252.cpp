/*
 * Converts between UTF-8 source text and Windows-1252 byte strings, using the character table of
 * core/device/cp1252.h in both directions.
 */
#include "firmware/romasm/cp1252.h"

#include <cstdint>
#include <cstdio>

#include "core/device/cp1252.h"

namespace di1::romasm {

bool Utf8ToCp1252(std::string_view utf8, std::string& out, std::string& problem) {
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp = 0;
    int extra = 0;
    // The lead byte gives the payload bits and the number of continuation bytes; for C3 A9, 0xC3 &
    // 0x1F is 3 with one more byte, and (3 << 6) | 0x29 gives U+00E9.
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07, extra = 3;
    } else {
      problem = "the text is not valid UTF-8";
      return false;
    }
    for (int k = 1; k <= extra; ++k) {
      // A sequence cut off by the end of the text, or with a byte not of the form 10xxxxxx, is
      // rejected.
      if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
        problem = "the text is not valid UTF-8";
        return false;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    const int code = Cp1252FromUnicode(cp);
    if (code < 0) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
      // Characters converted before the failing one are already in `out`.
      problem = "'" + std::string(utf8.substr(i, extra + 1)) + "' (" + hex + ") is not in Windows-1252";
      return false;
    }
    out += static_cast<char>(code);
    i += extra + 1;
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  for (char ch : cp1252) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Bytes with no defined character show as '?' in listings.
    if (Cp1252Defined(c))
      AppendCp1252AsUtf8(out, c);
    else
      out += '?';
  }
  return out;
}

}  // namespace di1::romasm
