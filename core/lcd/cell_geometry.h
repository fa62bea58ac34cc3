#pragma once
// Where a screen cell lies on the display area: cells are 10 pixels wide;
// rows are 14 pixels apart (layout 0), 17 apart (layout 1), or 14 apart in
// three groups separated by an empty 14-pixel band (layout 2, the main page:
// rows 0-2, 3-6, 7-11).

#include <cstdint>

#include "core/device/page_table.h"

namespace di1 {

constexpr int kCellWidth = 10;

inline int32_t CellLeftX(int32_t originX, int32_t column) { return originX + kCellWidth * column; }

inline int32_t CellTopY(int32_t originY, int layout, int32_t row) {
  if (layout == kRowsWide) return originY + 17 * row;
  int32_t y = originY + 14 * row;
  if (layout == kRowsGrouped) {
    if (row > 2) y += 14;
    if (row > 6) y += 14;
  }
  return y;
}

}  // namespace di1
