// The main (flight) page: goto target, buoy marker, glide path and the
// middle-area values. The six info lines are in info_lines.cpp.

#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"
#include "core/logic/waypoint_fields.h"

namespace di1 {
namespace {

// Reads the info types; restmodew = 1 when a line shows the remaining task.
bool ReadInfoTypes(const LogicContext& ctx) {
  bool restMode = false;
  for (int k = 1; k <= 6; ++k) {
    ctx.logic.infoType[k] = GetWord(ctx, InfoTypeVar(k));
    if (ctx.logic.infoType[k] == 2) restMode = true;
  }
  SetWord(ctx, Var::restmodew, restMode ? 1 : 0);
  SetWord(ctx, Var::flag2w, ctx.logic.windCompSource != 0 ? 1 : 0);
  return restMode;
}

// The wind component of the glide path: chosen automatically by the wind
// page's source, or changed by hand with the knob (which ends the choice).
void UpdateWindComponent(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  switch (s.windCompSource) {
    case 1:
      s.windComp = s.windCompGoto;
      break;
    case 2:
      s.windComp = s.windCompTrack;
      break;
    case 3:
      s.windComp = s.windCompTask;
      break;
    default:
      break;
  }
  if (s.windCompSource >= 1 && s.windCompSource <= 3) PutWord(ctx, Var::windeaw, s.windComp);
  s.windComp = GetWord(ctx, Var::windeaw);
  int32_t n = TakeStepCounter(ctx, Var::swzlr2w);
  if (n != 0) {
    s.windComp = Limit(s.windComp + n, -99, 99);
    PutWord(ctx, Var::windeaw, s.windComp);
    s.windCompSource = 0;
  }
}

void ChooseTarget(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  s.legNo = GetWord(ctx, Var::legnrw);
  if (s.legNo > s.legCount) {
    s.legNo = s.legCount;
    SetWord(ctx, Var::legnrw, s.legNo);
  }
  if (GetWord(ctx, Var::gotomodset) == 0) {
    s.gotoMode = 0;
    s.shownWp = RouteEntry(ctx, s.legNo);
  } else {
    s.gotoMode = 1;
    s.gotoWp = GetWord(ctx, Var::wpgotow);
    s.shownWp = s.gotoWp;
  }
  if (s.gotoFromList == 1) {  // a target chosen on a list page wins over the route
    s.gotoMode = 1;
    s.gotoWp = GetWord(ctx, Var::wpgotow);
    s.shownWp = s.gotoWp;
  }
  SetWord(ctx, Var::wpdspw, s.shownWp);
  s.wpEditMode = 0;
  SetWord(ctx, Var::wpeditw, 0);
  s.lastShownWp = s.shownWp;
}

// flag1w > 0 marks the position as a buoy, < 0 ends it (and a list choice).
void TakeBuoyMarker(const LogicContext& ctx) {
  int32_t f = GetWord(ctx, Var::flag1w);
  if (f == 0) return;
  if (f >= 1) ctx.logic.buoyMode = 1;
  if (f <= -1) {
    ctx.logic.buoyMode = 0;
    ctx.logic.gotoFromList = 0;
  }
  SetWord(ctx, Var::flag1w, 0);
}

struct GlideMargins {
  int32_t withMc = 0;     // lcd2
  int32_t withoutMc = 0;  // info type 14
};

constexpr int32_t kMarginLimit = 9999;

// Height above (+) or below (-) the glide path at a target `dist` away, in
// the user's altitude unit, at the usable glide ratio `eff`. With nothing of
// the glide ratio left (zero or below) a target that is away is out of reach.
int32_t GlideMargin(const LogicContext& ctx, int32_t dist, int32_t elev, float eff) {
  if (dist != 0 && eff <= 0.0f) return -kMarginLimit;
  const float loss = dist == 0 ? 0.0f : static_cast<float>(dist) * 100.0f / eff;
  const float margin = static_cast<float>(ctx.logic.altShown) - loss - static_cast<float>(elev);
  return Limit(ToAltUnit(ctx, RoundEven(margin)), -kMarginLimit, kMarginLimit);
}

// The glide path in single precision as the instrument computes it, with
// and without MacCready.
GlideMargins GlidePath(const LogicContext& ctx, int32_t dist, int32_t elev) {
  const LogicState& s = ctx.logic;
  const float mc = static_cast<float>(GetWord(ctx, Var::mcw));
  const float speed = mc * 2.0f + 100.0f;
  const float ratio = (speed + static_cast<float>(s.windComp)) / speed;
  const float eff = (static_cast<float>(s.glideRatio) - mc / 2.0f) * ratio;
  const float eff2 = ratio * static_cast<float>(s.glideRatio);
  GlideMargins g;
  g.withMc = GlideMargin(ctx, dist, elev, eff);
  g.withoutMc = GlideMargin(ctx, dist, elev, eff2);
  return g;
}

}  // namespace

void MainPageSection(const LogicContext& ctx, const PassValues& pass) {
  LogicState& s = ctx.logic;
  const bool restMode = ReadInfoTypes(ctx);
  UpdateWindComponent(ctx);

  const int32_t xte = 41;  // cross-track error, a demonstration value
  SetWord(ctx, Var::xtew, xte);
  if (!restMode) {
    SetWord(ctx, Var::flag3w, xte < 0 ? 1 : 0);
    PutWord(ctx, Var::lcd8, Limit(ToDistUnit(ctx, xte), -999, 999));
  } else {
    PutWord(ctx, Var::lcd8, ToDistUnit(ctx, FloorHalf(pass.rem / 10.0)));
  }

  PutWord(ctx, Var::lcd7, s.heading);
  PutTextSlot(ctx, RouteSetLetter(s.routeSet), 6);
  PutWord(ctx, Var::lcd1, ToVarioUnit(ctx, GetWord(ctx, Var::mcw)));
  PutWord(ctx, Var::lcd3, ToSpeedUnit(ctx, s.windComp));

  ChooseTarget(ctx);
  LegDistance(ctx, kOwnPositionWp, s.shownWp);
  int32_t dist = ctx.routes.legDist;
  const int32_t bearingToTarget = ctx.routes.legBearing;

  TakeBuoyMarker(ctx);
  int32_t rel = 0, shownDistance = 0, shownBearing = 0;
  if (s.buoyMode == 1) {
    PutTextSlot(ctx, ctx.language == 0 ? "*BOJE" : "*BUOY", 7);
    s.gotoMode = 1;
    s.wpEditMode = 1;
    SetWord(ctx, Var::wpeditw, 1);
  } else {
    rel = RelativeToHeading(ctx, bearingToTarget);
    shownDistance = ToDistUnit(ctx, dist);
    shownBearing = bearingToTarget;
    PutWaypointName(ctx, s.shownWp, 5, 7);
  }
  PutWord(ctx, Var::lcd4, rel);
  PutWord(ctx, Var::lcd5, shownDistance);
  PutWord(ctx, Var::lcd6, shownBearing);

  SetWord(ctx, Var::gotoset, s.gotoMode);
  SetWord(ctx, Var::formatfset, 1);
  PutWord(ctx, Var::lcd7, s.heading);

  // On a task the glide path reaches the finish over what remains of it.
  int32_t elev = WaypointElevation(ctx, s.shownWp);
  if (restMode) {
    dist = pass.rem;
    if (s.legCount > 4) elev = WaypointElevation(ctx, RouteEntry(ctx, s.legCount - 2));
  }
  GlideMargins glide = GlidePath(ctx, dist, elev);
  PutWord(ctx, Var::lcd2, glide.withMc);

  PutWaypointName(ctx, s.gotoWp, 5, 0);
  PutTextSlot(ctx, GetWord(ctx, Var::gndset) == 0 ? "INNSB#" : "INNSB_", 1);
  PutTextSlot(ctx, "FERNP", 2);
  PutTextSlot(ctx, "INNSB", 3);
  PutWaypointName(ctx, s.shownWp, 12, 4);

  InfoLines(ctx, pass, glide.withoutMc, rel);
}

}  // namespace di1
