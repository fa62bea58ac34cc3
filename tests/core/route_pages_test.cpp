// The route leg page (14 in route mode) with its edit commands, the route
// and sector set-up (12), the task summary (15) and the sector page (23).

#include <gtest/gtest.h>

#include "core/logic/logic_pass.h"
#include "core/logic/route_math.h"
#include "core/panel/timer_actions.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::MeridianRecord;
using test::Recorded;

// Builds a simulator showing page `page`, with the leg set both in the legnrw word and in
// logic.legNo so that the two agree from the first pass.
std::unique_ptr<Simulator> OnPage(Recorded& rec, int page, int legNo = 2) {
  auto sim = test::MakeLogicSimulator(rec);
  SetWord(*sim, Var::txtnrw, page);
  SetWord(*sim, Var::legnrw, legNo);
  sim->logic.legNo = legNo;
  return sim;
}

// Leg n runs from entry n-1 to entry n. Leg 0 has no start and leg 6 has no end, and a missing end
// shows as twelve blanks with role 0. lcd3 is the leg's share of the 741 task in thousandths,
// rounded: 185 × 1000 / 741 ≈ 249.7 → 250, and 371 × 1000 / 741 ≈ 500.7 → 501. Entry 1 has role 2
// where leg 1 ends but role 3 where leg 2 starts.
TEST(RouteLegPage, ShowsTheLegAndTheRolesOfItsEnds) {
  // Demonstration route 46, 46, 50, 100, 46, 46: task 741.
  struct Case {
    int legNo;
    const char* from;
    const char* to;
    int32_t dist, bearing, share, fromRole, toRole;
  } cases[] = {
      {0, "            ", "INNSBRUCK   ", 0, 0, 0, 0, 1},
      {1, "INNSBRUCK   ", "INNSBRUCK   ", 0, 0, 0, 1, 2},
      {2, "INNSBRUCK   ", "FERNPASS    ", 185, 0, 250, 3, 3},
      {3, "FERNPASS    ", "SEEFELD     ", 185, 0, 250, 3, 3},
      {4, "SEEFELD     ", "INNSBRUCK   ", 371, 180, 501, 3, 4},
      {5, "INNSBRUCK   ", "INNSBRUCK   ", 0, 0, 0, 4, 5},
      {6, "INNSBRUCK   ", "            ", 0, 0, 0, 5, 0},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 14, c.legNo);
    // One pass renders the page. The route itself stays 46, 46, 50, 100, 46, 46 with entry 6
    // empty.
    LogicPass(*sim);
    EXPECT_EQ(test::SlotText(*sim, 0, 12), c.from) << "leg " << c.legNo;
    EXPECT_EQ(test::SlotText(*sim, 16, 12), c.to) << "leg " << c.legNo;
    EXPECT_EQ(test::SlotText(*sim, 32, 1), "A");
    EXPECT_EQ(GetWord(*sim, Var::lcd1), c.dist) << "leg " << c.legNo;
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.bearing) << "leg " << c.legNo;
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.share) << "leg " << c.legNo;
    // lcd4 is the whole task, 741, on every leg, and flag2w stays 0 because the total fits.
    EXPECT_EQ(GetWord(*sim, Var::lcd4), 741);
    EXPECT_EQ(GetWord(*sim, Var::flag2w), 0);
    EXPECT_EQ(GetWord(*sim, Var::index2w), c.fromRole) << "leg " << c.legNo;
    EXPECT_EQ(GetWord(*sim, Var::index3w), c.toRole) << "leg " << c.legNo;
    EXPECT_EQ(test::RouteEntries(*sim, 7), (std::vector<int32_t>{46, 46, 50, 100, 46, 46, 0}));
  }
}

TEST(RouteLegPage, CursorPastTheLastLineAdvancesTheLeg) {
  struct Case {
    int legNo;
    int32_t legAfter;
  } cases[] = {{2, 3}, {5, 6}, {6, 6}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 14, c.legNo);
    sim->logic.csrnr = 13;
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.csrnr, 10);
    EXPECT_EQ(sim->logic.legNo, c.legAfter) << c.legNo;
    EXPECT_EQ(GetWord(*sim, Var::legnrw), c.legAfter) << c.legNo;
  }
}

