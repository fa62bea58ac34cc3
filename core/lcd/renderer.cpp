#include "core/lcd/renderer.h"

#include "core/lcd/page_entry.h"
#include "core/lcd/page_script.h"
#include "core/lcd/rom_reader.h"
#include "core/lcd/screen_drawing.h"
#include "core/simulator.h"

namespace di1 {
namespace {

constexpr int32_t kFirstPage = -1;
constexpr int32_t kLastPage = 23;

void ResetBuffers(RenderState& r) {
  for (int i = 0; i < kScreenCells; ++i) r.screen[i] = ' ';
  for (int i = 0; i < 4 * kMaxFields; ++i) r.fieldAttributes[i] = 255;
}

// Pages -1..3 live in bank 0 (table index page + 1), pages 4 and above in
// bank 1 (table index page - 4).
void SelectBank(RenderState& r, int32_t page, int32_t& tableIndex) {
  if (page >= 4) {
    r.bankBase = kBankSize;
    tableIndex = page - 4;
  } else {
    r.bankBase = 0;
    tableIndex = page + 1;
  }
}

void RunScriptOfPage(Simulator& sim, int32_t tableIndex) {
  RomReader table{sim.mem.romA.data(), static_cast<int32_t>(sim.mem.romA.size())};
  const uint16_t start = table.WordAt(sim.render.bankBase + 2 * tableIndex);
  if (!table.broken) RunPageScript(sim, start);
}

}  // namespace

void Render(Simulator& sim) {
  RenderState& r = sim.render;
  const int32_t page = GetWord(sim, Var::txtnrw);
  sim.logic.txtnr = page;

  int32_t tableIndex = 0;
  SelectBank(r, page, tableIndex);
  ResetBuffers(r);

  if (page == r.previousPage) KeepCursorOfPage(sim, page);
  else EnterPage(sim, page);

  // Only pages -1..23 have a script; any other number shows a blank screen.
  if (page >= kFirstPage && page <= kLastPage) RunScriptOfPage(sim, tableIndex);

  DrawChangedCells(sim);
}

}  // namespace di1
