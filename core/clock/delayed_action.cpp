/*
 * Arms and stops the panel's timer slots. A restart bumps the generation, and StartDelayedAction
 * stores the action and the interval before restarting the Delayed slot.
 */
#include "core/clock/delayed_action.h"

namespace di1 {

void RestartTimer(TimerSlot& timer) {
  timer.enabled = true;
  ++timer.generation;
}

void StopTimer(TimerSlot& timer) { timer.enabled = false; }

void StartDelayedAction(Timers& timers, DelayedAction action, int delayMs) {
  TimerSlot& t = timers[TimerId::Delayed];
  timers.delayedAction = action;
  t.intervalMs = delayMs;
  RestartTimer(t);
}

}  // namespace di1
