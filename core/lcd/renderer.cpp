#include "core/lcd/renderer.h"

#include "core/device/page_table.h"
#include "core/device/rom_reader.h"
#include "core/lcd/page_entry.h"
#include "core/lcd/page_script.h"
#include "core/lcd/screen_context.h"
#include "core/lcd/screen_drawing.h"

namespace di1 {
namespace {

void ResetBuffers(RenderState& r) {
  for (int i = 0; i < kScreenCells; ++i) r.screen[i] = ' ';
  for (int i = 0; i < rom::kAttributesPerField * rom::kFieldRoom; ++i)
    r.fieldAttributes[i] = rom::kUndeclaredField;
}

void RunScriptOfPage(const ScreenContext& screen, int32_t page) {
  RomReader table{screen.mem.romA.data(), static_cast<int32_t>(screen.mem.romA.size())};
  const uint16_t start =
      table.WordAt(rom::TableEntryOffset(screen.render.bankBase, rom::PageTableIndex(page)));
  if (table.broken) return;
  ++screen.render.scriptRuns;
  RunPageScript(screen, start, &screen.render.scriptReads, &screen.render.scriptOutputs);
}

}  // namespace

void Render(const ScreenContext& screen) {
  RenderState& r = screen.render;
  const int32_t page = GetWord(screen.mem, screen.host, Var::txtnrw);
  screen.owner.PageRead(page);

  r.bankBase = rom::BankBase(rom::PageBank(page));

  if (page != r.previousPage)
    EnterPage(screen, page);
  else
    screen.owner.PageKept(page);

  // Only the pages have a script; any other number shows a blank screen.
  const bool hasScript = IsPage(page);
  const ReadRecord::Key key{page, 0, screen.mem.loadGeneration};
  // While all the last run's selects read holds, it would take the same
  // course again: only the values it showed can differ.
  const bool sameCourse = screen.reuseUnchangedRuns && hasScript && r.scriptOutputs.Valid() &&
                          r.scriptReads.StillHolds(key, screen.mem.ram.data(), screen.owner.TextSlots());
  if (sameCourse) {
    RefreshScriptOutputs(screen, r.scriptOutputs);
  } else {
    ResetBuffers(r);
    r.scriptReads.Forget();
    r.scriptOutputs.Forget();
    if (hasScript) {
      r.scriptReads.Start(key);
      RunScriptOfPage(screen, page);
    }
  }

  DrawChangedCells(screen.render, screen.display);
}

}  // namespace di1
