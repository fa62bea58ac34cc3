#include "core/clock/delayed_action.h"

#include "core/simulator.h"

namespace di1 {

void RestartTimer(TimerSlot& timer) {
  timer.enabled = true;
  ++timer.generation;
}

void StartDelayedAction(Simulator& sim, const std::string& action, int delayMs) {
  TimerSlot& t = sim.timers.timer1;
  t.tag = action;
  t.intervalMs = delayMs;
  RestartTimer(t);
}

}  // namespace di1
