/*
 * Compares each core timer slot with what the clock last saw of it and returns Keep, Start or Stop
 * for it, then records the slot as seen.
 */
#include "core/clock/timer_follower.h"

#include <algorithm>

namespace di1 {
namespace {

TimerChange Follow(FollowedTimer& seen, const TimerSlot& slot) {
  TimerChange change;
  const int interval = RunningIntervalMs(slot);
  if (!slot.enabled) {
    if (seen.running) change.command = TimerCommand::Stop;
  } else if (!seen.running || slot.generation != seen.generation || interval != seen.intervalMs) {
    change = {TimerCommand::Start, interval};
    seen.intervalMs = interval;
  }
  seen.running = slot.enabled;
  seen.generation = slot.generation;
  return change;
}

}  // namespace

int RunningIntervalMs(const TimerSlot& slot) { return std::max(1, slot.intervalMs); }

std::array<TimerChange, kTimerCount> FollowTimers(TimerFollower& follower, const Timers& timers) {
  std::array<TimerChange, kTimerCount> changes;
  for (TimerId id : kAllTimers) changes[Index(id)] = Follow(follower.seen[Index(id)], timers[id]);
  return changes;
}

}  // namespace di1
