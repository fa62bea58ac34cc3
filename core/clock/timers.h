#pragma once
// The three timers of the panel as plain state. The core never reads a
// clock: it says which timers run with which interval, and the front end's
// clock (QTimer in the desktop, VirtualClock in the headless runner and the
// tests) delivers the ticks through Timer1_Timer, Timer2_Timer, Timer3_Timer.

#include <cstdint>
#include <string>

namespace di1 {

struct TimerSlot {
  bool enabled = false;
  int intervalMs = 1000;
  std::string tag;
  // Bumped every time the timer is (re)started, so a front end can tell that
  // its interval must start afresh.
  uint32_t generation = 0;
};

struct Timers {
  TimerSlot timer1{false, 1000, "", 0};  // one pending delayed action
  TimerSlot timer2{true, 1000, "", 0};   // heading turns while circling
  TimerSlot timer3{true, 2000, "", 0};   // wind-measurement delay
  bool longPress = false;                // a long press of UP/DN has acted
};

}  // namespace di1
