#include "core/panel/virtual_clock.h"

#include <limits>

#include "core/panel/timer_actions.h"
#include "core/simulator.h"

namespace di1 {
namespace {

// Virtual time stops at the end of the 64-bit range instead of wrapping; a
// tick that would fall due there never comes.
constexpr int64_t kEndOfTime = std::numeric_limits<int64_t>::max();
int64_t Later(int64_t now, int64_t ms) { return ms >= kEndOfTime - now ? kEndOfTime : now + ms; }

const FollowedTimer& Seen(const VirtualClock& clock, TimerId id) { return clock.follower.seen[Index(id)]; }

}  // namespace

void SyncTimers(VirtualClock& clock, const Simulator& sim) {
  const auto changes = FollowTimers(clock.follower, sim.timers);
  for (TimerId id : kAllTimers) {
    const TimerChange& change = changes[Index(id)];
    // A stopped timer needs nothing: Advance skips timers that do not run.
    if (change.command == TimerCommand::Start) clock.dueMs[Index(id)] = Later(clock.nowMs, change.intervalMs);
  }
}

void Advance(VirtualClock& clock, Simulator& sim, int64_t ms) {
  const int64_t end = Later(clock.nowMs, ms > 0 ? ms : 0);
  bool ticked = false;
  while (true) {
    SyncTimers(clock, sim);
    // The earliest due tick; on a tie the timer first in TimerId order goes first.
    bool found = false;
    TimerId next{};
    for (TimerId id : kAllTimers) {
      const int64_t due = clock.dueMs[Index(id)];
      if (!Seen(clock, id).running || due > end || due == kEndOfTime) continue;
      if (!found || due < clock.dueMs[Index(next)]) next = id;
      found = true;
    }
    if (!found) break;
    clock.nowMs = clock.dueMs[Index(next)];
    // The next tick of a repeating timer; a tick that re-arms the timer
    // overrides it through the sync at the top of the loop.
    clock.dueMs[Index(next)] = Later(clock.nowMs, Seen(clock, next).intervalMs);
    TimerTick(sim, next);
    ticked = true;
  }
  clock.nowMs = end;
  // Without a tick since the sync at the top, the slots are as that sync saw them.
  if (ticked) SyncTimers(clock, sim);
}

}  // namespace di1
