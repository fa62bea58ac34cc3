/*
 * Runs one logic pass. It counts the pass, then derives the values the page sections share:
 * remaining distance, altitudes, glide ratio, field elevation, wind and wind components. It then
 * runs the section of the page whose number is in txtnrw. ComputeWindComponents must come after
 * ComputeWind, because it reads the windDir and windSpeed that ComputeWind may set. The flag1w
 * value is stored last, so the next pass can tell whether that flag has just turned non-zero.
 */
#include "core/logic/logic_pass.h"

#include "core/device/page_table.h"
#include "core/logic/lesson.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_support.h"
#include "core/logic/navigation.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"

namespace di1 {
namespace {

void ComputeAltitudes(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  const bool lowExercise = s.lessonNo == kLowAltitudeLesson;
  // The low-altitude lesson uses lower base heights than every other lesson.
  const double baseBaro = lowExercise ? 560 : 2476;
  const double baseGps = lowExercise ? 575 : 2487;
  // Each QNH unit adds 8.321 to both heights. For example, qnhw 2, offset 0 and a normal lesson
  // give 16.642 + 2476 = 2492.642, so altBaro is 2493; hmtypw 0 shows the barometric height, any
  // other value the GPS height.
  const double qnhHeight = GetWord(ctx, Var::qnhw) * 8.321;
  s.altBaro = RoundEven(qnhHeight + baseBaro + GetWord(ctx, Var::hmsrnpw));
  s.altGps = RoundEven(qnhHeight + baseGps + GetWord(ctx, Var::hmgpnpw));
  s.altShown = GetWord(ctx, Var::hmtypw) == 0 ? s.altBaro : s.altGps;
}

// The wind the flight simulation measured, and the wind page's wind where
// its flags follow the measurement.
void ComputeWind(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  // Wind types 1 and 2 set fixed true winds, and only type 1 updates the track component; other
  // types leave all three fields as they were. For example, with heading 90, -cos(180) * 20 gives
  // +20 before FloorHalf.
  if (s.windType == 1) {
    s.trueWindDir = 270;
    s.trueWindSpeed = 20;
    s.windCompTrack = FloorHalf(-CosineOfDegrees(270 - s.heading) * 20.0);
  } else if (s.windType == 2) {
    s.trueWindDir = 265;
    s.trueWindSpeed = 18;
  }
  // Flag bit 0 copies the type-2 wind into the wind page's wind, and bit 1 copies the type-1 wind.
  // A flag set for the other wind type leaves windDir and windSpeed unchanged.
  if ((s.windFlags & 1) && s.windType == 2) {
    s.windDir = 265;
    s.windSpeed = 18;
  }
  if ((s.windFlags & 2) && s.windType == 1) {
    s.windDir = 270;
    s.windSpeed = 20;
  }
}

// Wind components along the current leg (weighted by the leg's share of
// what remains of the task) and towards the goto target; + is tailwind.
void ComputeWindComponents(const LogicContext& ctx, int32_t rem) {
  LogicState& s = ctx.logic;
  // Reset every pass, so the task component stays 0 unless there are at least four legs and rem is
  // at least 1; that test also keeps the division below from dividing by zero.
  s.windCompTask = 0;
  if (s.legCount >= 4 && rem >= 1) {
    // LegDistance fills ctx.routes.legBearing and legDist from the own position to the current
    // leg's route entry; the next two lines read them.
    LegDistance(ctx, kOwnPositionWp, RouteEntry(ctx, s.legNo));
    float alongWind = -CosineOfDegrees(s.windDir - ctx.routes.legBearing) * s.windSpeed;
    s.windCompTask = RoundEven(static_cast<double>(alongWind) * ctx.routes.legDist / rem);
  }
  // gotomodset 0 aims at the current leg's route entry, any other value at wpgotow.
  int32_t target = GetWord(ctx, Var::gotomodset) == 0 ? RouteEntry(ctx, s.legNo) : GetWord(ctx, Var::wpgotow);
  // This call overwrites the leg bearing that the task component used, so the goto component is
  // taken along the new bearing.
  LegDistance(ctx, kOwnPositionWp, target);
  s.windCompGoto = FloorHalf(-CosineOfDegrees(s.windDir - ctx.routes.legBearing) * s.windSpeed);
}

void RunPageSection(const LogicContext& ctx, const PassValues& pass) {
  const int32_t page = ctx.logic.txtnr;
  const PageInfo* info = FindPage(page);
  if (!info) return;  // no page has this number
  // Each section has exactly one call here; a section with no case does nothing.
  switch (info->section) {
    case PageSection::Menu:
      MenuScreenSwitching(ctx);
      break;
    case PageSection::Main:
      MainPageSection(ctx, pass);
      break;
    case PageSection::FixedValues:
      FixedValuesPage(ctx, page);
      break;
    case PageSection::Settings:
      SettingsPage(ctx);
      break;
    case PageSection::QnhElevation:
      QnhElevationPage(ctx, pass);
      break;
    case PageSection::Wind:
      WindPage(ctx);
      break;
    case PageSection::Test:
      TestPage(ctx);
      break;
    case PageSection::RouteSetup:
      RouteSetupPage(ctx);
      break;
    case PageSection::Waypoint:
      WaypointPage(ctx);
      break;
    case PageSection::GotoOrRouteLeg:
      // Both pages share one section, and gotomodset chooses between them each pass.
      if (GetWord(ctx, Var::gotomodset) != 0)
        GotoPage(ctx);
      else
        RouteLegPage(ctx);
      break;
    case PageSection::TaskSummary:
      TaskSummaryPage(ctx, pass);
      break;
    case PageSection::NearestList:
      NearestListPage(ctx, page);
      break;
    case PageSection::ListDetail:
      ListDetailPage(ctx, page);
      break;
    case PageSection::Airspace:
      AirspacePage(ctx);
      break;
    case PageSection::AltitudeAlarm:
      AltitudeAlarmPage(ctx);
      break;
    case PageSection::Sector:
      SectorPage(ctx);
      break;
  }
}

}  // namespace

void LogicPass(const LogicContext& ctx) {
  ++ctx.logicPasses;
  PassValues pass;
  pass.rem = RemainingDistance(ctx);
  ComputeAltitudes(ctx);
  ctx.logic.glideRatio = GetWord(ctx, Var::glzw);
  // gndset 0 takes the elevation from elevmw; any other value uses the fixed 581.
  pass.fieldElevation = GetWord(ctx, Var::gndset) == 0 ? GetWord(ctx, Var::elevmw) : 581;
  ComputeWind(ctx);
  ComputeWindComponents(ctx, pass.rem);

  // The section runs for the page number found in txtnrw at this point, and txtnr is refreshed
  // from it.
  ctx.logic.txtnr = GetWord(ctx, Var::txtnrw);
  RunPageSection(ctx, pass);

  // Route edit commands act when flag1w turns non-zero; remember how this
  // pass left it, whatever page is on show.
  ctx.logic.lastRouteEditFlag = GetWord(ctx, Var::flag1w);
}

}  // namespace di1
