#include "core/panel/timer_actions.h"

#include "core/simulator.h"

// Placeholder until the timers land.
namespace di1 {
void StartDelayedAction(Simulator& sim, const std::string& action, int delayMs) {
  sim.timers.timer1.tag = action;
  sim.timers.timer1.intervalMs = delayMs;
  sim.timers.timer1.enabled = true;
  ++sim.timers.timer1.generation;
}
void Timer1_Timer(Simulator& sim) {
  sim.timers.timer1.enabled = false;
  if (sim.timers.timer1.tag == "Start") sim.render.previousPage = 100;
  Redraw(sim);
}
void Timer2_Timer(Simulator&) {}
void Timer3_Timer(Simulator&) {}
void Option3_Click(Simulator&) {}
void Option4_Click(Simulator&) {}
void Option5_Click(Simulator&) {}
void Option6_Click(Simulator&) {}
}  // namespace di1
