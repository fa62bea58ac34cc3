#pragma once
// Small helpers shared by the firmware assembler's readers: error texts in
// the "file:line: message" form and plain text splitting.

#include <string>
#include <string_view>
#include <vector>

namespace di1::romasm {

// "file:line: message"
std::string ErrorAt(std::string_view file, int line, std::string_view message);

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string> SplitLines(std::string_view text);

// Whitespace-separated words of a line.
std::vector<std::string> SplitWords(std::string_view line);

// Parses a whole decimal number (optionally signed) or a 0x... hexadecimal
// number; false when the text is not one or does not fit in `long long`.
bool ParseInteger(std::string_view text, long long& value);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace di1::romasm
