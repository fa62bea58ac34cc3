#pragma once
// A clock for front ends without real timers (the headless runner, tests):
// it follows the simulator's timer state and delivers every tick that falls
// due, in time order, as virtual time advances.

#include <array>
#include <cstdint>

#include "core/clock/timer_follower.h"

namespace di1 {

struct Simulator;

struct VirtualClock {
  int64_t nowMs = 0;
  // Per timer (by TimerId): when its next tick is due while it runs.
  std::array<int64_t, kTimerCount> dueMs{};
  TimerFollower follower;  // which timers run, and what they were started from
};

// Takes up timer changes made by the core since the last call (call it after
// every operation on the simulator; Advance does it itself).
void SyncTimers(VirtualClock& clock, const Simulator& sim);

// Advances virtual time by `ms`, delivering each due tick in time order.
void Advance(VirtualClock& clock, Simulator& sim, int64_t ms);

}  // namespace di1
