// The one rule by which every front end's clock follows the timer slots.

#include "core/clock/timer_follower.h"

#include <gtest/gtest.h>

namespace di1 {
namespace {

// Each case runs on every timer in turn. The follower first sees the slot as it was, then as it is
// now, and only the step between the two is judged. For example, {true,1000,3} to {true,1000,4}
// changes only the third field of a running timer, and that alone must give Start with the old
// 1000 ms.
TEST(TimerFollower, StartsStopsOrKeepsATimerByItsSlot) {
  constexpr TimerCommand kKeep = TimerCommand::Keep, kStart = TimerCommand::Start, kStop = TimerCommand::Stop;
  struct Case {
    const char* what;
    TimerSlot before;  // what the clock followed last
    TimerSlot now;
    TimerCommand command;
    // Compared only when the command is Start. A zero or negative interval is expected back as 1
    // ms, not as given.
    int intervalMs;  // with Start
  } cases[] = {
      {"switched on", {false, 1000, 3}, {true, 1000, 3}, kStart, 1000},
      {"switched off", {true, 1000, 3}, {false, 1000, 3}, kStop, 0},
      {"stays off whatever else changes", {false, 1000, 3}, {false, 500, 4}, kKeep, 0},
      {"restarted while running", {true, 1000, 3}, {true, 1000, 4}, kStart, 1000},
      {"restarted while off", {false, 1000, 3}, {true, 700, 4}, kStart, 700},
      {"interval changed while running", {true, 1000, 3}, {true, 500, 3}, kStart, 500},
      {"nothing changed while running", {true, 1000, 3}, {true, 1000, 3}, kKeep, 0},
      {"a zero interval ticks every millisecond", {false, 1000, 3}, {true, 0, 4}, kStart, 1},
      {"so does a negative one", {false, 1000, 3}, {true, -5, 4}, kStart, 1},
  };
  for (const Case& c : cases) {
    for (TimerId id : kAllTimers) {
      SCOPED_TRACE(testing::Message() << c.what << ", timer " << Index(id) + 1);
      Timers timers;
      TimerFollower follower;
      timers[id] = c.before;
      // The changes from this first call are dropped: it only makes the follower record the slot
      // as it was before.
      FollowTimers(follower, timers);
      timers[id] = c.now;
      const auto changes = FollowTimers(follower, timers);
      EXPECT_EQ(changes[Index(id)].command, c.command);
      if (c.command == kStart) {
        EXPECT_EQ(changes[Index(id)].intervalMs, c.intervalMs);
      }
      // Each timer other than the one changed must report Keep, so one slot's change never
      // disturbs another.
      for (TimerId other : kAllTimers) {
        if (other != id) {
          EXPECT_EQ(changes[Index(other)].command, kKeep) << "timer " << Index(other) + 1;
        }
      }
    }
  }
}

}  // namespace
}  // namespace di1
