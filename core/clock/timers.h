#pragma once
// The three timers of the panel as plain state. The core never reads a
// clock: it says which timers run with which interval, and the front end's
// clock (QTimer in the desktop, VirtualClock in the headless runner and the
// tests) follows the slots (core/clock/timer_follower.h) and delivers the
// ticks through TimerTick (core/panel/timer_actions.h).

#include <array>
#include <cstddef>
#include <cstdint>

namespace di1 {

// The panel's timers by their jobs; the order is the instrument's numbering
// (Timer1, Timer2, Timer3), which also decides which tick goes first when
// several fall due at one instant.
enum class TimerId : uint8_t {
  Delayed,  // Timer1: one pending delayed action, one shot
  Heading,  // Timer2: the heading turns while circling
  Wind,     // Timer3: the wind-measurement delay, one shot
};
inline constexpr size_t kTimerCount = 3;
inline constexpr std::array<TimerId, kTimerCount> kAllTimers = {TimerId::Delayed, TimerId::Heading,
                                                                TimerId::Wind};

constexpr size_t Index(TimerId id) { return static_cast<size_t>(id); }

// What the delayed-action timer does when it fires ("Start", "CsrMC",
// "flag1w"); None does nothing and runs no redraw.
enum class DelayedAction : uint8_t {
  None,
  Start,   // the next render draws the whole page
  CsrMC,   // the long press of a cursor button: the cursor goes to line 3
  Flag1w,  // the route page's command flag goes back to 0
};

// Which wind measurement the wind timer reports when it fires: the one of
// the direction of flight chosen last.
enum class WindMeasurement : uint8_t { None, Straight, Circling };

struct TimerSlot {
  bool enabled = false;
  int intervalMs = 1000;
  // Bumped every time the timer is (re)started, so a front end can tell that
  // its interval must start afresh.
  uint32_t generation = 0;
};

struct Timers {
  std::array<TimerSlot, kTimerCount> perTimer{{
      // by TimerId; not "slots", a Qt macro
      {false, 1000, 0},  // Delayed
      {true, 1000, 0},   // Heading
      {true, 2000, 0},   // Wind
  }};
  DelayedAction delayedAction = DelayedAction::None;        // the Delayed timer's pending action
  WindMeasurement windMeasurement = WindMeasurement::None;  // what the Wind timer reports

  TimerSlot& operator[](TimerId id) { return perTimer[Index(id)]; }
  const TimerSlot& operator[](TimerId id) const { return perTimer[Index(id)]; }
};

}  // namespace di1
