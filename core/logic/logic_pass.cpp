#include "core/logic/logic_pass.h"

#include "core/logic/logic_support.h"
#include "core/logic/navigation.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"
#include "core/simulator.h"

namespace di1 {
namespace {

void ComputeAltitudes(Simulator& sim) {
  LogicState& s = sim.logic;
  const bool lesson7 = s.lessonNo == 7;
  const double baseBaro = lesson7 ? 560 : 2476;
  const double baseGps = lesson7 ? 575 : 2487;
  const double qnhHeight = GetWord(sim, Var::qnhw) * 8.321;
  s.altBaro = RoundEven(qnhHeight + baseBaro + GetWord(sim, Var::hmsrnpw));
  s.altGps = RoundEven(qnhHeight + baseGps + GetWord(sim, Var::hmgpnpw));
  s.altShown = GetWord(sim, Var::hmtypw) == 0 ? s.altBaro : s.altGps;
}

// The wind the flight simulation measured, and the wind page's wind where
// its flags follow the measurement.
void ComputeWind(Simulator& sim) {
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
void ComputeWindComponents(Simulator& sim, int32_t rem) {
  LogicState& s = sim.logic;
  s.windCompTask = 0;
  if (s.legCount >= 4 && rem >= 1) {
    LegDistance(sim, kOwnPositionWp, RouteEntry(sim, s.legNo));
    float alongWind = -CosineOfDegrees(s.windDir - sim.routes.legBearing) * s.windSpeed;
    s.windCompTask = RoundEven(static_cast<double>(alongWind) * sim.routes.legDist / rem);
  }
  int32_t target = GetWord(sim, Var::gotomodset) == 0 ? RouteEntry(sim, s.legNo)
                                                    : GetWord(sim, Var::wpgotow);
  LegDistance(sim, kOwnPositionWp, target);
  s.windCompGoto =
      FloorHalf(-CosineOfDegrees(s.windDir - sim.routes.legBearing) * s.windSpeed);
}

void RunPageSection(Simulator& sim, const PassValues& pass) {
  const int32_t page = sim.logic.txtnr;
  switch (page) {
    case -1: MenuScreenSwitching(sim); break;
    case 0: MainPageSection(sim, pass); break;
    case 1: case 2: case 5: case 6: case 7: case 8: case 10: case 20:
      FixedValuesPage(sim, page);
      break;
    case 3: SettingsPage(sim); break;
    case 4: QnhElevationPage(sim, pass); break;
    case 9: WindPage(sim); break;
    case 11: TestPage(sim); break;
    case 12: RouteSetupPage(sim); break;
    case 13: WaypointPage(sim); break;
    case 14:
      if (GetWord(sim, Var::gotomodset) != 0) GotoPage(sim);
      else RouteLegPage(sim);
      break;
    case 15: TaskSummaryPage(sim, pass); break;
    case 16: case 18: NearestListPage(sim, page); break;
    case 17: case 19: ListDetailPage(sim, page); break;
    case 21: AirspacePage(sim); break;
    case 22: AltitudeAlarmPage(sim); break;
    case 23: SectorPage(sim); break;
    default: break;  // no page has this number
  }
}

}  // namespace

void LogicPass(Simulator& sim) {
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
