// A redraw that keeps what it worked out before (the last page-script run
// and help text build while nothing they read changed, the status text,
// leg distances while their waypoint records are the same, the variables'
// RAM indexes, the second half of the cycle when the first left all it reads
// unchanged) must leave everything exactly as a redraw that works all of it
// out afresh: two simulators, one keeping and one not, take the same long
// seeded series of random events (panel events, waypoints moved, route
// entries changed) and are compared after each.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/logic/route_math.h"
#include "core/logic/waypoint_db.h"
#include "core/panel/panel_input.h"
#include "core/panel/panel_inputs.h"
#include "core/panel/timer_actions.h"
#include "core/shell/startup.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::Panel;
using test::PanelData;

// Events a user can cause, weighted towards moving around the pages and
// changing values; waits let the delayed actions and flight timers tick.
struct Event {
  const char* name;
  int weight;
};
constexpr Event kEvents[] = {
    {"E", 8},           {"M", 6},       {"UP", 6},       {"DN", 6},      {"H", 2},
    {"F1", 1},          {"V", 1},       {"-1", 5},       {"+1", 5},      {"-10", 2},
    {"+10", 2},         {"Option3", 1}, {"Option4", 1},  {"Option5", 1}, {"Option6", 1},
    {"hold", 1},        {"wait", 6},    {"language", 1}, {"keycode", 2}, {"move waypoint", 2},
    {"route entry", 1},
};

void Apply(Panel& p, const std::string& event, int64_t arg) {
  Simulator& sim = *p.sim;
  PanelHandler click = nullptr;
  if (const PanelInput* input = FindPanelInput(event)) click = input->click;  // a push button or knob step
  if (const PanelOption* option = FindPanelOptionOfControl(event)) click = option->click;
  if (click) {
    click(sim);
    SyncTimers(p.clock, sim);
    return;
  }
  if (event == "hold") {  // a long press of a cursor button
    TasterDn_MouseDown(sim);
    SyncTimers(p.clock, sim);
    p.Wait(arg % 2 == 0 ? 2100 : 300);
    TasterDn_Click(sim);
    SyncTimers(p.clock, sim);
  } else if (event == "wait") {
    p.Wait(arg % 2500);
  } else if (event == "language") {
    if (arg % 2 == 0)
      mnuEnglisch_Click(sim);
    else
      mnuDeutsch_Click(sim);
    SyncTimers(p.clock, sim);
    p.Wait(600);
  } else if (event == "keycode") {
    Picture1_KeyDown(sim, static_cast<int>(arg % 256));
    SyncTimers(p.clock, sim);
  } else if (event == "move waypoint") {
    // A waypoint the route or the goto target may use moves (as an edit on
    // the waypoint page would move it); distances to it must follow.
    constexpr int kUsed[] = {46, 50, 100, kOwnPositionWp, 1, 2, 3};
    const int wp = kUsed[arg % 7];
    std::string record(WaypointRecord(sim.waypoints, wp));
    char position[17];
    std::snprintf(position, sizeof position, "%02d%02d%02dN %03d%02d%02dE", int(45 + arg % 6), int(arg % 60),
                  int(arg / 7 % 60), int(8 + arg / 3 % 8), int(arg / 11 % 60), int(arg / 13 % 60));
    record.replace(13, 16, position);
    SetWaypointRecord(sim.waypoints, wp, record);
  } else if (event == "route entry") {
    SetRouteEntry(sim, static_cast<int>(arg % kRouteEntries), static_cast<int32_t>(arg / 22 % 120));
  }
}

// Everything the front ends and the logic read of the display side.
void ExpectSame(const Simulator& kept, const Simulator& full, int step, const std::string& event) {
  const std::string where = "after event " + std::to_string(step) + " (" + event + ")";
  ASSERT_EQ(kept.display.bits, full.display.bits) << where;
  ASSERT_EQ(kept.display.blitCount, full.display.blitCount) << where;
  ASSERT_EQ(kept.display.clearCount, full.display.clearCount) << where;
  ASSERT_EQ(kept.render.screen, full.render.screen) << where;
  ASSERT_EQ(kept.render.drawn, full.render.drawn) << where;
  ASSERT_EQ(kept.render.variables, full.render.variables) << where;
  ASSERT_EQ(kept.render.fieldAttributes, full.render.fieldAttributes) << where;
  ASSERT_EQ(kept.render.fieldWords, full.render.fieldWords) << where;
  ASSERT_EQ(kept.help.text, full.help.text) << where;
  ASSERT_EQ(kept.cursor.statusText, full.cursor.statusText) << where;
  ASSERT_EQ(kept.cursor.editIndex, full.cursor.editIndex) << where;
  ASSERT_EQ(kept.cursor.helpNumber, full.cursor.helpNumber) << where;
  ASSERT_EQ(kept.logic.csrnr, full.logic.csrnr) << where;
  ASSERT_EQ(kept.logic.txtnr, full.logic.txtnr) << where;
  ASSERT_EQ(kept.mem.ram, full.mem.ram) << where;
  ASSERT_EQ(kept.logic, full.logic) << where;
  for (size_t i = 0; i < kTimerCount; ++i) {
    ASSERT_EQ(kept.timers.perTimer[i].enabled, full.timers.perTimer[i].enabled) << where;
    ASSERT_EQ(kept.timers.perTimer[i].intervalMs, full.timers.perTimer[i].intervalMs) << where;
    ASSERT_EQ(kept.timers.perTimer[i].generation, full.timers.perTimer[i].generation) << where;
  }
  ASSERT_EQ(kept.timers.delayedAction, full.timers.delayedAction) << where;
  ASSERT_EQ(kept.logicPasses, full.logicPasses) << where;
  ASSERT_EQ(kept.routes.entries, full.routes.entries) << where;
  ASSERT_EQ(kept.routes.legDist, full.routes.legDist) << where;
  ASSERT_EQ(kept.routes.legBearing, full.routes.legBearing) << where;
}

TEST(KeptRuns, RandomEventsGiveWhatFullRunsGive) {
  struct Case {
    PanelData data;
    uint32_t seed;
    int events;
  } cases[] = {
      {PanelData::Build, 1, 3000},
      {PanelData::Build, 20261213, 3000},
      {PanelData::ManyLines, 7, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    auto kept = Panel::Running(c.data);
    auto full = Panel::Running(c.data);
    full->sim->reuseUnchangedRuns = false;
    full->sim->mem.rememberLabels = false;
    ExpectSame(*kept->sim, *full->sim, 0, "start");

    std::vector<int> weights;
    for (const Event& e : kEvents) weights.push_back(e.weight);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    std::mt19937 rng(c.seed);
    for (int step = 1; step <= c.events; ++step) {
      const std::string event = kEvents[pick(rng)].name;
      const int64_t arg = rng() % 100000;
      Apply(*kept, event, arg);
      Apply(*full, event, arg);
      ExpectSame(*kept->sim, *full->sim, step, event);
      if (HasFatalFailure()) return;
    }
    // The series did keep runs, or it proved nothing.
    EXPECT_LT(kept->sim->render.scriptRuns, full->sim->render.scriptRuns);
    EXPECT_LT(kept->sim->help.builds, full->sim->help.builds);
  }
}

}  // namespace
}  // namespace di1
