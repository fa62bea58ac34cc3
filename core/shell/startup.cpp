#include "core/shell/startup.h"

#include "core/device/data_files.h"
#include "core/panel/timer_actions.h"
#include "core/shell/initial_settings.h"
#include "core/simulator.h"

// Placeholder start-up: loads the data files; the rest lands with the logic.
namespace di1 {
std::string MainWindowCaption(const Simulator& sim) {
  const std::string gap(10, ' ');
  return "ZEraza" + gap + "SIMULATOR DI1 / VI1V" + gap + sim.versionDate;
}
void StartSimulator(Simulator& sim) {
  sim.versionDate = "13.11.2004";
  sim.versionText = "01";
  InitPanel(sim);
  StartDelayedAction(sim, "Start", 1000);
}
void InitPanel(Simulator& sim) {
  LoadDataFiles(sim);
  SeedWaypoints(sim.waypoints);
  if (sim.host.panelTextsDue) sim.host.panelTextsDue();
  WriteInitialSettings(sim);
}
void mnuDeutsch_Click(Simulator&) {}
void mnuEnglisch_Click(Simulator&) {}
void HelpWindow_Unload(Simulator& sim) { sim.help.visible = false; }
void InfoWindow_Unload(Simulator&) {}
}  // namespace di1