// The route is first written into set 3, number 5 while that pair is active. The pass then takes
// the active route from routsatzw and routnrw, not from the logic fields reset to 0 and 1. legnrw
// 9 is limited to the 3 entries, and leg 3 starts at entry 2, SEEFELD.
TEST(RouteLegPage, RouteSetAndNumberComeFromTheirSettings) {
  Recorded rec;
  auto sim = OnPage(rec, 14, 1);
  sim->logic.routeSet = 3;
  sim->logic.routeNo = 5;
  test::SetRoute(*sim, {46, 50, 100});
  sim->logic.routeSet = 0;
  sim->logic.routeNo = 1;
  SetWord(*sim, Var::routsatzw, 3);
  SetWord(*sim, Var::routnrw, 5);
  SetWord(*sim, Var::legnrw, 9);
  LogicPass(*sim);
  EXPECT_EQ(sim->logic.legCount, 3);
  EXPECT_EQ(sim->logic.legNo, 3);  // limited to the route's entries
  EXPECT_EQ(test::SlotText(*sim, 0, 12), "SEEFELD     ");
  EXPECT_EQ(test::SlotText(*sim, 32, 1), "D");
}

// A knob replaces the waypoint of the shown entry, entry 2 (50). The pass writes the result into
// the route, wpdspw and lastShownWp, and zeroes the counter. swzlr1w steps by 100 within 1..999:
// 50 + 100 = 150, 50 + 1000 → 999, 50 - 100 → 1. swzlr4w steps by 10, giving 60, and 50 - 60 → 1.
// swzlr2w and swzlr3w step through names: forward to 51, and back to 47 rather than 49.
TEST(RouteLegPage, KnobChoosesTheLegsWaypoint) {
  struct Case {
    Var counter;
    int32_t n, expected;
  } cases[] = {
      {Var::swzlr1w, 1, 150}, {Var::swzlr1w, 10, 999}, {Var::swzlr1w, -1, 1},  {Var::swzlr4w, 1, 60},
      {Var::swzlr4w, -6, 1},  {Var::swzlr2w, 1, 51},   {Var::swzlr2w, -1, 47},  // the next and previous names
      {Var::swzlr3w, 1, 51},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 14, 2);
    SetWaypointRecord(sim->waypoints, 47, "HALL");
    SetWaypointRecord(sim->waypoints, 48, "FUSCH");
    SetWaypointRecord(sim->waypoints, 49, "FERLEITEN");
    // The first pass puts the page on show, so the knob read on the second pass acts on entry 2.
    LogicPass(*sim);  // shows entry 2: 50 FERNPASS
    SetWord(*sim, c.counter, c.n);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::wpdspw), c.expected) << c.counter << " " << c.n;
    EXPECT_EQ(RouteEntry(*sim, 2), c.expected) << c.counter << " " << c.n;
    EXPECT_EQ(sim->logic.lastShownWp, c.expected);
    EXPECT_EQ(GetWord(*sim, c.counter), 0);
  }
}

// One edit command, issued after the page has been shown once.
struct EditCase {
  const char* what;
  int command, legNo;
  std::vector<int32_t> entries;
  int32_t legCount;
};

