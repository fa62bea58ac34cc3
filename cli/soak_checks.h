#pragma once
// What must hold after every event, whatever came before: the soak checks
// them after each of its random events.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/simulator.h"

namespace di1::cli {

// What the display check last passed: when neither the display (its blit
// and clear counts) nor what a full redraw draws has changed since, the
// pixels are not compared again.
struct DisplayCheckMemo {
  uint64_t blits = ~0ull;
  uint64_t clears = ~0ull;
  std::array<uint8_t, kScreenCells + 1> drawn{};
  int32_t page = 0, rowLayout = 0, highlightX = 0, highlightY = 0, highlightWidth = 0;
  bool operator==(const DisplayCheckMemo&) const = default;
};

// The first broken rule, or nothing: the page number lies in -1..23; the
// cursor stands on a declared field on the screen (or on field 0 of a page
// without fields); the screen has 12 rows of 20 characters; every cell of
// the screen buffer has been drawn; and the display area equals a full
// redraw of the same state (cleared, the page's frame, every cell, the
// highlight of the selected field).
std::optional<std::string> CheckInvariants(Simulator& sim, DisplayCheckMemo& memo);

}  // namespace di1::cli
