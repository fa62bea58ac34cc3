#include "core/simulator.h"

#include "core/device/data_files.h"
#include "core/help/help_text.h"
#include "core/lcd/field_cursor.h"
#include "core/lcd/renderer.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/page_cursor.h"
#include "core/redraw_inputs.h"

namespace di1 {

std::unique_ptr<Simulator> MakeSimulator(Host host) {
  auto sim = std::make_unique<Simulator>();
  sim->host = std::move(host);
  return sim;
}

DataFileContext::DataFileContext(Simulator& sim)
    : DataFileContext(sim.mem, sim.host, sim.dataDir, sim.language, sim.versionText) {}

LogicContext::LogicContext(Simulator& sim)
    : mem(sim.mem),
      host(sim.host),
      logic(sim.logic),
      routes(sim.routes),
      waypoints(sim.waypoints),
      timers(sim.timers),
      render(sim.render),
      cursor(sim.cursor),
      language(sim.language),
      reuseUnchangedRuns(sim.reuseUnchangedRuns),
      logicPasses(sim.logicPasses) {}

LogicView::LogicView(const Simulator& sim) : logic(sim.logic), routes(sim.routes), waypoints(sim.waypoints) {}

int32_t LabelIndex(Simulator& sim, Var v) { return FindVar(sim.mem, sim.host, v); }

int32_t GetWordByName(Simulator& sim, std::string_view label) { return GetWord(sim.mem, sim.host, label); }
void SetWordByName(Simulator& sim, std::string_view label, int32_t value) {
  SetWord(sim.mem, sim.host, label, value);
}
int32_t GetByteByName(Simulator& sim, std::string_view label) { return GetByte(sim.mem, sim.host, label); }
int32_t LabelIndexByName(Simulator& sim, std::string_view label) {
  return FindLabel(sim.mem, sim.host, label);
}

ScreenOf::ScreenOf(Simulator& sim)
    : owner_(sim),
      screen_{sim.mem, sim.host, sim.render, sim.cursor, sim.display, owner_, sim.reuseUnchangedRuns} {}

void Render(Simulator& sim) { Render(ScreenOf(sim)); }
void UpdateFieldCursor(Simulator& sim) { UpdateFieldCursor(ScreenOf(sim)); }

void BuildHelpText(Simulator& sim) {
  BuildHelpText(sim.help, {sim.mem, sim.logic.txtnr, sim.cursor.helpNumber, sim.logic.textSlots.data(),
                           sim.reuseUnchangedRuns});
}

namespace {

void RedrawHalf(Simulator& sim) {
  LogicPass(sim);
  Render(sim);
  UpdateFieldCursor(sim);
  BuildHelpText(sim);
}

}  // namespace

void Redraw(Simulator& sim) {
  // The second half lets the logic take up what the first render produced
  // (a clamped cursor line, say) in the same event. When the first half left
  // everything it reads as it found it, the second would repeat it to the
  // bit; then it is counted but not run.
  if (!sim.reuseUnchangedRuns) {
    RedrawHalf(sim);
    RedrawHalf(sim);
    return;
  }
  RedrawInputs before;
  TakeRedrawInputs(sim, before);
  RedrawHalf(sim);
  if (SameRedrawInputs(sim, before)) {
    ++sim.logicPasses;
    return;
  }
  RedrawHalf(sim);
}

}  // namespace di1
