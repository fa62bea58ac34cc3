#pragma once
// The assembler's parsers recurse once per nested block. Until they limit
// the depth themselves, the source harnesses skip inputs that open more
// blocks than any firmware source does, so that the known stack exhaustion
// on very deep nesting does not hide everything else.

#include <cstddef>
#include <string_view>

namespace di1::fuzz {

constexpr size_t kMaxBlockOpeners = 200;

// Occurrences of `word` in `text` (overlapping ones count once each).
inline size_t CountOf(std::string_view text, std::string_view word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

}  // namespace di1::fuzz
