/*
 * Acts on Enter over a selected line according to the current page. EnterOnSelectedLine checks the
 * goto lists, then the detail lists, then the settings, wind and airspace pages. Lines without an
 * action set csrnr to 0. GoTo marks a goto from a list, stores the target and switches to the main
 * page, and its callers then copy the target into wpgotow.
 */
#include "core/logic/line_enter.h"

#include <array>
#include <cstdint>

#include "core/device/page_table.h"
#include "core/logic/logic_context.h"

namespace di1 {
namespace {

// Pages 16 and 18: lines firstLine.. each pick a fixed goto target.
struct GotoList {
  int32_t page;
  int32_t firstLine;
  std::array<int32_t, 5> targets;
};
constexpr GotoList kGotoLists[] = {
    {kNearestAirfieldsPage, 2, {1029, 1055, 1018, 1024, 1005}},
    {kNearestWaypointsPage, 3, {25, 83, 38, 40, 79}},
};

// Pages 17 and 19: the list position index1w picks one waypoint (the last
// entry for any position past the others); one line shows it, one goes to it.
struct DetailList {
  int32_t page;
  int32_t showLine;
  int32_t gotoLine;
  std::array<int32_t, 5> waypoints;
};
constexpr DetailList kDetailLists[] = {
    {kAirfieldDetailPage, 1, 2, {1029, 1055, 1018, 1024, 1005}},
    {kWaypointDetailPage, 2, 3, {25, 83, 38, 40, 79}},
};

void GoTo(const LogicContext& ctx, int32_t wp) {
  ctx.logic.gotoFromList = 1;
  ctx.logic.gotoWp = wp;
  ctx.logic.txtnr = kMainPage;
}

void EnterOnGotoList(const LogicContext& ctx, const GotoList& list) {
  const int32_t n = ctx.logic.csrnr - list.firstLine;
  if (n >= 0 && n < static_cast<int32_t>(list.targets.size())) {
    GoTo(ctx, list.targets[n]);
  } else {
    ctx.logic.csrnr = 0;
  }
  // Written whatever the line, so a line without an action rewrites the earlier gotoWp.
  SetWord(ctx, Var::wpgotow, ctx.logic.gotoWp);
}

void EnterOnDetailList(const LogicContext& ctx, const DetailList& list) {
  const int32_t p = GetWord(ctx, Var::index1w);
  const int32_t last = static_cast<int32_t>(list.waypoints.size()) - 1;
  // Positions 0..3 pick their own entry, and any other position picks the last one: p = 7 on page
  // 19 gives waypoint 79.
  const int32_t wp = list.waypoints[(p >= 0 && p < last) ? p : last];
  LogicState& lg = ctx.logic;
  if (lg.csrnr == list.showLine) {
    lg.wpEditMode = 0;
    lg.shownWp = wp;
    lg.txtnr = kWaypointPage;
    SetWord(ctx, Var::wpeditw, lg.wpEditMode);
    SetWord(ctx, Var::wpdspw, lg.shownWp);
  } else if (lg.csrnr == list.gotoLine) {
    GoTo(ctx, wp);
    SetWord(ctx, Var::wpgotow, lg.gotoWp);
  } else {
    lg.csrnr = 0;
  }
}

void EnterOnWindPage(const LogicContext& ctx) {
  LogicState& lg = ctx.logic;
  switch (lg.csrnr) {
    case 1:
      lg.windDir = 265;
      lg.windSpeed = 18;
      return;
    case 2:
      lg.windDir = 270;
      lg.windSpeed = 20;
      return;
    case 5:
      lg.windComp = lg.windCompGoto;
      break;
    case 6:
      lg.windComp = lg.windCompTrack;
      break;
    case 7:
      lg.windComp = lg.windCompTask;
      break;
    default:
      lg.csrnr = 0;
      return;
  }
  SetWord(ctx, Var::windeaw, lg.windComp);
}

}  // namespace

void EnterOnSelectedLine(const LogicContext& ctx) {
  LogicState& lg = ctx.logic;
  for (const GotoList& list : kGotoLists)
    if (lg.txtnr == list.page) return EnterOnGotoList(ctx, list);
  for (const DetailList& list : kDetailLists)
    if (lg.txtnr == list.page) return EnterOnDetailList(ctx, list);
  if (lg.txtnr == kSettingsPage) {
    lg.csrnr = lg.csrnr == 1 ? 0 : 1;
  } else if (lg.txtnr == kWindPage) {
    EnterOnWindPage(ctx);
  } else if (lg.txtnr == kAirspacePage && lg.csrnr == 3) {
    SetWord(ctx, Var::alarmhoew, 70);
    lg.txtnr = kAltitudeAlarmPage;
  } else {
    lg.csrnr = 0;
  }
}

}  // namespace di1
