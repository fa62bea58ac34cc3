#include "core/panel/timer_actions.h"

#include "core/lcd/page_entry.h"
#include "core/simulator.h"

namespace di1 {
namespace {

constexpr int kCursorLineOfLongPress = 3;

// Common steps of the two direction buttons: the measured wind is unknown
// until Timer3, restarted with `windTag`, fires.
void ChooseDirection(Simulator& sim, int32_t straight, const char* windTag) {
  sim.logic.straightFlight = straight;
  SetWord(sim, Var::gpgerade5w, straight);
  sim.logic.windType = 0;
  SetWord(sim, Var::windtypw, 0);
  Redraw(sim);
  TimerSlot& heading = sim.timers.timer2;
  if (straight == 0) {
    // A running heading timer keeps its rhythm; a stopped one starts afresh.
    if (!heading.enabled) RestartTimer(heading);
  } else {
    heading.enabled = false;
  }
  sim.timers.timer3.tag = windTag;
  RestartTimer(sim.timers.timer3);
}

void ChooseMode(Simulator& sim, int32_t mode) {
  sim.logic.varioMode = mode;
  SetWord(sim, Var::sfmodew, mode);
  Redraw(sim);
}

}  // namespace

void Timer1_Timer(Simulator& sim) {
  TimerSlot& t = sim.timers.timer1;
  t.enabled = false;
  if (t.tag == "Start") {
    RestartPage(sim);
  } else if (t.tag == "CsrMC") {
    sim.timers.longPress = true;
    sim.logic.csrnr = kCursorLineOfLongPress;
  } else if (t.tag == "flag1w") {
    SetWord(sim, Var::flag1w, 0);
  } else {
    return;  // not an action of this panel: nothing to redraw
  }
  Redraw(sim);
}

void Timer2_Timer(Simulator& sim) {
  int32_t& heading = sim.logic.heading;
  heading += 10;
  if (heading >= 360) heading -= 360;
  Redraw(sim);
}

void Timer3_Timer(Simulator& sim) {
  TimerSlot& t = sim.timers.timer3;
  t.enabled = false;
  int32_t windType = 0;
  if (t.tag == "Geradeaus") windType = 1;
  if (t.tag == "Kreisflug") windType = 2;
  sim.logic.windType = windType;
  SetWord(sim, Var::windtypw, windType);
  Redraw(sim);
}

void Option3_Click(Simulator& sim) { ChooseMode(sim, 0); }
void Option4_Click(Simulator& sim) { ChooseMode(sim, 1); }
void Option5_Click(Simulator& sim) { ChooseDirection(sim, 0, "Kreisflug"); }
void Option6_Click(Simulator& sim) { ChooseDirection(sim, 1, "Geradeaus"); }

}  // namespace di1
