/*
 * Line helpers for the source readers. ReadLines loads a file and strips trailing spaces, tabs and
 * carriage returns from each line. IsIgnorable and SplitWords sort and split those lines, ParseInt
 * accepts only a complete decimal integer, and FolderOf cuts a path back to its folder.
 */
#include "resources/tools/text_lines.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace di1::bitmaps {

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    size_t end = line.find_last_not_of(" \t\r");
    // A line of only blanks has no such character, so npos empties it; "ab \r" keeps "ab".
    line.erase(end == std::string::npos ? 0 : end + 1);
    lines.push_back(line);
  }
  return lines;
}

bool IsIgnorable(const std::string& line) {
  size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line.compare(first, 2, "//") == 0;
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

std::optional<int> ParseInt(const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // from_chars stops at the first non-digit, so ptr != end rejects "12x"; an out-of-range value
  // sets ec; an empty word gives nullopt.
  if (ec != std::errc() || ptr != end || word.empty()) return std::nullopt;
  return value;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  // "a/b/c.txt" gives "a/b/" and "c.txt" gives "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace di1::bitmaps