// index1w holds the command: 0 clears the route, 1 deletes the entry at the leg and moves later
// entries up, and 2 inserts placeholder waypoint 1 there and moves later entries down. Any other
// value leaves the route alone. Every command, the unknown one too, arms the Delayed timer for 500
// ms with DelayedAction::Flag1w. A delete past the last entry changes nothing.
TEST(RouteLegPage, EditCommandsChangeTheRoute) {
  const EditCase cases[] = {
      {"delete leg 3", 1, 3, {46, 46, 50, 46, 46, 0, 0, 0}, 5},
      {"insert before leg 2", 2, 2, {46, 46, 1, 50, 100, 46, 46, 0}, 7},
      {"clear", 0, 2, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"delete leg 0", 1, 0, {46, 50, 100, 46, 46, 0, 0, 0}, 5},
      {"insert after the last entry", 2, 6, {46, 46, 50, 100, 46, 46, 1, 0}, 7},
      {"delete beyond the last entry", 1, 6, {46, 46, 50, 100, 46, 46, 0, 0}, 6},
      {"unknown command", 3, 2, {46, 46, 50, 100, 46, 46, 0, 0}, 6},
  };
  for (const EditCase& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 14, c.legNo);
    // This pass shows the page with flag1w still 0, so raising the flag afterwards is seen as a
    // new command.
    LogicPass(*sim);
    SetWord(*sim, Var::index1w, c.command);
    SetWord(*sim, Var::flag1w, 1);
    LogicPass(*sim);
    EXPECT_EQ(test::RouteEntries(*sim, 8), c.entries) << c.what;
    EXPECT_EQ(sim->logic.legCount, c.legCount) << c.what;
    EXPECT_EQ(sim->timers.delayedAction, DelayedAction::Flag1w) << c.what;
    EXPECT_EQ(sim->timers[TimerId::Delayed].intervalMs, 500) << c.what;
    EXPECT_TRUE(sim->timers[TimerId::Delayed].enabled) << c.what;
  }
}

// Clearing drops legCount to 0 at once, but legNo and legnrw are pulled down only on the following
// pass, which here runs with flag1w back at 0.
TEST(RouteLegPage, ClearedRouteLimitsTheLegOnTheNextPass) {
  Recorded rec;
  auto sim = OnPage(rec, 14, 2);
  LogicPass(*sim);
  SetWord(*sim, Var::index1w, 0);
  SetWord(*sim, Var::flag1w, 1);
  LogicPass(*sim);
  SetWord(*sim, Var::flag1w, 0);
  LogicPass(*sim);
  EXPECT_EQ(sim->logic.legCount, 0);
  EXPECT_EQ(sim->logic.legNo, 0);
  EXPECT_EQ(GetWord(*sim, Var::legnrw), 0);
  EXPECT_EQ(test::RouteEntries(*sim), std::vector<int32_t>(22, 0));
}

// flag1w stays 1 through three passes and two redraws, yet entry 3 (100) is deleted only once. The
// flag has to drop, here through the delayed action that Timer1_Timer runs, and rise again before
// the next delete removes the new entry 3 (46).
TEST(RouteLegPage, ACommandActsOnceWhileItsFlagStaysSet) {
  Recorded rec;
  auto sim = OnPage(rec, 14, 3);
  Redraw(*sim);                    // the page is on show: its first render is over
  SetWord(*sim, Var::index1w, 1);  // delete
  SetWord(*sim, Var::flag1w, 1);
  for (int i = 0; i < 3; ++i) LogicPass(*sim);
  Redraw(*sim);
  Redraw(*sim);
  EXPECT_EQ(test::RouteEntries(*sim, 7), (std::vector<int32_t>{46, 46, 50, 46, 46, 0, 0}));
  EXPECT_EQ(sim->logic.legCount, 5);

  // The delayed action clears the flag; the next command acts again.
  ASSERT_EQ(sim->timers.delayedAction, DelayedAction::Flag1w);
  Timer1_Timer(*sim);
  EXPECT_EQ(GetWord(*sim, Var::flag1w), 0);
  SetWord(*sim, Var::flag1w, 1);
  Redraw(*sim);
  EXPECT_EQ(test::RouteEntries(*sim, 7), (std::vector<int32_t>{46, 46, 50, 46, 0, 0, 0}));
  EXPECT_EQ(sim->logic.legCount, 4);
}

// Page 9 leaves flag1w at 1. After switching to page 14, that flag is not taken as a clear
// command, so the route survives two passes.
TEST(RouteLegPage, AFlagLeftSetByAnotherPageIsNoCommand) {
  Recorded rec;
  auto sim = OnPage(rec, 9, 3);  // the wind page sets flag1w for its wind flag
  LogicPass(*sim);
  ASSERT_EQ(GetWord(*sim, Var::flag1w), 1);
  SetWord(*sim, Var::txtnrw, 14);
  SetWord(*sim, Var::index1w, 0);  // clear, if it were a command
  LogicPass(*sim);
  LogicPass(*sim);
  EXPECT_EQ(test::RouteEntries(*sim, 7), (std::vector<int32_t>{46, 46, 50, 100, 46, 46, 0}));
}

