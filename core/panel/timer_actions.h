#pragma once
// Delayed actions, the heading and wind-measurement timers, and the option
// buttons that set the simulated flight situation.

#include "core/clock/delayed_action.h"

namespace di1 {

struct Simulator;

void Timer1_Timer(Simulator& sim);  // runs the pending delayed action
void Timer2_Timer(Simulator& sim);  // heading + 10 degrees
void Timer3_Timer(Simulator& sim);  // the measured wind type

// The tick of timer `id`: the one place that knows which handler belongs to
// which timer, for every front end's clock.
void TimerTick(Simulator& sim, TimerId id);

void Option3_Click(Simulator& sim);  // "Variometer"
void Option4_Click(Simulator& sim);  // "Sollfahrt"
void Option5_Click(Simulator& sim);  // "Kreisflug"
void Option6_Click(Simulator& sim);  // "Geradeausflug"

}  // namespace di1
