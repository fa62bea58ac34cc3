/*
 * Text helpers for the assembler's source readers. SplitLines breaks a text into lines and
 * SplitWords breaks a line into words. ParseInteger reads numbers, and ErrorAt builds the
 * "file:line: message" texts the readers report. Every function stands alone and keeps no state.
 */
#include "firmware/romasm/source_text.h"

#include <cctype>
#include <charconv>

namespace di1::romasm {

std::string ErrorAt(std::string_view file, int line, std::string_view message) {
  return std::string(file) + ":" + std::to_string(line) + ": " + std::string(message);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final line end adds no empty line. "a\n" gives one line, "a\n\nb" gives three with an empty
  // middle one, and an empty text gives none.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  // A run of whitespace counts as one separator, so a blank line yields no words.
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseInteger(std::string_view text, long long& value) {
  bool negative = false;
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  int base = 10;
  // The size test asks for a character after the prefix. A bare "0x" therefore stays decimal and
  // fails at the 'x'.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  if (digits.empty()) return false;
  long long v = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
  // Leftover characters reject the text: "12ab" fails instead of giving 12.
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  value = negative ? -v : v;
  return true;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace di1::romasm
