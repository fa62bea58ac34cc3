#include "core/clock/delayed_action.h"

#include "core/simulator.h"

namespace di1 {

void RestartTimer(TimerSlot& timer) {
  timer.enabled = true;
  ++timer.generation;
}

void StopTimer(TimerSlot& timer) { timer.enabled = false; }

void StartDelayedAction(Simulator& sim, DelayedAction action, int delayMs) {
  TimerSlot& t = sim.timers[TimerId::Delayed];
  sim.timers.delayedAction = action;
  t.intervalMs = delayMs;
  RestartTimer(t);
}

}  // namespace di1
