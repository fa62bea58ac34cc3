#pragma once
// Character codes of the help texts: 32..127 are ASCII, 128..255 are taken
// from the Windows-1252 character set. Texts are kept as UTF-8.

#include <cstdint>
#include <string>

namespace di1 {

// The Unicode code point of a Windows-1252 code. The five codes the set
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same number, as Windows maps them.
char32_t Cp1252ToUnicode(uint8_t code);

// Appends `code` as UTF-8.
void AppendCp1252AsUtf8(std::string& out, uint8_t code);

}  // namespace di1
