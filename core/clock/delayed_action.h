#pragma once
// Arming the panel's timers. The logic and the panel both start timers; the
// actions the ticks run live with the panel (core/panel/timer_actions.h).

#include <string>

namespace di1 {

struct Simulator;
struct TimerSlot;

// Starts a timer's interval afresh (the front end's clock notices the new
// generation).
void RestartTimer(TimerSlot& timer);

// Arms Timer1 with one pending action ("Start", "CsrMC", "flag1w"); a new
// request replaces a pending one and starts its interval afresh.
void StartDelayedAction(Simulator& sim, const std::string& action, int delayMs);

}  // namespace di1
