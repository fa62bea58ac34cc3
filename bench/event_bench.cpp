// Cost of one whole event (handler and redraw cycle) on the built data
// files, for the kinds of event a pilot causes most: one that changes
// nothing (on the main page with an empty route and with a 20-leg route, on
// the task and route pages with 20 legs), a knob step that changes one
// value, a page change, a tick of the heading timer while circling, and the
// language switch with its redraw.
//
// Counters, per event: blits, label lookups that walked the symbol table,
// cells whose glyph changed, the changed rectangle's pixels (what a front
// end repaints), page-script runs and help text builds; "blits_per_cell"
// relates the first and the third.
//
// `di1-bench --events CASE N` runs one case N times without the benchmark
// library's loop, for callgrind (bench/callgrind.sh).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/event_cases.h"
#include "core/logic/route_math.h"
#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "core/panel/virtual_clock.h"
#include "core/shell/startup.h"
#include "core/simulator.h"

#ifndef DI1_BUILD_DIR
#define DI1_BUILD_DIR "."
#endif

namespace di1::bench {
namespace {

// The program after start-up and its first composed frame.
struct Started {
  std::unique_ptr<Simulator> sim;
  VirtualClock clock;
};

// Null without data files.
std::unique_ptr<Started> Start() {
  const std::string dir = DI1_BUILD_DIR;
  if (!std::filesystem::exists(dir + "/ZEraza.da1") || !std::filesystem::exists(dir + "/ZEraza.da2"))
    return nullptr;
  Host host;
  host.fatal = [](const std::string& text) { throw std::runtime_error(text); };
  auto s = std::make_unique<Started>();
  s->sim = MakeSimulator(host);
  s->sim->dataDir = dir;
  StartSimulator(*s->sim);
  SyncTimers(s->clock, *s->sim);
  Advance(s->clock, *s->sim, 1100);  // the "Start" action shows the main page
  TakeChangedRect(s->sim->display);
  return s;
}

// One operation of the panel, with the clock taking up its timer changes.
void Do(Started& s, void (*operation)(Simulator&)) {
  operation(*s.sim);
  SyncTimers(s.clock, *s.sim);
}

// The active route emptied, or filled with 21 entries (20 legs) of
// waypoints around the start airfield; the next redraw takes it up.
void EmptyRoute(Started& s) {
  for (int i = 0; i < kRouteEntries; ++i) SetRouteEntry(*s.sim, i, 0);
  s.sim->logic.legCount = 0;
  Do(s, Option3_Click);
}

void TwentyLegRoute(Started& s) {
  constexpr int32_t kTurnpoints[] = {46, 50, 100, 12, 27, 33, 61, 8, 17, 44};
  SetRouteEntry(*s.sim, 0, 46);
  for (int i = 1; i <= 20; ++i) SetRouteEntry(*s.sim, i, kTurnpoints[i % 10]);
  s.sim->logic.legCount = CountRouteEntries(*s.sim);
  Do(s, Option3_Click);
}

// Menu, down to the route entry of the menu, Enter: the route page (12);
// the knob then steps through the pages of that group.
void ToRoutePage(Started& s) {
  Do(s, TasterMenu_Click);
  Do(s, TasterDn_Click);
  Do(s, TasterEnter_Click);
}

void ToTaskPage(Started& s) {
  ToRoutePage(s);
  Do(s, KnopfInc10_Click);
  Do(s, KnopfInc_Click);
}

struct EventCase {
  const char* name;
  void (*prepare)(Started&);
  void (*event)(Started&, int64_t);
};

void Unchanged(Started& s, int64_t) { Do(s, Option3_Click); }

const EventCase kCases[] = {
    {"unchanged", EmptyRoute, Unchanged},
    {"unchanged_demo_route", [](Started&) {}, Unchanged},
    {"unchanged_20_legs", TwentyLegRoute, Unchanged},
    {"task_page_20_legs",
     [](Started& s) {
       TwentyLegRoute(s);
       ToTaskPage(s);
     },
     Unchanged},
    {"route_page_20_legs",
     [](Started& s) {
       TwentyLegRoute(s);
       ToRoutePage(s);
     },
     Unchanged},
    // MacCready one step up, then down again: one value changes.
    {"knob", [](Started&) {},
     [](Started& s, int64_t i) { Do(s, i % 2 == 0 ? KnopfInc_Click : KnopfDec_Click); }},
    // The heading timer while circling: a second of flight, the heading
    // turns by 10 degrees.
    {"circling", [](Started&) {}, [](Started& s, int64_t) { Advance(s.clock, *s.sim, 1000); }},
    // The Menu key: main page and menu in turn.
    {"page_change", [](Started&) {}, [](Started& s, int64_t) { Do(s, TasterMenu_Click); }},
    // English and German in turn, each with the redraw half a second later.
    {"language_switch", [](Started&) {},
     [](Started& s, int64_t i) {
       Do(s, i % 2 == 0 ? mnuEnglisch_Click : mnuDeutsch_Click);
       Advance(s.clock, *s.sim, 600);
     }},
};

const EventCase* FindCase(const std::string& name) {
  for (const EventCase& c : kCases)
    if (name == c.name) return &c;
  return nullptr;
}

struct Totals {
  uint64_t blits, lookups, cells, scripts, helps;
  static Totals Of(const Simulator& sim) {
    return {sim.display.blitCount, sim.mem.lookups, sim.render.cellsDrawn, sim.render.scriptRuns,
            sim.help.builds};
  }
};

// Runs the case's event once per iteration and reports the counters per event.
void RunEvents(benchmark::State& state, const char* name) {
  const EventCase& c = *FindCase(name);
  auto s = Start();
  if (!s) {
    state.SkipWithError("data files ZEraza.da1/ZEraza.da2 not found in the build folder");
    return;
  }
  c.prepare(*s);
  TakeChangedRect(s->sim->display);
  const Totals before = Totals::Of(*s->sim);
  double pixels = 0;
  int64_t n = 0;
  for (auto _ : state) {
    c.event(*s, n++);
    const Rect changed = TakeChangedRect(s->sim->display);  // what a front end repaints
    pixels += changed.Empty() ? 0 : double(changed.w) * changed.h;
  }
  const Totals after = Totals::Of(*s->sim);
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

BENCHMARK_CAPTURE(RunEvents, unchanged, "unchanged");
BENCHMARK_CAPTURE(RunEvents, unchanged_demo_route, "unchanged_demo_route");
BENCHMARK_CAPTURE(RunEvents, unchanged_20_legs, "unchanged_20_legs");
BENCHMARK_CAPTURE(RunEvents, task_page_20_legs, "task_page_20_legs");
BENCHMARK_CAPTURE(RunEvents, route_page_20_legs, "route_page_20_legs");
BENCHMARK_CAPTURE(RunEvents, knob, "knob");
BENCHMARK_CAPTURE(RunEvents, circling, "circling");
BENCHMARK_CAPTURE(RunEvents, page_change, "page_change");
BENCHMARK_CAPTURE(RunEvents, language_switch, "language_switch");

}  // namespace

bool RunEventCase(const std::string& name, int events) {
  const EventCase* c = FindCase(name);
  if (!c) return false;
  auto s = Start();
  if (!s) return false;
  c->prepare(*s);
  for (int64_t i = 0; i < events; ++i) c->event(*s, i);
  return true;
}

std::string EventCaseNames() {
  std::string names;
  for (const EventCase& c : kCases) names += std::string(names.empty() ? "" : " ") + c.name;
  return names;
}

}  // namespace di1::bench
