// Route and sector set-up (page 12), task summary (page 15) and the sector
// of the current leg (page 23).

#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"

namespace di1 {
namespace {

// Links a display variable to the knob step counter that changes it, its upper limit, and the
// LogicState member reached through a pointer-to-member, which keeps a copy of each new value.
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
// Uses the same three counters as kFirstGroup. RouteSetupPage picks the group by index1w: 1 for
// the first group, 3 for this one.
constexpr SectorValue kSecondGroup[] = {{Var::wpsanfw, Var::swzlr1w, 990, &LogicState::sectorSecondStart},
                                        {Var::wpsendw, Var::swzlr2w, 990, &LogicState::sectorSecondEnd},
                                        {Var::wpfzielw, Var::swzlr3w, 997, &LogicState::sectorSecondGoal}};

// A zero step count leaves both the variable and its mirror unwritten. Otherwise v + 100*n is
// clamped to 1..upper: 950 with n = 1 stops at 990, and 50 with n = -1 becomes 1.
void StepSectorValues(const LogicContext& ctx, const SectorValue (&group)[3]) {
  for (const SectorValue& value : group) {
    int32_t v = GetWord(ctx, value.label);
    int32_t n = TakeStepCounter(ctx, value.counter);
    if (n == 0) continue;
    v = Limit(v + 100 * n, 1, value.upper);
    ctx.logic.*value.mirror = v;
    SetWord(ctx, value.label, v);
  }
}

// Role of entry legNo: 0 take-off, 1 start, 2 turn point, 3 finish,
// 4 landing, 5 beyond the last entry. The last matching rule wins.
int32_t EntryRole(const LogicState& s) {
  // With legCount 5, legNo 0..5 gives roles 0, 1, 2, 3, 4, 5. With legCount 3, legNo 1 matches
  // legCount-2 first, but the later legNo == 1 rule makes it 1.
  int32_t role = 2;
  if (s.legNo == s.legCount - 2) role = 3;
  if (s.legNo == s.legCount - 1) role = 4;
  if (s.legNo == s.legCount) role = 5;
  if (s.legNo == 0) role = 0;
  if (s.legNo == 1) role = 1;
  return role;
}

// Clamps legNo to the legCount already stored in LogicState, without recounting, and writes the
// clamped value back to legnrw. The entry's role goes into flag1w.
void RouteOverview(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  PutTextSlot(ctx, RouteSetLetter(GetWord(ctx, Var::routsatzw)), 0);
  SetWord(ctx, Var::lcd1, 3);
  SetWord(ctx, Var::lcd2, 8);
  SetWord(ctx, Var::lcd3, 4);
  PutWord(ctx, Var::lcd5, ToDistUnit(ctx, TaskDistance(ctx)));
  s.legNo = GetWord(ctx, Var::legnrw);
  if (s.legNo > s.legCount) {
    s.legNo = s.legCount;
    SetWord(ctx, Var::legnrw, s.legNo);
  }
  PutWaypointName(ctx, RouteEntry(ctx, s.legNo), 12, 1);
  SetWord(ctx, Var::flag1w, EntryRole(s));
}

}  // namespace

// index1w selects the sub-screen. Values other than 0..4 write nothing.
void RouteSetupPage(const LogicContext& ctx) {
  switch (GetWord(ctx, Var::index1w)) {
    case 0:
      RouteOverview(ctx);
      break;
    case 1:
      StepSectorValues(ctx, kFirstGroup);
      break;
    case 2:
      PutTextSlot(ctx, RouteSetLetter(GetWord(ctx, Var::rtfnachw)), 0);
      break;
    case 3:
      StepSectorValues(ctx, kSecondGroup);
      break;
    case 4:
      PutTextSlot(ctx, "PILOT ECHO        ", 0);
      break;
    default:
      break;
  }
}

// The speed divides flown by 1 + 14/60 to match the fixed time 1:14. For example, flown 500 gives
// RoundEven(405.4) = 405 before ToSpeedUnit.
void TaskSummaryPage(const LogicContext& ctx, const PassValues& pass) {
  LogicState& s = ctx.logic;
  PutTextSlot(ctx, RouteSetLetter(s.routeSet), 0);
  const int32_t task = TaskDistance(ctx);
  const int32_t flown = task - pass.rem;
  PutWord(ctx, Var::lcd1, ToDistUnit(ctx, task));
  PutWord(ctx, Var::lcd2, ToDistUnit(ctx, flown));
  SetWord(ctx, Var::lcd3, 1);  // elapsed task time 1:14
  SetWord(ctx, Var::lcd4, 14);
  PutWord(ctx, Var::lcd5, ToSpeedUnit(ctx, RoundEven(flown / (14.0 / 60.0 + 1.0))));
  PutWord(ctx, Var::lcd6, ToDistUnit(ctx, pass.rem));
  SetWord(ctx, Var::lcd7, 18);
  SetWord(ctx, Var::lcd8, 35);
  s.mcSetting = GetWord(ctx, Var::mcw);
  PutWord(ctx, Var::lcd9, ToVarioUnit(ctx, s.mcSetting));
  PutWord(ctx, Var::lcd10, ToSpeedUnit(ctx, s.windCompTask));
}

// Later rules override earlier ones, and goto mode hides the sector whatever the leg. With
// legCount 5, legNo 1, 2 and 3 give 1, 2 and 3, while 0 and 4 give 0. With legCount 3, legNo 1
// becomes 3.
void SectorPage(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  // Sector of the current leg: 0 none, 1 start, 2 turn point, 3 finish.
  int32_t type = 2;
  if (s.legNo == 1) type = 1;
  if (s.legNo == s.legCount - 2) type = 3;
  if (s.legNo == 0) type = 0;
  if (s.legNo >= s.legCount - 1) type = 0;
  if (s.gotoMode != 0) type = 0;
  SetWord(ctx, Var::sektypw, type);

  // Decisions follow the value read back from sektypw, not the local type.
  const int32_t shown = GetWord(ctx, Var::sektypw);
  if (shown >= 1 && shown <= 3) {
    PutWaypointName(ctx, s.shownWp, 5, 0);
    LegDistance(ctx, kOwnPositionWp, s.shownWp);
    const int32_t r = RelativeToHeading(ctx, ctx.routes.legBearing);
    const int32_t d = ToDistUnit(ctx, ctx.routes.legDist);
    SetWord(ctx, Var::lcd1, 0);
    PutWord(ctx, Var::lcd2, r);
    // Only the upper end of the distance is limited, to 999. lcd2 and lcd5 both receive the same
    // relative bearing r.
    PutWord(ctx, Var::lcd3, d > 999 ? 999 : d);
    const int32_t offset = GetWord(ctx, Var::sektoffw);
    // The offset is shown negated when sektoffvzw is 0.
    PutWord(ctx, Var::lcd4, GetWord(ctx, Var::sektoffvzw) == 0 ? -offset : offset);
    PutWord(ctx, Var::lcd5, r);
    PutWord(ctx, Var::lcd6, ToAltUnit(ctx, s.altShown));
  } else if (shown == 0) {
    PutTextSlot(ctx, RouteSetLetter(s.routeSet), 0);
    // The reasons are tested in order, so goto mode (2) wins over leg position. index1w is left
    // unchanged when no reason applies.
    int32_t why = -1;  // which reason hides the sector
    if (s.legNo == 0) why = 0;
    if (s.legNo >= s.legCount - 1) why = 1;
    if (s.gotoMode != 0) why = 2;
    if (why >= 0) SetWord(ctx, Var::index1w, why);
  }
}

}  // namespace di1
