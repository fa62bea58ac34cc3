#include "core/panel/virtual_clock.h"

#include <limits>

#include "core/panel/timer_actions.h"
#include "core/simulator.h"

namespace di1 {
namespace {

const TimerSlot& Slot(const Simulator& sim, int i) {
  return i == 0 ? sim.timers.timer1 : i == 1 ? sim.timers.timer2 : sim.timers.timer3;
}

// A zero or negative interval would make a timer tick endlessly at one
// instant; it ticks once per millisecond instead.
int64_t Interval(const TimerSlot& t) { return t.intervalMs > 0 ? t.intervalMs : 1; }

// Virtual time stops at the end of the 64-bit range instead of wrapping; a
// tick that would fall due there never comes.
constexpr int64_t kEndOfTime = std::numeric_limits<int64_t>::max();
int64_t Later(int64_t now, int64_t ms) { return ms >= kEndOfTime - now ? kEndOfTime : now + ms; }

void Tick(Simulator& sim, int i) {
  if (i == 0) Timer1_Timer(sim);
  if (i == 1) Timer2_Timer(sim);
  if (i == 2) Timer3_Timer(sim);
}

}  // namespace

void SyncTimers(VirtualClock& clock, const Simulator& sim) {
  for (int i = 0; i < 3; ++i) {
    const TimerSlot& t = Slot(sim, i);
    const bool restarted = t.generation != clock.seenGeneration[i];
    const bool switchedOn = t.enabled && !clock.seenEnabled[i];
    if (t.enabled && (restarted || switchedOn)) clock.dueMs[i] = Later(clock.nowMs, Interval(t));
    clock.seenGeneration[i] = t.generation;
    clock.seenEnabled[i] = t.enabled;
  }
}

void Advance(VirtualClock& clock, Simulator& sim, int64_t ms) {
  const int64_t end = Later(clock.nowMs, ms > 0 ? ms : 0);
  while (true) {
    SyncTimers(clock, sim);
    // The earliest due tick; on a tie the lower timer number goes first.
    int next = -1;
    for (int i = 0; i < 3; ++i) {
      if (!Slot(sim, i).enabled || clock.dueMs[i] > end || clock.dueMs[i] == kEndOfTime) continue;
      if (next < 0 || clock.dueMs[i] < clock.dueMs[next]) next = i;
    }
    if (next < 0) break;
    clock.nowMs = clock.dueMs[next];
    // The next tick of a repeating timer; a tick that re-arms the timer
    // overrides it through the sync at the top of the loop.
    clock.dueMs[next] = Later(clock.nowMs, Interval(Slot(sim, next)));
    Tick(sim, next);
  }
  clock.nowMs = end;
  SyncTimers(clock, sim);
}

}  // namespace di1
