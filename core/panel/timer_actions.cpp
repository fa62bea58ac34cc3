#include "core/panel/timer_actions.h"

#include "core/lcd/page_entry.h"
#include "core/logic/page_cursor.h"
#include "core/simulator.h"

namespace di1 {
namespace {

constexpr int kCursorLineOfLongPress = 3;

// Common steps of the two direction buttons: the measured wind is unknown
// until the wind timer, restarted to report `measurement`, fires.
void ChooseDirection(Simulator& sim, int32_t straight, WindMeasurement measurement) {
  sim.logic.straightFlight = straight;
  SetWord(sim, Var::gpgerade5w, straight);
  sim.logic.windType = 0;
  SetWord(sim, Var::windtypw, 0);
  Redraw(sim);
  TimerSlot& heading = sim.timers[TimerId::Heading];
  // Only circling flight turns the heading; straight flight stops that timer.
  if (straight == 0) {
    // A running heading timer keeps its rhythm; a stopped one starts afresh.
    if (!heading.enabled) RestartTimer(heading);
  } else {
    StopTimer(heading);
  }
  sim.timers.windMeasurement = measurement;
  RestartTimer(sim.timers[TimerId::Wind]);
}

void ChooseMode(Simulator& sim, int32_t mode) {
  sim.logic.varioMode = mode;
  SetWord(sim, Var::sfmodew, mode);
  Redraw(sim);
}

}  // namespace

void Timer1_Timer(Simulator& sim) {
  // Stopping first makes the timer one-shot, even when no action is pending.
  StopTimer(sim.timers[TimerId::Delayed]);
  switch (sim.timers.delayedAction) {
    case DelayedAction::Start:
      RestartPage(sim.render);
      break;
    case DelayedAction::CsrMC:
      sim.panel.longPress = true;
      MoveCursorTo(sim.logic, kCursorLineOfLongPress);
      break;
    case DelayedAction::Flag1w:
      SetWord(sim, Var::flag1w, 0);
      break;
    case DelayedAction::None:
      return;  // nothing pending: nothing to redraw
  }
  Redraw(sim);
}

void Timer2_Timer(Simulator& sim) {
  int32_t& heading = sim.logic.heading;
  heading += 10;
  // The heading stays in 0..359; for example, 350 + 10 = 360 wraps to 0.
  if (heading >= 360) heading -= 360;
  Redraw(sim);
}

void Timer3_Timer(Simulator& sim) {
  StopTimer(sim.timers[TimerId::Wind]);
  int32_t windType = 0;  // the values of windtypw
  // Straight gives 1 and Circling gives 2. Any other measurement leaves 0.
  if (sim.timers.windMeasurement == WindMeasurement::Straight) windType = 1;
  if (sim.timers.windMeasurement == WindMeasurement::Circling) windType = 2;
  sim.logic.windType = windType;
  SetWord(sim, Var::windtypw, windType);
  Redraw(sim);
}

void TimerTick(Simulator& sim, TimerId id) {
  switch (id) {
    case TimerId::Delayed:
      Timer1_Timer(sim);
      break;
    case TimerId::Heading:
      Timer2_Timer(sim);
      break;
    case TimerId::Wind:
      Timer3_Timer(sim);
      break;
  }
}

void Option3_Click(Simulator& sim) { ChooseMode(sim, 0); }
void Option4_Click(Simulator& sim) { ChooseMode(sim, 1); }
void Option5_Click(Simulator& sim) { ChooseDirection(sim, 0, WindMeasurement::Circling); }
void Option6_Click(Simulator& sim) { ChooseDirection(sim, 1, WindMeasurement::Straight); }

}  // namespace di1
