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

void ComputeAltitudes(const LogicContext& sim) {
  LogicState& s = sim.logic;
  const bool lowExercise = s.lessonNo == kLowAltitudeLesson;
  const double baseBaro = lowExercise ? 560 : 2476;
  const double baseGps = lowExercise ? 575 : 2487;
  const double qnhHeight = GetWord(sim, Var::qnhw) * 8.321;
  s.altBaro = RoundEven(qnhHeight + baseBaro + GetWord(sim, Var::hmsrnpw));
  s.altGps = RoundEven(qnhHeight + baseGps + GetWord(sim, Var::hmgpnpw));
  s.altShown = GetWord(sim, Var::hmtypw) == 0 ? s.altBaro : s.altGps;
}

// The wind the flight simulation measured, and the wind page's wind where
// its flags follow the measurement.
void ComputeWind(const LogicContext& sim) {
  LogicState& s = sim.logic;
  if (s.windType == 1) {
    s.trueWindDir = 270;
    s.trueWindSpeed = 20;
    s.windCompTrack = FloorHalf(-CosineOfDegrees(270 - s.heading) * 20.0);
  } else if (s.windType == 2) {
    s.trueWindDir = 265;
    s.trueWindSpeed = 18;
  }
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
void ComputeWindComponents(const LogicContext& sim, int32_t rem) {
  LogicState& s = sim.logic;
  s.windCompTask = 0;
  if (s.legCount >= 4 && rem >= 1) {
    LegDistance(sim, kOwnPositionWp, RouteEntry(sim, s.legNo));
    float alongWind = -CosineOfDegrees(s.windDir - sim.routes.legBearing) * s.windSpeed;
    s.windCompTask = RoundEven(static_cast<double>(alongWind) * sim.routes.legDist / rem);
  }
  int32_t target = GetWord(sim, Var::gotomodset) == 0 ? RouteEntry(sim, s.legNo) : GetWord(sim, Var::wpgotow);
  LegDistance(sim, kOwnPositionWp, target);
  s.windCompGoto = FloorHalf(-CosineOfDegrees(s.windDir - sim.routes.legBearing) * s.windSpeed);
}

void RunPageSection(const LogicContext& sim, const PassValues& pass) {
  const int32_t page = sim.logic.txtnr;
  const PageInfo* info = FindPage(page);
  if (!info) return;  // no page has this number
  switch (info->section) {
    case PageSection::Menu:
      MenuScreenSwitching(sim);
      break;
    case PageSection::Main:
      MainPageSection(sim, pass);
      break;
    case PageSection::FixedValues:
      FixedValuesPage(sim, page);
      break;
    case PageSection::Settings:
      SettingsPage(sim);
      break;
    case PageSection::QnhElevation:
      QnhElevationPage(sim, pass);
      break;
    case PageSection::Wind:
      WindPage(sim);
      break;
    case PageSection::Test:
      TestPage(sim);
      break;
    case PageSection::RouteSetup:
      RouteSetupPage(sim);
      break;
    case PageSection::Waypoint:
      WaypointPage(sim);
      break;
    case PageSection::GotoOrRouteLeg:
      if (GetWord(sim, Var::gotomodset) != 0)
        GotoPage(sim);
      else
        RouteLegPage(sim);
      break;
    case PageSection::TaskSummary:
      TaskSummaryPage(sim, pass);
      break;
    case PageSection::NearestList:
      NearestListPage(sim, page);
      break;
    case PageSection::ListDetail:
      ListDetailPage(sim, page);
      break;
    case PageSection::Airspace:
      AirspacePage(sim);
      break;
    case PageSection::AltitudeAlarm:
      AltitudeAlarmPage(sim);
      break;
    case PageSection::Sector:
      SectorPage(sim);
      break;
  }
}

}  // namespace

void LogicPass(const LogicContext& sim) {
  ++sim.logicPasses;
  PassValues pass;
  pass.rem = RemainingDistance(sim);
  ComputeAltitudes(sim);
  sim.logic.glideRatio = GetWord(sim, Var::glzw);
  pass.fieldElevation = GetWord(sim, Var::gndset) == 0 ? GetWord(sim, Var::elevmw) : 581;
  ComputeWind(sim);
  ComputeWindComponents(sim, pass.rem);

  sim.logic.txtnr = GetWord(sim, Var::txtnrw);
  RunPageSection(sim, pass);

  // Route edit commands act when flag1w turns non-zero; remember how this
  // pass left it, whatever page is on show.
  sim.logic.lastRouteEditFlag = GetWord(sim, Var::flag1w);
}

}  // namespace di1
