/*
 * Checks after each simulator event that the page number, the cursor, the shape of the screen text
 * and the display pixels agree, and returns the first broken rule as text. CheckInvariants runs
 * the cheap checks first and ends with CheckDisplay, which compares the display with FullRedraw, a
 * redraw done on the live simulator and then undone. DisplayCheckMemo is shared between calls: it
 * holds what the last passing display check saw, so the pixels are not compared again while
 * nothing they depend on has changed.
 */
#include "cli/soak_checks.h"

#include "core/device/page_table.h"
#include "core/lcd/highlight.h"
#include "core/lcd/page_entry.h"
#include "core/lcd/screen_drawing.h"
#include "core/lcd/screen_text.h"
#include "core/util/numbers.h"

namespace di1::cli {
namespace {

// A field attribute whose row byte holds this value marks a field the page does not declare.
constexpr uint8_t kUndeclared = 255;

std::optional<std::string> CheckCursor(const Simulator& sim) {
  const RenderState& r = sim.render;
  const int32_t csr = sim.logic.csrnr;
  const int32_t last = sim.cursor.lastFieldIndex;
  if (csr < 0 || csr > last || last >= rom::kFieldRoom)
    return "cursor" + NumText(csr) + " outside the fields 0.." + NumText(last);
  // Each field takes four attribute bytes, with the row first and the column second; cursor 3
  // reads bytes 12 and 13.
  const uint8_t row = r.fieldAttributes[4 * csr];
  const uint8_t column = r.fieldAttributes[4 * csr + 1];
  if (row == kUndeclared) {
    if (csr == 0) return std::nullopt;  // a page without fields
    return "cursor" + NumText(csr) + " on an undeclared field";
  }
  if (row >= kScreenRows || column >= kScreenColumns)
    return "cursor" + NumText(csr) + " on a field off the screen (row" + NumText(row) + ", column" +
           NumText(column) + ")";
  return std::nullopt;
}

// The display as a page entry would draw the current state afresh: the
// drawing steps run on a cleared display with every cell counted blank,
// then everything is put back.
struct Redrawn {
  Display display;
  bool highlightInPlace = false;  // the state's highlight is where the redraw put it
};

Redrawn FullRedraw(Simulator& sim, int32_t sectorType) {
  // Everything the redraw overwrites is saved here and restored below, so the check leaves the
  // simulator as it found it.
  const Display actual = sim.display;
  const auto drawn = sim.render.drawn;
  const bool pageChanged = sim.render.pageChanged;
  const FieldCursorState cursor = sim.cursor;

  ClearDisplay(sim.display);
  DrawPageFrame(sim.display, sim.render, sim.render.previousPage, sectorType);
  const auto screen = sim.render.screen;
  sim.render.screen = drawn;  // what the display should show
  // With drawn blanked, DrawChangedCells counts every cell as changed and draws all of them onto
  // the cleared display.
  sim.render.drawn = BlankCells();
  DrawChangedCells(sim.render, sim.display);
  sim.render.screen = screen;
  sim.render.pageChanged = true;
  MoveHighlight(sim.cursor, sim.render, sim.display);
  // The highlight passes only if the redraw placed it at the same x, y and width as the live
  // cursor state.
  Redrawn expected{sim.display, sim.cursor.highlightX == cursor.highlightX &&
                                    sim.cursor.highlightY == cursor.highlightY &&
                                    sim.cursor.highlightWidth == cursor.highlightWidth};

  sim.display = actual;
  sim.render.drawn = drawn;
  sim.render.pageChanged = pageChanged;
  sim.cursor = cursor;
  return expected;
}

DisplayCheckMemo SeenNow(const Simulator& sim) {
  const FieldCursorState& c = sim.cursor;
  return {sim.display.blitCount, sim.display.clearCount, sim.render.drawn, sim.render.previousPage,
          sim.render.rowLayout,  c.highlightX,           c.highlightY,     c.highlightWidth};
}

std::optional<std::string> CheckDisplay(Simulator& sim, DisplayCheckMemo& memo) {
  const RenderState& r = sim.render;
  // This runs on every call, even when the memo matches, so an undrawn cell is always caught.
  for (int i = 0; i < kScreenCells; ++i)
    if (r.screen[i] != r.drawn[i])
      return "cell" + NumText(i) + " shows code" + NumText(r.drawn[i]) + " instead of" + NumText(r.screen[i]);
  const DisplayCheckMemo now = SeenNow(sim);
  if (now == memo) return std::nullopt;
  // The sector page has its frame only if a sector type was set when it came on.
  const bool frameOptional = FrameOfPage(r.previousPage) == PageFrame::SmallWhenSectorSet;
  // The first redraw uses sector type 1. For a page whose frame depends on the sector type, the
  // redraw with 0 is a second picture the display may match.
  const Redrawn framed = FullRedraw(sim, 1);
  if (!framed.highlightInPlace) return std::string("the highlight is not on the selected field");
  const bool matches = framed.display.bits == sim.display.bits ||
                       (frameOptional && FullRedraw(sim, 0).display.bits == sim.display.bits);
  if (!matches) return "the display differs from a full redraw of page" + NumText(r.previousPage);
  // The memo advances only on a pass, so a failing state is compared again on the next call.
  memo = now;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckInvariants(Simulator& sim, DisplayCheckMemo& memo) {
  const int32_t page = sim.logic.txtnr;
  if (!IsPage(page)) return "page number" + NumText(page) + " outside -1..23";
  if (auto fault = CheckCursor(sim)) return fault;
  // There must be exactly kScreenRows rows of codes, and each must be kScreenColumns characters
  // long.
  const std::vector<std::string> rows = ScreenRows(sim.render, ScreenTextForm::Codes);
  if (rows.size() != kScreenRows)
    return "the screen has" + NumText(static_cast<int32_t>(rows.size())) + " rows";
  for (const std::string& row : rows)
    if (row.size() != kScreenColumns)
      return "a screen row of" + NumText(static_cast<int32_t>(row.size())) + " characters";
  return CheckDisplay(sim, memo);
}

}  // namespace di1::cli
