// Cost of one whole event (handler and redraw cycle) on the built data
// files, for the kinds of event a pilot causes most: one that changes
// nothing on the main page, a knob step that changes one value, a page
// change, and a tick of the heading timer while circling.
//
// Counters, per event: blits, label lookups that walked the symbol table,
// cells whose glyph changed, the changed rectangle's pixels (what a front
// end repaints), page-script runs and help text builds; "blits_per_cell"
// relates the first and the third.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "core/panel/virtual_clock.h"
#include "core/shell/startup.h"
#include "core/simulator.h"

#ifndef DI1_BUILD_DIR
#define DI1_BUILD_DIR "."
#endif

namespace di1 {
namespace {

// The program after start-up and its first composed frame, or null without
// data files.
std::unique_ptr<Simulator> Started() {
  const std::string dir = DI1_BUILD_DIR;
  if (!std::filesystem::exists(dir + "/ZEraza.da1") || !std::filesystem::exists(dir + "/ZEraza.da2"))
    return nullptr;
  Host host;
  host.fatal = [](const std::string& text) { throw std::runtime_error(text); };
  auto sim = MakeSimulator(host);
  sim->dataDir = dir;
  StartSimulator(*sim);
  VirtualClock clock;
  SyncTimers(clock, *sim);
  Advance(clock, *sim, 1100);  // the "Start" action shows the main page
  TakeChangedRect(sim->display);
  return sim;
}

struct Totals {
  uint64_t blits, lookups, cells, scripts, helps;
  static Totals Of(const Simulator& sim) {
    return {sim.display.blitCount, sim.mem.lookups, sim.render.cellsDrawn, sim.render.scriptRuns,
            sim.help.builds};
  }
};

// Runs `event` once per iteration and reports the counters per event.
template <typename Event>
void RunEvents(benchmark::State& state, Event event) {
  auto sim = Started();
  if (!sim) {
    state.SkipWithError("data files ZEraza.da1/ZEraza.da2 not found in the build folder");
    return;
  }
  const Totals before = Totals::Of(*sim);
  double pixels = 0;
  int64_t n = 0;
  for (auto _ : state) {
    event(*sim, n++);
    const Rect changed = TakeChangedRect(sim->display);  // what a front end repaints
    pixels += changed.Empty() ? 0 : double(changed.w) * changed.h;
  }
  const Totals after = Totals::Of(*sim);
  const auto perEvent = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
  state.counters["blits"] = perEvent(double(after.blits - before.blits));
  state.counters["lookups"] = perEvent(double(after.lookups - before.lookups));
  state.counters["cells"] = perEvent(double(after.cells - before.cells));
  state.counters["pixels"] = perEvent(pixels);
  state.counters["scripts"] = perEvent(double(after.scripts - before.scripts));
  state.counters["helps"] = perEvent(double(after.helps - before.helps));
  const uint64_t cells = after.cells - before.cells;
  state.counters["blits_per_cell"] = cells ? double(after.blits - before.blits) / double(cells) : 0.0;
}

// The Variometer option while it is already chosen: nothing changes.
void BM_EventUnchangedMainPage(benchmark::State& state) {
  RunEvents(state, [](Simulator& sim, int64_t) { Option3_Click(sim); });
}
BENCHMARK(BM_EventUnchangedMainPage);

// MacCready one step up, then down again: one value changes.
void BM_EventKnobStepOneValue(benchmark::State& state) {
  RunEvents(state, [](Simulator& sim, int64_t i) {
    if (i % 2 == 0) KnopfInc_Click(sim);
    else KnopfDec_Click(sim);
  });
}
BENCHMARK(BM_EventKnobStepOneValue);

// The Menu key: main page and menu in turn.
void BM_EventPageChange(benchmark::State& state) {
  RunEvents(state, [](Simulator& sim, int64_t) { TasterMenu_Click(sim); });
}
BENCHMARK(BM_EventPageChange);

// The heading timer while circling: the heading turns by 10 degrees.
void BM_EventCirclingTick(benchmark::State& state) {
  RunEvents(state, [](Simulator& sim, int64_t) { Timer2_Timer(sim); });
}
BENCHMARK(BM_EventCirclingTick);

}  // namespace
}  // namespace di1
