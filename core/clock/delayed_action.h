#pragma once
// Arming the panel's timers. The logic and the panel both start timers; the
// actions the ticks run live with the panel (core/panel/timer_actions.h).

#include "core/clock/timers.h"

namespace di1 {

// Starts a timer's interval afresh (the front end's clock notices the new
// generation).
void RestartTimer(TimerSlot& timer);

// Stops a timer (the front end's clock stops it too); a stopped timer does
// not tick until it is restarted.
void StopTimer(TimerSlot& timer);

// Arms the Delayed timer with one pending action; a new request replaces a
// pending one and starts its interval afresh.
void StartDelayedAction(Timers& timers, DelayedAction action, int delayMs);

}  // namespace di1
