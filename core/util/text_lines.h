#pragma once
// Splitting a text read whole into lines the way std::getline reads a
// stream: at each '\n', the line end not included; a last piece without a
// '\n' is a line only when it is not empty.

#include <string_view>
#include <vector>

namespace di1 {

inline std::vector<std::string_view> GetlineLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace di1
