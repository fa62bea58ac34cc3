#include "core/lcd/page_entry.h"

#include "core/device/page_table.h"
#include "core/lcd/cell_geometry.h"
#include "core/lcd/screen_context.h"

namespace di1 {
void RestartPage(RenderState& render) { render.previousPage = kNoPageShown; }

void DrawPageFrame(Display& display, const RenderState& render, int32_t page, int32_t sectorType) {
  const int32_t ox = render.displayOriginX;
  const int32_t oy = render.displayOriginY;
  Display& d = display;
  switch (FrameOfPage(page)) {
    case PageFrame::None:
      break;
    case PageFrame::Main:
      XorBlit(d, PictureId::MainFrame, 0, 0, 194, 74, ox + 2, oy + 46, 194, 74);
      break;
    case PageFrame::SmallWhenSectorSet:
      if (sectorType == 0) break;
      [[fallthrough]];
    case PageFrame::Small:
      XorBlit(d, PictureId::SmallFrame, 0, 0, 120, 114, ox + 70, oy + 35, 120, 114);
      break;
    case PageFrame::Large:
      // The 180-pixel-wide picture is squeezed into 170 pixels.
      XorBlit(d, PictureId::LargeFrame, 0, 0, 180, 136, ox + 23, oy + 14, 170, 136);
      break;
  }
}

void EnterPage(const ScreenContext& screen, int32_t page) {
  RenderState& r = screen.render;
  r.previousPage = page;
  ClearDisplay(screen.display);
  r.pageChanged = true;

  // The sector page frames its sector picture only when a sector type is set
  // as the page is entered; later changes do not add or remove the frame.
  const int32_t sectorType =
      FrameOfPage(page) == PageFrame::SmallWhenSectorSet ? GetWord(screen.mem, screen.host, Var::sektypw) : 0;
  DrawPageFrame(screen.display, r, page, sectorType);

  for (int i = 0; i < kScreenCells; ++i) r.drawn[i] = ' ';

  r.rowLayout = RowLayoutOfPage(page);

  // The logic sets the page's cursor and clears its page-local words.
  screen.owner.PageEntered(page);
}

}  // namespace di1
