#pragma once
// The screen renderer: runs the page script of the current page from ROM
// image A into the screen buffer, collects the page's fields, and blits only
// the cells whose character changed.

namespace di1 {

struct ScreenContext;

// One render: reads `txtnrw`, starts the page afresh when it changed (clear,
// frame, cursor restore, page-local words to 0), runs the script, draws the
// changed cells.
void Render(const ScreenContext& screen);

}  // namespace di1
