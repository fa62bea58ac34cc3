#pragma once
// What the renderer does when a page comes on the display, and what it keeps
// while the page stays.

#include <cstdint>

namespace di1 {

struct Display;
struct RenderState;
struct ScreenContext;

// A new page: clears the display, draws the page's frame, forgets the drawn
// cells, picks the row layout and tells the page's owner (which restores the
// remembered cursor and clears the page-local words).
void EnterPage(const ScreenContext& screen, int32_t page);

// Makes the next render draw the page afresh, as if it came on anew.
void RestartPage(RenderState& render);

// The fixed frame of a page (one exclusive-or blit), if it has one. The
// sector page has its frame only while `sektypw` is not 0; `sectorType` is
// its value.
void DrawPageFrame(Display& display, const RenderState& render, int32_t page, int32_t sectorType);

}  // namespace di1
