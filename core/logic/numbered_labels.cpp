/*
 * Returns label names from static tables that are built once, so each returned view points into
 * storage that lasts for the whole run.
 */
#include "core/logic/numbered_labels.h"

#include <array>
#include <string>

namespace di1 {

std::string_view LcdLabel(int32_t number) {
  static const std::array<std::string, 100> kNames = [] {
    std::array<std::string, 100> names;
    for (int i = 0; i < 100; ++i) names[i] = "lcd" + std::to_string(i);
    return names;
  }();
  // at() throws std::out_of_range for any number outside 0..99; a negative number becomes a huge
  // size_t and throws as well.
  return kNames.at(static_cast<size_t>(number));
}

std::string_view InfoTypeLabel(int32_t line) {
  static constexpr std::string_view kNames[] = {"infnr1w", "infnr2w", "infnr3w",
                                                "infnr4w", "infnr5w", "infnr6w"};
  return kNames[static_cast<size_t>(line - 1)];
}

}  // namespace di1
