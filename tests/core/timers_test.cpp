#include <gtest/gtest.h>

#include <limits>

#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::Panel;

TEST(HeadingTimer, TurnsTenDegreesPerTickAndWrapsAt360) {
  struct Case {
    int32_t from;
    int ticks;
    int32_t to;
  } cases[] = {{350, 1, 0}, {0, 3, 30}, {355, 1, 5}, {340, 4, 20}};
  for (const Case& c : cases) {
    Panel p;
    p.sim->logic.heading = c.from;
    for (int i = 0; i < c.ticks; ++i) Timer2_Timer(*p.sim);
    EXPECT_EQ(p.sim->logic.heading, c.to) << c.from << " + " << c.ticks << " ticks";
  }
}

TEST(HeadingTimer, TicksEverySecondWhileCircling) {
  Panel p;
  p.Wait(5000);
  EXPECT_EQ(p.sim->logic.heading, 50);
  Option6_Click(*p.sim);  // straight flight: the heading freezes
  p.Wait(5000);
  EXPECT_EQ(p.sim->logic.heading, 50);
}

TEST(HeadingTimer, CirclingAgainRestartsOnlyAStoppedTimer) {
  auto p = Panel::Running();  // t = 1000, next heading tick at 2000
  p->Wait(500);
  Option5_Click(*p->sim);  // already circling: the rhythm goes on
  p->Wait(500);
  EXPECT_EQ(p->sim->logic.heading, 20);

  Option6_Click(*p->sim);  // t = 2000
  p->Wait(300);
  Option5_Click(*p->sim);  // t = 2300: next tick 1000 ms from now
  p->Wait(999);
  EXPECT_EQ(p->sim->logic.heading, 20);
  p->Wait(1);
  EXPECT_EQ(p->sim->logic.heading, 30);
}

TEST(WindTimer, MeasuredWindFollowsTheLastDirectionChoice) {
  struct Case {
    const char* name;
    std::vector<void (*)(Simulator&)> clicks;  // 500 ms apart
    int32_t windType;
  } cases[] = {
      {"straight", {Option6_Click}, 1},
      {"circling", {Option5_Click}, 2},
      {"circling then straight", {Option5_Click, Option6_Click}, 1},
      {"straight then circling", {Option6_Click, Option5_Click}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Panel::Running();
    p->Wait(2000);  // the start-up measurement is done
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      if (i) p->Wait(500);
      c.clicks[i](*p->sim);
      EXPECT_EQ(GetWord(*p->sim, Var::windtypw), 0);  // unknown at once
      EXPECT_EQ(p->sim->logic.windType, 0);
    }
    p->Wait(1999);  // 2 s after the last choice, not the first
    EXPECT_EQ(GetWord(*p->sim, Var::windtypw), 0);
    p->Wait(1);
    EXPECT_EQ(GetWord(*p->sim, Var::windtypw), c.windType);
    EXPECT_EQ(p->sim->logic.windType, c.windType);
    EXPECT_EQ(GetWord(*p->sim, Var::gpgerade5w), c.windType == 1 ? 1 : 0);
  }
}

TEST(WindTimer, CirclingWindIsKnownTwoSecondsAfterStartUp) {
  Panel p;
  p.Wait(1999);
  EXPECT_EQ(p.sim->logic.windType, 0);
  p.Wait(1);
  EXPECT_EQ(p.sim->logic.windType, 2);
  EXPECT_FALSE(p.sim->timers[TimerId::Wind].enabled);
}

TEST(OperatingMode, OptionButtonsSetTheModeWord) {
  Panel p;
  Option4_Click(*p.sim);
  EXPECT_EQ(p.sim->logic.varioMode, 1);
  EXPECT_EQ(GetWord(*p.sim, Var::sfmodew), 1);
  Option3_Click(*p.sim);
  EXPECT_EQ(p.sim->logic.varioMode, 0);
  EXPECT_EQ(GetWord(*p.sim, Var::sfmodew), 0);
}

