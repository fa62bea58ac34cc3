// The route leg page (14 in route mode): steps through the legs of the
// active route, edits the route (clear, delete, insert) and shows the leg.

#include "core/clock/delayed_action.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"

namespace di1 {
namespace {

constexpr int kLastCountedEntry = 20;

void LimitLegToCount(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  if (s.legNo > s.legCount) {
    s.legNo = s.legCount;
    SetWord(ctx, Var::legnrw, s.legNo);
  }
}

// Applies one edit command to the active route. Leg numbers outside the
// route's 21 entries leave it unchanged.
void EditRoute(const LogicContext& ctx, int32_t command) {
  LogicState& s = ctx.logic;
  const int32_t leg = s.legNo;
  switch (command) {
    case 0:  // clear
      for (int i = 0; i <= kLastCountedEntry; ++i) SetRouteEntry(ctx, i, 0);
      break;
    case 1:  // delete entry legNo
      if (leg < 0 || leg > kLastCountedEntry) return;
      for (int i = leg + 1; i <= kLastCountedEntry; ++i) SetRouteEntry(ctx, i - 1, RouteEntry(ctx, i));
      SetRouteEntry(ctx, kLastCountedEntry, 0);
      break;
    case 2:  // insert waypoint 1 as a placeholder before entry legNo
      if (leg < 0 || leg > kLastCountedEntry) return;
      if (s.legCount > kLastCountedEntry) return;  // full: no entry may be lost
      for (int i = kLastCountedEntry; i >= leg + 1; --i) SetRouteEntry(ctx, i, RouteEntry(ctx, i - 1));
      SetRouteEntry(ctx, leg, 1);
      break;
    default:
      return;
  }
  // Counted afresh rather than stepped: deleting the empty entry after the
  // last one shortens nothing.
  s.legCount = CountRouteEntries(ctx);
}

// A command acts once: when flag1w turns from 0 to non-zero. The delayed
// action "flag1w" sets it back to 0 after 500 ms.
void RouteEditCommand(const LogicContext& ctx) {
  const int32_t flag = GetWord(ctx, Var::flag1w);
  if (flag == 0) return;
  StartDelayedAction(ctx.timers, DelayedAction::Flag1w, 500);
  if (ctx.logic.lastRouteEditFlag != 0) return;
  EditRoute(ctx, GetWord(ctx, Var::index1w));
}

void BrowseLegWaypoint(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  int32_t wp = s.shownWp;
  bool changed = false;
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr1w); n != 0) {
    wp = Limit(wp + 100 * n, 1, 999);
    changed = true;
    SetWord(ctx, Var::wpdspw, wp);
  }
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr4w); n != 0) {
    wp = Limit(wp + 10 * n, 1, 999);
    changed = true;
    SetWord(ctx, Var::wpdspw, wp);
  }
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr2w); n != 0) {
    wp = LetterSearch(ctx, wp, n, 1, 999);
    changed = true;
    SetWord(ctx, Var::wpdspw, wp);
  }
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr3w); n != 0) {
    wp = LetterSearch(ctx, wp, n, 2, 999);
    changed = true;
    SetWord(ctx, Var::wpdspw, wp);
  }
  if (changed) s.shownWp = wp;
}

// Role codes of the two ends of leg legNo: 0 none, 1 take-off, 2 start,
// 3 turn point, 4 finish, 5 landing. The last matching rule wins.
void WriteLegRoles(const LogicContext& ctx) {
  const LogicState& s = ctx.logic;
  int32_t from = 3, to = 3;
  if (s.legNo == s.legCount - 2) from = 3, to = 4;
  if (s.legNo == s.legCount - 1) from = 4, to = 5;
  if (s.legNo == s.legCount) from = 5, to = 0;
  if (s.legNo == 0) from = 0, to = 1;
  if (s.legNo == 1) from = 1, to = 2;
  SetWord(ctx, Var::index2w, from);
  SetWord(ctx, Var::index3w, to);
}

}  // namespace

void RouteLegPage(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  s.routeSet = GetWord(ctx, Var::routsatzw);
  s.routeNo = GetWord(ctx, Var::routnrw);
  s.legNo = GetWord(ctx, Var::legnrw);
  s.legCount = CountRouteEntries(ctx);
  LimitLegToCount(ctx);

  if (s.csrnr == 13) {  // the cursor moved past the last line: next leg
    s.csrnr = 10;
    s.legNo = s.legNo + 1 > s.legCount ? s.legCount : s.legNo + 1;
    SetWord(ctx, Var::legnrw, s.legNo);
  }

  s.shownWp = GetWord(ctx, Var::wpdspw);
  if (s.shownWp == s.lastShownWp) {  // no other waypoint chosen: show the leg's
    s.shownWp = RouteEntry(ctx, s.legNo);
    SetWord(ctx, Var::wpdspw, s.shownWp);
  }
  PutTextSlot(ctx, RouteSetLetter(s.routeSet), 4);

  RouteEditCommand(ctx);
  BrowseLegWaypoint(ctx);

  s.shownWp = GetWord(ctx, Var::wpdspw);
  if (s.shownWp != s.lastShownWp) {
    s.lastShownWp = s.shownWp;
    UpdateLegCount(ctx);
  }

  const int32_t from = s.legNo > 0 ? RouteEntry(ctx, s.legNo - 1) : 0;
  const int32_t to = RouteEntry(ctx, s.legNo);
  PutWaypointName(ctx, from, 12, 0);
  PutWaypointName(ctx, to, 12, 2);
  const int32_t task = TaskDistance(ctx);
  LegDistance(ctx, from, to);
  PutWord(ctx, Var::lcd1, ToDistUnit(ctx, ctx.routes.legDist));
  PutWord(ctx, Var::lcd2, ctx.routes.legBearing);

  int32_t share = task > 0 ? RoundEven(ctx.routes.legDist * 1000.0 / task) : 0;
  if (s.legNo > s.legCount - 2 || s.legNo < 1) share = 0;
  PutWord(ctx, Var::lcd3, share);

  const int32_t shownTask = ToDistUnit(ctx, task);
  SetWord(ctx, Var::flag2w, shownTask > 9999 ? 1 : 0);
  PutWord(ctx, Var::lcd4, shownTask);

  WriteLegRoles(ctx);
}

}  // namespace di1
