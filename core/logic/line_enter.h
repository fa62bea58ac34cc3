#pragma once
// Enter on a selected line (csrnr not 0) of a page 1..23 that was not
// opened from the menu: the list pages choose goto targets or show
// waypoints, the wind page chooses winds, page 3 toggles its line; on
// every other page (and on lines without an action) Enter deselects the line.

namespace di1 {

struct LogicContext;

void EnterOnSelectedLine(const LogicContext& ctx);

}  // namespace di1
