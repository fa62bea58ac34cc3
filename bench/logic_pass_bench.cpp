// Cost of one logic pass (it runs twice per event) on the pages that do the
// most arithmetic: the main page and the route leg page.

#include <benchmark/benchmark.h>

#include "core/device/data_files.h"
#include "core/logic/logic_pass.h"
#include "core/logic/route_math.h"
#include "core/simulator.h"

#ifndef DI1_BUILD_DIR
#define DI1_BUILD_DIR "."
#endif

namespace {

using namespace di1;

// A simulator on the built data files with the demonstration route, or null
// when the data files are missing.
std::unique_ptr<Simulator> DemoSimulator(int page) {
  auto sim = MakeSimulator();
  sim->dataDir = DI1_BUILD_DIR;
  try {
    LoadDataFiles(*sim);
  } catch (const FatalError&) {
    return nullptr;
  }
  SeedWaypoints(sim->waypoints);
  const int32_t route[] = {46, 46, 50, 100, 46, 46};
  for (int i = 0; i < 6; ++i) SetRouteEntry(*sim, i, route[i]);
  SetWord(*sim, Var::routnrw, 1);
  SetWord(*sim, Var::legnrw, 2);
  SetWord(*sim, Var::glzw, 40);
  SetWord(*sim, Var::elevmw, 600);
  SetWord(*sim, Var::wpgotow, 7);
  const int32_t infoTypes[] = {25, 3, 5, 27, 28, 29};
  for (int k = 0; k < 6; ++k) SetWord(*sim, InfoTypeVar(k + 1), infoTypes[k]);
  SetWord(*sim, Var::txtnrw, page);
  return sim;
}

void RunPasses(benchmark::State& state, int page) {
  auto sim = DemoSimulator(page);
  if (!sim) {
    state.SkipWithError("data files ZEraza.da1/ZEraza.da2 not found");
    return;
  }
  for (auto _ : state) LogicPass(*sim);
}

void BM_LogicPassMainPage(benchmark::State& state) { RunPasses(state, 0); }
void BM_LogicPassRouteLegPage(benchmark::State& state) { RunPasses(state, 14); }

BENCHMARK(BM_LogicPassMainPage);
BENCHMARK(BM_LogicPassRouteLegPage);

}  // namespace
