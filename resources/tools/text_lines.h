#pragma once
// Small text helpers shared by the source readers.

#include <optional>
#include <string>
#include <vector>

namespace di1::bitmaps {

// The file's lines without line ends and trailing blanks; nullopt if the
// file cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);

// Blank lines and lines starting with "//" carry nothing.
bool IsIgnorable(const std::string& line);

std::vector<std::string> SplitWords(const std::string& line);

// A whole decimal integer (optional minus sign), nothing else.
std::optional<int> ParseInt(const std::string& word);

// The folder part of a path, with its trailing '/', or "" for a bare name.
std::string FolderOf(const std::string& path);

}  // namespace di1::bitmaps
