#pragma once
// Back to a fresh program start without ending the program: what a teacher
// uses between lessons, and what every front end's "Restart" calls.

namespace di1 {

struct Simulator;

// The simulator as a fresh start in its current language leaves it: RAM,
// logic state, route table, waypoints, timers and display start afresh, the
// option buttons' flight situation is Variometer and circling again, and
// the lesson number is 0. The display is cleared at once and drawn in full by
// the "Start" action a second later, as at start-up. The host, the data
// folder and the language stay; the front end keeps its windows.
//
// Every timer slot gets a new generation, so a clock that follows the slots
// starts all running timers afresh. A missing data file ends the program,
// as at start-up.
void RestartSimulator(Simulator& sim);

}  // namespace di1