// With 20 entries, an insert at leg 5 puts 1 in entry 5 and moves the final 100 into entry 20, the
// last one a route holds. With 21 entries nothing moves. Entry 21 stays 0 in both cases.
TEST(RouteLegPage, InsertIsRefusedOnlyWhenTheRouteIsFull) {
  struct Case {
    const char* what;
    int entries;      // 46 each, the last one 100 (the landing place)
    int32_t entry5;   // where the placeholder goes
    int32_t entry20;  // the last entry a route holds
    int32_t legCount;
  } cases[] = {
      {"room for one more", 20, 1, 100, 21},
      {"full: nothing changes", 21, 46, 100, 21},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 14, 5);
    std::vector<int32_t> route(c.entries, 46);
    route.back() = 100;
    test::SetRoute(*sim, route);
    LogicPass(*sim);
    ASSERT_EQ(sim->logic.legCount, c.entries) << c.what;
    const std::vector<int32_t> before = test::RouteEntries(*sim);
    SetWord(*sim, Var::index1w, 2);
    SetWord(*sim, Var::flag1w, 1);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.legCount, c.legCount) << c.what;
    EXPECT_EQ(RouteEntry(*sim, 5), c.entry5) << c.what;
    EXPECT_EQ(RouteEntry(*sim, 20), c.entry20) << c.what;
    EXPECT_EQ(RouteEntry(*sim, 21), 0) << c.what;
    // A refused insert leaves every entry as it was, not only the ones checked above.
    if (c.entries == 21) {
      EXPECT_EQ(test::RouteEntries(*sim), before);
    }
  }
}

// Waypoint 60 lies so far north that a leg from 46 shows the 9999 limit in km. lcd4 adds the legs
// as shown, so two such legs make 19998. flag2w is 1 once the total passes 9999, as 19998 and
// 16011 do, while 9999 and 8005 alone leave it at 0.
TEST(RouteLegPage, LongTasksSetTheOverflowFlag) {
  struct Case {
    const char* what;
    std::vector<int32_t> route;
    int unit;
    int32_t shown, flag;
  } cases[] = {
      {"demonstration task", {46, 46, 50, 100, 46, 46}, 0, 741, 0},
      {"999.9 km", {46, 46, 60}, 0, 9999, 0},
      {"two long legs", {46, 46, 60, 46}, 0, 19998, 1},
      // In nautical miles a leg may reach 1852 km: 2 x 1482.6 km = 1601.1 NM.
      {"in nautical miles", {46, 46, 60, 46}, 2, 16011, 1},
      {"one leg in nautical miles", {46, 46, 60}, 2, 8005, 0},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 14, 2);
    SetWaypointRecord(sim->waypoints, 60, MeridianRecord("FAR", 60, 30));
    test::SetRoute(*sim, c.route);
    SetWord(*sim, Var::kmmiset, c.unit);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd4), c.shown) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::flag2w), c.flag) << c.what;
  }
}

