#pragma once
// How a front end's clock follows the core's timer slots, for every clock
// alike (the desktop's QTimers, the virtual clock of the runner and the
// tests): a timer runs while its slot is enabled, with the slot's interval;
// it starts afresh when it was stopped, when the core restarted the slot (a
// new generation) or when the interval changed; it stops when the slot is
// disabled; otherwise it keeps its rhythm.

#include <array>
#include <cstdint>

#include "core/clock/timers.h"

namespace di1 {

enum class TimerCommand : uint8_t { Keep, Start, Stop };

struct TimerChange {
  TimerCommand command = TimerCommand::Keep;
  int intervalMs = 0;  // with Start: the interval to run with
};

// What one of the clock's timers was last set to.
struct FollowedTimer {
  bool running = false;
  int intervalMs = 0;
  uint32_t generation = 0;
};

struct TimerFollower {
  std::array<FollowedTimer, kTimerCount> seen{};
};

// The interval a clock runs a slot with: a zero or negative interval would
// make a timer tick endlessly at one instant, so it ticks once per
// millisecond instead.
int RunningIntervalMs(const TimerSlot& slot);

// Per timer (indexed by TimerId), what the clock must do to match the slots;
// notes the slots as seen, so the clock must carry the changes out.
std::array<TimerChange, kTimerCount> FollowTimers(TimerFollower& follower, const Timers& timers);

}  // namespace di1