TEST(DelayedAction, EachActionHasItsEffectThenRedraws) {
  Panel p;
  p.StopFlightTimers();
  p.Wait(1000);
  Simulator& sim = *p.sim;

  SetWord(sim, Var::flag1w, 5);
  uint64_t passes = sim.logicPasses;
  StartDelayedAction(sim.timers, DelayedAction::Flag1w, 500);
  p.Wait(499);
  EXPECT_EQ(GetWord(sim, Var::flag1w), 5);
  p.Wait(1);
  EXPECT_EQ(GetWord(sim, Var::flag1w), 0);
  EXPECT_EQ(sim.logicPasses, passes + 2);

  passes = sim.logicPasses;
  sim.logic.csrnr = 0;  // on the main page, which has a line 3
  StartDelayedAction(sim.timers, DelayedAction::CsrMC, 2000);
  p.Wait(2000);
  EXPECT_TRUE(sim.panel.longPress);
  EXPECT_EQ(sim.logic.csrnr, 3);
  EXPECT_EQ(sim.logicPasses, passes + 2);

  passes = sim.logicPasses;
  StartDelayedAction(sim.timers, DelayedAction::None, 100);
  p.Wait(100);
  EXPECT_EQ(sim.logicPasses, passes);  // nothing pending: no redraw
  EXPECT_FALSE(sim.timers[TimerId::Delayed].enabled);
  p.Wait(1000);
  EXPECT_EQ(sim.logicPasses, passes);  // one shot
}

TEST(DelayedAction, ANewRequestReplacesThePendingOneAndStartsAfresh) {
  Panel p;
  p.StopFlightTimers();
  p.Wait(1000);
  Simulator& sim = *p.sim;

  // "flag1w" requested while "Start" is pending: only "flag1w" fires.
  StartDelayedAction(sim.timers, DelayedAction::Start, 1000);
  p.Wait(300);
  SetWord(sim, Var::flag1w, 1);
  StartDelayedAction(sim.timers, DelayedAction::Flag1w, 500);
  uint64_t passes = sim.logicPasses;
  p.Wait(500);
  EXPECT_EQ(GetWord(sim, Var::flag1w), 0);
  EXPECT_EQ(sim.logicPasses, passes + 2);
  p.Wait(2000);
  EXPECT_EQ(sim.logicPasses, passes + 2);

  // The same action requested again: its interval starts afresh.
  StartDelayedAction(sim.timers, DelayedAction::Flag1w, 500);
  SetWord(sim, Var::flag1w, 1);
  p.Wait(400);
  StartDelayedAction(sim.timers, DelayedAction::Flag1w, 500);
  p.Wait(400);
  EXPECT_EQ(GetWord(sim, Var::flag1w), 1);
  p.Wait(100);
  EXPECT_EQ(GetWord(sim, Var::flag1w), 0);
}

TEST(VirtualClock, DeliversTicksInTimeOrderWithinOneAdvance) {
  Panel p;
  // Timer2 at 1000, 2000, 3000; Timer3 at 2000; Timer1 ("Start") at 1000.
  // One long advance must give the same state as many short ones.
  Panel q;
  p.Wait(3500);
  for (int i = 0; i < 35; ++i) q.Wait(100);
  EXPECT_EQ(p.sim->logic.heading, 30);
  EXPECT_EQ(p.sim->logic.windType, 2);
  EXPECT_EQ(p.sim->logicPasses, q.sim->logicPasses);
  EXPECT_EQ(p.sim->logic.heading, q.sim->logic.heading);
  EXPECT_EQ(p.clock.nowMs, 3500);
}

TEST(VirtualClock, AZeroIntervalCannotStallTime) {
  Panel p;
  p.StopFlightTimers();
  StartDelayedAction(p.sim->timers, DelayedAction::None, 0);
  p.Wait(10);
  EXPECT_FALSE(p.sim->timers[TimerId::Delayed].enabled);
  EXPECT_EQ(p.clock.nowMs, 10);
}

TEST(VirtualClock, StopsAtTheEndOfTheRangeInsteadOfWrapping) {
  constexpr int64_t kEnd = std::numeric_limits<int64_t>::max();
  Panel p;
  p.Wait(1100);
  const int32_t heading = p.sim->logic.heading;
  // Heading ticks due 1500 and 500 ms before the end of the range; the next
  // one would lie beyond it.
  p.clock.nowMs = kEnd - 2000;
  p.clock.dueMs[Index(TimerId::Heading)] = kEnd - 1500;
  p.Wait(kEnd);
  EXPECT_EQ(p.clock.nowMs, kEnd);
  EXPECT_EQ(p.sim->logic.heading, (heading + 20) % 360);
  p.Wait(kEnd);
  EXPECT_EQ(p.clock.nowMs, kEnd);
  EXPECT_EQ(p.sim->logic.heading, (heading + 20) % 360);
}

}  // namespace
}  // namespace di1
