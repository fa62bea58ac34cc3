#include "core/lcd/renderer.h"

#include "core/device/rom_reader.h"
#include "core/lcd/page_entry.h"
#include "core/lcd/page_script.h"
#include "core/lcd/screen_drawing.h"
#include "core/simulator.h"

namespace di1 {
namespace {

void ResetBuffers(RenderState& r) {
  for (int i = 0; i < kScreenCells; ++i) r.screen[i] = ' ';
  for (int i = 0; i < rom::kAttributesPerField * rom::kFieldRoom; ++i) r.fieldAttributes[i] = rom::kUndeclaredField;
}

void RunScriptOfPage(Simulator& sim, int32_t page) {
  RomReader table{sim.mem.romA.data(), static_cast<int32_t>(sim.mem.romA.size())};
  const uint16_t start = table.WordAt(rom::TableEntryOffset(sim.render.bankBase, rom::PageTableIndex(page)));
  if (!table.broken) RunPageScript(sim, start);
}

}  // namespace

void Render(Simulator& sim) {
  RenderState& r = sim.render;
  const int32_t page = GetWord(sim, Var::txtnrw);
  sim.logic.txtnr = page;

  r.bankBase = rom::BankBase(rom::PageBank(page));
  ResetBuffers(r);

  if (page == r.previousPage) KeepCursorOfPage(sim, page);
  else EnterPage(sim, page);

  // Only pages -1..23 have a script; any other number shows a blank screen.
  if (page >= rom::kFirstPage && page <= rom::kLastPage) RunScriptOfPage(sim, page);

  DrawChangedCells(sim);
}

}  // namespace di1
