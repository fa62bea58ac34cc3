#include "core/shell/startup.h"

#include "core/clock/delayed_action.h"
#include "core/device/data_files.h"
#include "core/lcd/display.h"
#include "core/logic/waypoint_db.h"
#include "core/panel/timer_actions.h"
#include "core/shell/initial_settings.h"
#include "core/simulator.h"

namespace di1 {
namespace {

constexpr int kStartDelayMs = 1000;  // first complete redraw after start-up
constexpr int kRedrawDelayMs = 500;  // after a language switch or the info window

// The wind timer reports the measurement of the direction of flight selected.
void StartWindMeasurement(Simulator& sim) {
  sim.timers.windMeasurement =
      sim.logic.straightFlight != 0 ? WindMeasurement::Straight : WindMeasurement::Circling;
  RestartTimer(sim.timers[TimerId::Wind]);
}

// Both language items: the panel starts afresh in the new language and the
// display reappears, drawn completely, half a second later.
void SwitchLanguage(Simulator& sim, int16_t language) {
  sim.language = language;
  InitPanel(sim);
  // The panel starts afresh, so the wind is measured afresh too, as after
  // start-up: two seconds from now, of the kind the direction option chosen
  // shows. (Left stopped, the wind of a panel switched to the other language
  // would stay unknown until the next direction choice.)
  StartWindMeasurement(sim);
  ClearDisplay(sim.display);
  StartDelayedAction(sim.timers, DelayedAction::Start, kRedrawDelayMs);
}

}  // namespace

std::string MainWindowCaption(const Simulator& sim) {
  const std::string gap(10, ' ');
  return "ZEraza" + gap + "SIMULATOR DI1 / VI1V" + gap + sim.versionDate;
}

void StartSimulator(Simulator& sim, int16_t language) {
  sim.language = language;
  sim.versionDate = "13.11.2004";
  sim.versionText = "01";
  // The main window's load arms the first redraw before the panel is set up;
  // start-up itself draws nothing.
  StartDelayedAction(sim.timers, DelayedAction::Start, kStartDelayMs);
  sim.render.displayOriginX = 4;
  sim.render.displayOriginY = 6;
  InitPanel(sim);
}

void InitPanel(Simulator& sim) {
  LoadDataFiles(sim);
  SeedWaypoints(sim.waypoints);
  if (sim.host.panelTextsDue) sim.host.panelTextsDue();
  WriteInitialSettings(sim);
}

void mnuDeutsch_Click(Simulator& sim) { SwitchLanguage(sim, 0); }
void mnuEnglisch_Click(Simulator& sim) { SwitchLanguage(sim, -1); }

void HelpWindow_Unload(Simulator& sim) { sim.help.visible = false; }

void InfoWindow_Unload(Simulator& sim) {
  ClearDisplay(sim.display);
  StartDelayedAction(sim.timers, DelayedAction::Start, kRedrawDelayMs);
}

}  // namespace di1
