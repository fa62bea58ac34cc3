#pragma once
// Names of the numbered device variables, made once for the whole run, so
// that a pass never builds a label name and each name keeps its place (the
// label cache knows a name by where it lies).

#include <cstdint>
#include <string_view>

namespace di1 {

// "lcd0" .. "lcd99": the display words the page scripts show.
std::string_view LcdLabel(int32_t number);

// "infnr1w" .. "infnr6w": the info type of each main-page info line.
std::string_view InfoTypeLabel(int32_t line);

}  // namespace di1
