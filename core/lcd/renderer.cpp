#include "core/lcd/renderer.h"

#include "core/device/page_table.h"
#include "core/device/rom_reader.h"
#include "core/lcd/page_entry.h"
#include "core/lcd/page_script.h"
#include "core/lcd/screen_drawing.h"
#include "core/simulator.h"

namespace di1 {
namespace {

void ResetBuffers(RenderState& r) {
  for (int i = 0; i < kScreenCells; ++i) r.screen[i] = ' ';
  for (int i = 0; i < rom::kAttributesPerField * rom::kFieldRoom; ++i)
    r.fieldAttributes[i] = rom::kUndeclaredField;
}

void RunScriptOfPage(Simulator& sim, int32_t page) {
  RomReader table{sim.mem.romA.data(), static_cast<int32_t>(sim.mem.romA.size())};
  const uint16_t start = table.WordAt(rom::TableEntryOffset(sim.render.bankBase, rom::PageTableIndex(page)));
  if (table.broken) return;
  ++sim.render.scriptRuns;
  RunPageScript(sim, start, &sim.render.scriptReads, &sim.render.scriptOutputs);
}

}  // namespace

void Render(Simulator& sim) {
  RenderState& r = sim.render;
  const int32_t page = GetWord(sim, Var::txtnrw);
  if (r.pageOwner.pageRead) r.pageOwner.pageRead(sim, page);

  r.bankBase = rom::BankBase(rom::PageBank(page));

  if (page != r.previousPage)
    EnterPage(sim, page);
  else if (r.pageOwner.pageKept)
    r.pageOwner.pageKept(sim, page);

  // Only the pages have a script; any other number shows a blank screen.
  const bool hasScript = IsPage(page);
  const ReadRecord::Key key{page, 0, sim.mem.loadGeneration};
  // While all the last run's selects read holds, it would take the same
  // course again: only the values it showed can differ.
  const bool sameCourse = sim.reuseUnchangedRuns && hasScript && r.scriptOutputs.Valid() &&
                          r.scriptReads.StillHolds(key, sim.mem.ram.data(), r.pageOwner.textSlots(sim));
  if (sameCourse) {
    RefreshScriptOutputs(sim, r.scriptOutputs);
  } else {
    ResetBuffers(r);
    r.scriptReads.Forget();
    r.scriptOutputs.Forget();
    if (hasScript) {
      r.scriptReads.Start(key);
      RunScriptOfPage(sim, page);
    }
  }

  DrawChangedCells(sim);
}

}  // namespace di1