// index1w 1 selects the first sector group (wpfanfw, wpfendw and wpszielw on swzlr1w..3w), and 3
// selects the second. Each counter step is 100. Start and end values stay within 1..990 and goal
// values within 1..997, for example 200 + 3 × 100 = 500, 900 - 1000 → 1 and 5 - 100 → 1. The
// result is also mirrored into the LogicState field named by `mirror`.
TEST(RouteSetupPage, SectorValuesStepByHundredsWithinTheirLimits) {
  struct Case {
    int group;
    Var label;
    Var counter;
    int32_t from, n, expected;
    int32_t LogicState::*mirror;
  } cases[] = {
      {1, Var::wpfanfw, Var::swzlr1w, 900, 1, 990, &LogicState::sectorFirstStart},
      {1, Var::wpfanfw, Var::swzlr1w, 900, -10, 1, &LogicState::sectorFirstStart},
      {1, Var::wpfendw, Var::swzlr2w, 200, 3, 500, &LogicState::sectorFirstEnd},
      {1, Var::wpszielw, Var::swzlr3w, 900, 1, 997, &LogicState::sectorFirstGoal},
      {3, Var::wpsanfw, Var::swzlr1w, 900, 1, 990, &LogicState::sectorSecondStart},
      {3, Var::wpsendw, Var::swzlr2w, 900, 5, 990, &LogicState::sectorSecondEnd},
      {3, Var::wpfzielw, Var::swzlr3w, 900, 1, 997, &LogicState::sectorSecondGoal},
      {3, Var::wpfzielw, Var::swzlr3w, 5, -1, 1, &LogicState::sectorSecondGoal},
      {3, Var::wpsanfw, Var::swzlr1w, 200, 2, 400, &LogicState::sectorSecondStart},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 12);
    SetWord(*sim, Var::index1w, c.group);
    SetWord(*sim, c.label, c.from);
    SetWord(*sim, c.counter, c.n);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, c.label), c.expected) << c.label << " " << c.from << "+" << c.n;
    EXPECT_EQ(sim->logic.*c.mirror, c.expected) << c.label;
    EXPECT_EQ(GetWord(*sim, c.counter), 0);
  }
  // A group's counters do not touch the other group.
  Recorded rec;
  // With group 1 selected, swzlr1w changes only wpfanfw, so the second group's wpsanfw keeps its
  // 200.
  auto sim = OnPage(rec, 12);
  SetWord(*sim, Var::index1w, 1);
  SetWord(*sim, Var::wpsanfw, 200);
  SetWord(*sim, Var::swzlr1w, 1);
  LogicPass(*sim);
  EXPECT_EQ(GetWord(*sim, Var::wpsanfw), 200);
}

// index1w 0 is the overview. lcd5 shows the 741 task, and legnrw 9 is limited to the route's 6.
// flag1w gives the role of the leg, 0, 1, 2, 2, 3, 4, 5 for legs 0..6, and slot 8 names entry
// legNo, blank past the end.
TEST(RouteSetupPage, OverviewShowsTaskAndTheRoleOfTheLeg) {
  struct Case {
    int legnrw;
    int32_t legNo, role;
    const char* name;
  } cases[] = {{0, 0, 0, "INNSBRUCK   "}, {1, 1, 1, "INNSBRUCK   "}, {2, 2, 2, "FERNPASS    "},
               {3, 3, 2, "SEEFELD     "}, {4, 4, 3, "INNSBRUCK   "}, {5, 5, 4, "INNSBRUCK   "},
               {6, 6, 5, "            "}, {9, 6, 5, "            "}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 12, c.legnrw);
    SetWord(*sim, Var::index1w, 0);
    SetWord(*sim, Var::routsatzw, 1);
    LogicPass(*sim);
    EXPECT_EQ(test::SlotText(*sim, 0, 1), "B");
    EXPECT_EQ(GetWord(*sim, Var::lcd5), 741);
    EXPECT_EQ(GetWord(*sim, Var::legnrw), c.legNo) << c.legnrw;
    EXPECT_EQ(GetWord(*sim, Var::flag1w), c.role) << c.legnrw;
    EXPECT_EQ(test::SlotText(*sim, 8, 12), c.name) << c.legnrw;
  }
}

// index1w 2 and 4 show text pages. Only the start of slot 0 is compared, as long as the expected
// text.
TEST(RouteSetupPage, TextPages) {
  struct Case {
    int page;
    const char* text;
  } cases[] = {{2, "C"}, {4, "PILOT ECHO        "}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 12);
    SetWord(*sim, Var::index1w, c.page);
    SetWord(*sim, Var::rtfnachw, 2);
    LogicPass(*sim);
    EXPECT_EQ(test::SlotText(*sim, 0, 18).substr(0, std::string(c.text).size()), c.text);
  }
}

