#include "core/shell/restart.h"

#include <utility>

#include "core/lcd/display.h"
#include "core/shell/startup.h"
#include "core/simulator.h"

namespace di1 {

void RestartSimulator(Simulator& sim) {
  // A new simulator is the one sure way to leave nothing of the old state
  // behind; what is not the instrument's state is carried over.
  std::unique_ptr<Simulator> fresh = MakeSimulator(sim.host);
  fresh->dataDir = sim.dataDir;
  fresh->reuseUnchangedRuns = sim.reuseUnchangedRuns;
  fresh->logicPasses = sim.logicPasses;
  for (TimerId id : kAllTimers) fresh->timers[id].generation = sim.timers[id].generation + 1;
  StartSimulator(*fresh, sim.language);
  sim = std::move(*fresh);
  // A fresh start shows an empty display until the "Start" action draws.
  ClearDisplay(sim.display);
}

}  // namespace di1
