#pragma once
// Windows-1252, the character set of the help texts in ROM image B.

#include <string>
#include <string_view>

namespace di1::romasm {

// Decodes UTF-8 and stores each character as its Windows-1252 code. On a
// character Windows-1252 cannot hold (or bad UTF-8) returns false and names
// it in `problem`.
bool Utf8ToCp1252(std::string_view utf8, std::string& out, std::string& problem);

// The other way, for listings.
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace di1::romasm
