// Route and sector set-up (page 12), task summary (page 15) and the sector
// of the current leg (page 23).

#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"

namespace di1 {
namespace {

struct SectorValue {
  Var label;
  Var counter;
  int32_t upper;
  int32_t LogicState::*mirror;
};

// Observation-zone values, 100 per knob step: start and end values stop at
// 990, goal values at 997, and every value at 1 below.
constexpr SectorValue kFirstGroup[] = {{Var::wpfanfw, Var::swzlr1w, 990, &LogicState::sectorFirstStart},
                                       {Var::wpfendw, Var::swzlr2w, 990, &LogicState::sectorFirstEnd},
                                       {Var::wpszielw, Var::swzlr3w, 997, &LogicState::sectorFirstGoal}};
constexpr SectorValue kSecondGroup[] = {{Var::wpsanfw, Var::swzlr1w, 990, &LogicState::sectorSecondStart},
                                        {Var::wpsendw, Var::swzlr2w, 990, &LogicState::sectorSecondEnd},
                                        {Var::wpfzielw, Var::swzlr3w, 997, &LogicState::sectorSecondGoal}};

void StepSectorValues(const LogicContext& sim, const SectorValue (&group)[3]) {
  for (const SectorValue& value : group) {
    int32_t v = GetWord(sim, value.label);
    int32_t n = TakeStepCounter(sim, value.counter);
    if (n == 0) continue;
    v = Limit(v + 100 * n, 1, value.upper);
    sim.logic.*value.mirror = v;
    SetWord(sim, value.label, v);
  }
}

// Role of entry legNo: 0 take-off, 1 start, 2 turn point, 3 finish,
// 4 landing, 5 beyond the last entry. The last matching rule wins.
int32_t EntryRole(const LogicState& s) {
  int32_t role = 2;
  if (s.legNo == s.legCount - 2) role = 3;
  if (s.legNo == s.legCount - 1) role = 4;
  if (s.legNo == s.legCount) role = 5;
  if (s.legNo == 0) role = 0;
  if (s.legNo == 1) role = 1;
  return role;
}

void RouteOverview(const LogicContext& sim) {
  LogicState& s = sim.logic;
  PutTextSlot(sim, RouteSetLetter(GetWord(sim, Var::routsatzw)), 0);
  SetWord(sim, Var::lcd1, 3);
  SetWord(sim, Var::lcd2, 8);
  SetWord(sim, Var::lcd3, 4);
  PutWord(sim, Var::lcd5, ToDistUnit(sim, TaskDistance(sim)));
  s.legNo = GetWord(sim, Var::legnrw);
  if (s.legNo > s.legCount) {
    s.legNo = s.legCount;
    SetWord(sim, Var::legnrw, s.legNo);
  }
  PutWaypointName(sim, RouteEntry(sim, s.legNo), 12, 1);
  SetWord(sim, Var::flag1w, EntryRole(s));
}

}  // namespace

void RouteSetupPage(const LogicContext& sim) {
  switch (GetWord(sim, Var::index1w)) {
    case 0:
      RouteOverview(sim);
      break;
    case 1:
      StepSectorValues(sim, kFirstGroup);
      break;
    case 2:
      PutTextSlot(sim, RouteSetLetter(GetWord(sim, Var::rtfnachw)), 0);
      break;
    case 3:
      StepSectorValues(sim, kSecondGroup);
      break;
    case 4:
      PutTextSlot(sim, "PILOT ECHO        ", 0);
      break;
    default:
      break;
  }
}

void TaskSummaryPage(const LogicContext& sim, const PassValues& pass) {
  LogicState& s = sim.logic;
  PutTextSlot(sim, RouteSetLetter(s.routeSet), 0);
  const int32_t task = TaskDistance(sim);
  const int32_t flown = task - pass.rem;
  PutWord(sim, Var::lcd1, ToDistUnit(sim, task));
  PutWord(sim, Var::lcd2, ToDistUnit(sim, flown));
  SetWord(sim, Var::lcd3, 1);  // elapsed task time 1:14
  SetWord(sim, Var::lcd4, 14);
  PutWord(sim, Var::lcd5, ToSpeedUnit(sim, RoundEven(flown / (14.0 / 60.0 + 1.0))));
  PutWord(sim, Var::lcd6, ToDistUnit(sim, pass.rem));
  SetWord(sim, Var::lcd7, 18);
  SetWord(sim, Var::lcd8, 35);
  s.mcSetting = GetWord(sim, Var::mcw);
  PutWord(sim, Var::lcd9, ToVarioUnit(sim, s.mcSetting));
  PutWord(sim, Var::lcd10, ToSpeedUnit(sim, s.windCompTask));
}

void SectorPage(const LogicContext& sim) {
  LogicState& s = sim.logic;
  // Sector of the current leg: 0 none, 1 start, 2 turn point, 3 finish.
  int32_t type = 2;
  if (s.legNo == 1) type = 1;
  if (s.legNo == s.legCount - 2) type = 3;
  if (s.legNo == 0) type = 0;
  if (s.legNo >= s.legCount - 1) type = 0;
  if (s.gotoMode != 0) type = 0;
  SetWord(sim, Var::sektypw, type);

  const int32_t shown = GetWord(sim, Var::sektypw);
  if (shown >= 1 && shown <= 3) {
    PutWaypointName(sim, s.shownWp, 5, 0);
    LegDistance(sim, kOwnPositionWp, s.shownWp);
    const int32_t r = RelativeToHeading(sim, sim.routes.legBearing);
    const int32_t d = ToDistUnit(sim, sim.routes.legDist);
    SetWord(sim, Var::lcd1, 0);
    PutWord(sim, Var::lcd2, r);
    PutWord(sim, Var::lcd3, d > 999 ? 999 : d);
    const int32_t offset = GetWord(sim, Var::sektoffw);
    PutWord(sim, Var::lcd4, GetWord(sim, Var::sektoffvzw) == 0 ? -offset : offset);
    PutWord(sim, Var::lcd5, r);
    PutWord(sim, Var::lcd6, ToAltUnit(sim, s.altShown));
  } else if (shown == 0) {
    PutTextSlot(sim, RouteSetLetter(s.routeSet), 0);
    int32_t why = -1;  // which reason hides the sector
    if (s.legNo == 0) why = 0;
    if (s.legNo >= s.legCount - 1) why = 1;
    if (s.gotoMode != 0) why = 2;
    if (why >= 0) SetWord(sim, Var::index1w, why);
  }
}

}  // namespace di1
