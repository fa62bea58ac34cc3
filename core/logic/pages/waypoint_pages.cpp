// The waypoint page (13) with its sub-pages, the goto page (14 in goto
// mode), the letter search and the position fields shared by both.

#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"
#include "core/logic/waypoint_fields.h"

namespace di1 {
namespace {

char UpperAt(const LogicView& sim, int32_t wp, int p) {
  char c = RecordChar(WaypointText(sim, wp), p);
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// Applies the coarse step (100 per knob step) and the two letter searches
// to a waypoint number, writing `label` after each change.
int32_t BrowseWithKnob(const LogicContext& sim, int32_t wp, Var label, int32_t upper) {
  if (int32_t n = TakeStepCounter(sim, Var::swzlr1w); n != 0) {
    wp = Limit(wp + 100 * n, 1, upper);
    SetWord(sim, label, wp);
  }
  if (int32_t n = TakeStepCounter(sim, Var::swzlr2w); n != 0) {
    wp = LetterSearch(sim, wp, n, 1, upper);
    SetWord(sim, label, wp);
  }
  if (int32_t n = TakeStepCounter(sim, Var::swzlr3w); n != 0) {
    wp = LetterSearch(sim, wp, n, 2, upper);
    SetWord(sim, label, wp);
  }
  return wp;
}

void BrowseSubPage(const LogicContext& sim) {
  LogicState& s = sim.logic;
  s.shownWp = BrowseWithKnob(sim, GetWord(sim, Var::wpdspw), Var::wpdspw, 1200);
  s.editWp = Limit(s.shownWp, 1, 999);
  SetWord(sim, Var::wpedw, s.editWp);
  PutWaypointName(sim, s.shownWp, 12, 0);
  ShowPosition(sim, s.shownWp);
}

void BuoyListSubPage(const LogicContext& sim) {
  PutTextSlot(sim, "03", 4);
  PutTextSlot(sim, "14", 5);
  PutTextSlot(sim, "32", 6);
  PutTextSlot(sim, "*P012 031432", 2);
  PutTextSlot(sim, "*P003 011257", 0);
  SetWord(sim, Var::wpbojw, 991);
  SetWord(sim, Var::flag1w, 0);
  SetWord(sim, Var::flag2w, 0);
}

void EditNumberSubPage(const LogicContext& sim) {
  LogicState& s = sim.logic;
  s.editWp = GetWord(sim, Var::wpedw);
  if (int32_t n = TakeStepCounter(sim, Var::swzlr1w); n != 0) {
    s.editWp = Limit(s.editWp + 100 * n, 1, 999);
    SetWord(sim, Var::wpedw, s.editWp);
  }
  PutWaypointName(sim, s.editWp, 12, 0);
  ShowPosition(sim, s.editWp);
}

}  // namespace

int32_t LetterSearch(const LogicContext& sim, int32_t w, int32_t n, int p, int32_t upper) {
  const char c = UpperAt(sim, w, p);
  int32_t found = w;
  if (n >= 1) {
    while (found <= upper && UpperAt(sim, found, p) == c) ++found;
  } else if (n <= -1) {
    while (found >= 1 && UpperAt(sim, found, p) == c) --found;
  }
  return Limit(found, 1, upper);
}

void ShowPosition(const LogicContext& sim, int32_t w) {
  WaypointFields f = ReadWaypointFields(sim, w);
  PutWord(sim, Var::lcd1, f.latDegrees);
  PutWord(sim, Var::lcd2, f.latMinutes);
  PutTextSlot(sim, std::string(1, f.latHemisphere), 2);
  PutWord(sim, Var::lcd4, f.lonDegrees);
  PutWord(sim, Var::lcd5, f.lonMinutes);
  PutTextSlot(sim, std::string(1, f.lonHemisphere), 3);
  PutWord(sim, Var::lcd7, ToAltUnit(sim, f.elevation));
  PutTextSlot(sim, WaypointRemark(sim, w), 4);
  if (GetWord(sim, Var::wpformset) == 0) {
    PutWord(sim, Var::lcd3, f.latSeconds);
    PutWord(sim, Var::lcd6, f.lonSeconds);
  } else {  // thousandths of a minute
    PutWord(sim, Var::lcd3, RoundEven(f.latSeconds / 60.0 * 1000.0));
    PutWord(sim, Var::lcd6, RoundEven(f.lonSeconds / 60.0 * 1000.0));
  }
}

void WaypointPage(const LogicContext& sim) {
  LogicState& s = sim.logic;
  const int32_t m = GetWord(sim, Var::wpeditw);
  s.wpEditMode = m;
  switch (m) {
    case 0:
      BrowseSubPage(sim);
      break;
    case 1:
      BuoyListSubPage(sim);
      break;
    case 2:
      EditNumberSubPage(sim);
      break;
    case 3:  // route entry
      PutTextSlot(sim, RouteSetLetter(s.routeSet), 2);
      SetWord(sim, Var::lcd1, 6534);
      SetWord(sim, Var::lcd2, 18);
      SetWord(sim, Var::lcd3, 32);
      SetWord(sim, Var::wproutw, 991);
      PutWaypointName(sim, 991, 12, 0);
      break;
    case 4:  // database range
      SetWord(sim, Var::wpanflw, 1);
      SetWord(sim, Var::wpendlw, 100);
      PutWaypointName(sim, 1, 12, 0);
      PutWaypointName(sim, 100, 12, 2);
      break;
    case 5:  // copy
      PutWaypointName(sim, s.shownWp, 12, 0);
      SetWord(sim, Var::wpnachcw, 200);
      PutWaypointName(sim, 200, 12, 2);
      break;
    case 6:  // database size
      SetWord(sim, Var::wpdbanz, 680);
      SetWord(sim, Var::wpdbanf, 300);
      break;
    default:
      break;
  }
  ClearPageLocalWords(sim);
  s.lastShownWp = s.shownWp;
}

void GotoPage(const LogicContext& sim) {
  LogicState& s = sim.logic;
  BrowseWithKnob(sim, s.gotoWp, Var::wpgotow, 1200);
  s.gotoWp = GetWord(sim, Var::wpgotow);
  PutWaypointName(sim, s.gotoWp, 12, 0);
  PutWord(sim, Var::lcd1, ToAltUnit(sim, WaypointElevation(sim, s.gotoWp)));
  PutTextSlot(sim, WaypointRemark(sim, s.gotoWp), 2);
  LegDistance(sim, kOwnPositionWp, s.gotoWp);
  PutWord(sim, Var::lcd2, sim.routes.legBearing);
  PutWord(sim, Var::lcd3, ToDistUnit(sim, sim.routes.legDist));
  PutWord(sim, Var::lcd4, RelativeToHeading(sim, sim.routes.legBearing));
}

}  // namespace di1
