#pragma once
// Windows-1252, the character set of the help text streams: codes 32..127
// are ASCII, 128..255 are taken from Windows-1252. Texts are kept as UTF-8.

#include <cstdint>
#include <string>

namespace di1 {

// The Unicode code point of a Windows-1252 code. The five codes the set
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same number, as Windows maps them.
char32_t Cp1252ToUnicode(uint8_t code);

// False for the five undefined codes.
bool Cp1252Defined(uint8_t code);

// The Windows-1252 code of a code point, or -1 when the set has none (the
// five undefined codes have none either).
int Cp1252FromUnicode(char32_t codePoint);

// Appends a code point below 0x10000 as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Appends `code` as UTF-8.
void AppendCp1252AsUtf8(std::string& out, uint8_t code);

}  // namespace di1