// Leg 4 is the finish leg. lcd1 is the 741 task, lcd2 the 556 already flown (741 - 185) and lcd6
// the 185 remaining. lcd3 and lcd4 give the time 1:14, and lcd5 is 451, since 55.6 km in 74
// minutes is about 45.1 km/h. lcd10 is the task component of a wind of 20 from direction 0, and
// mcSetting takes mcw.
TEST(TaskSummaryPage, TotalsOfTheTask) {
  Recorded rec;
  auto sim = OnPage(rec, 15, 4);  // at the finish leg: 185 remain of 741
  SetWord(*sim, Var::mcw, 15);
  SetWord(*sim, Var::msktset, 1);
  sim->logic.windCompTask = 3;
  sim->logic.windDir = 0;
  sim->logic.windSpeed = 20;
  sim->logic.windFlags = 0;
  LogicPass(*sim);
  EXPECT_EQ(test::SlotText(*sim, 0, 1), "A");
  EXPECT_EQ(GetWord(*sim, Var::lcd1), 741);
  EXPECT_EQ(GetWord(*sim, Var::lcd2), 556);
  EXPECT_EQ(GetWord(*sim, Var::lcd3), 1);
  EXPECT_EQ(GetWord(*sim, Var::lcd4), 14);
  EXPECT_EQ(GetWord(*sim, Var::lcd5), 451);  // 55.6 km in 1:14
  EXPECT_EQ(GetWord(*sim, Var::lcd6), 185);
  EXPECT_EQ(GetWord(*sim, Var::lcd9), 30);
  EXPECT_EQ(GetWord(*sim, Var::lcd10), -20);  // the task component of this pass
  EXPECT_EQ(sim->logic.mcSetting, 15);
}

// sektypw is 1 on leg 1, 2 on legs 2 and 3, and 3 on leg 4. With no sector it is 0, slot 0 shows
// "A" and index1w gives the reason: 0 on leg 0, 1 past the finish, and 2 in goto mode on any leg.
// When there is a sector, index1w keeps its preset 9.
TEST(SectorPage, SectorTypeByLegAndMode) {
  struct Case {
    int legNo, gotoMode;
    int32_t type, reason;  // reason: index1w when no sector, else untouched (9)
  } cases[] = {
      {1, 0, 1, 9}, {2, 0, 2, 9}, {3, 0, 2, 9}, {4, 0, 3, 9}, {0, 0, 0, 0},
      {5, 0, 0, 1}, {6, 0, 0, 1}, {2, 1, 0, 2}, {0, 1, 0, 2},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 23, c.legNo);
    sim->logic.gotoMode = c.gotoMode;
    SetWord(*sim, Var::index1w, 9);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::sektypw), c.type) << c.legNo << "/" << c.gotoMode;
    EXPECT_EQ(GetWord(*sim, Var::index1w), c.reason) << c.legNo << "/" << c.gotoMode;
    if (c.type == 0) {
      EXPECT_EQ(test::SlotText(*sim, 0, 1), "A");
    }
  }
}

// The target is shownWp: waypoint 50 gives 371 and the far waypoint 60 gives 999. sektoffw 2 shows
// as -2 with sektoffvzw 0 and as +2 with 1. The other fields are the same in every case.
TEST(SectorPage, ShowsTheSectorOfTheTarget) {
  struct Case {
    int32_t shown;
    int sign;
    int32_t dist, offset;
  } cases[] = {{50, 0, 371, -2}, {50, 1, 371, 2}, {60, 0, 999, -2}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 23, 2);
    SetWaypointRecord(sim->waypoints, 60, MeridianRecord("FAR", 60, 30));
    sim->logic.shownWp = c.shown;
    sim->logic.heading = 10;
    SetWord(*sim, Var::sektoffw, 2);
    SetWord(*sim, Var::sektoffvzw, c.sign);
    LogicPass(*sim);
    EXPECT_EQ(test::SlotText(*sim, 0, 5), c.shown == 50 ? "FERNP" : "FAR  ");
    EXPECT_EQ(GetWord(*sim, Var::lcd1), 0);
    EXPECT_EQ(GetWord(*sim, Var::lcd2), -10);
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.dist);
    EXPECT_EQ(GetWord(*sim, Var::lcd4), c.offset);
    EXPECT_EQ(GetWord(*sim, Var::lcd5), -10);
    EXPECT_EQ(GetWord(*sim, Var::lcd6), 2476);
  }
}

}  // namespace
}  // namespace di1
