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

// Returns character p (1-based) of record wp with lowercase ASCII folded to uppercase, so the
// letter search treats 'k' and 'K' as the same letter.
char UpperAt(const LogicView& ctx, int32_t wp, int p) {
  char c = RecordChar(WaypointText(ctx, wp), p);
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// Applies the coarse step (100 per knob step) and the two letter searches
// to a waypoint number, writing `label` after each change.
int32_t BrowseWithKnob(const LogicContext& ctx, int32_t wp, Var label, int32_t upper) {
  // The three counters are handled in this order: coarse step, first-letter search, second-letter
  // search. A pass with steps on several counters applies them one after another, each starting
  // from the previous result.
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr1w); n != 0) {
    // Example: waypoint 57 with n = 2 asks for 257.
    wp = Limit(wp + 100 * n, 1, upper);
    SetWord(ctx, label, wp);
  }
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr2w); n != 0) {
    wp = LetterSearch(ctx, wp, n, 1, upper);
    SetWord(ctx, label, wp);
  }
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr3w); n != 0) {
    wp = LetterSearch(ctx, wp, n, 2, upper);
    SetWord(ctx, label, wp);
  }
  return wp;
}

void BrowseSubPage(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  // Browsing reaches all records up to 1200, while editWp is held to 1..999. This gives the
  // edit-number sub-page a starting number inside its own range.
  s.shownWp = BrowseWithKnob(ctx, GetWord(ctx, Var::wpdspw), Var::wpdspw, 1200);
  s.editWp = Limit(s.shownWp, 1, 999);
  SetWord(ctx, Var::wpedw, s.editWp);
  PutWaypointName(ctx, s.shownWp, 12, 0);
  ShowPosition(ctx, s.shownWp);
}

// The fixed name text and the number 991 match record 991 as seeded in the database.
void BuoyListSubPage(const LogicContext& ctx) {
  PutTextSlot(ctx, "03", 4);
  PutTextSlot(ctx, "14", 5);
  PutTextSlot(ctx, "32", 6);
  PutTextSlot(ctx, "*P012 031432", 2);
  PutTextSlot(ctx, "*P003 011257", 0);
  SetWord(ctx, Var::wpbojw, 991);
  SetWord(ctx, Var::flag1w, 0);
  SetWord(ctx, Var::flag2w, 0);
}

// Starts from wpedw, which the browse sub-page sets. Only the coarse step applies here, and its
// range of 1..999 is narrower than browsing's 1200.
void EditNumberSubPage(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  s.editWp = GetWord(ctx, Var::wpedw);
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr1w); n != 0) {
    s.editWp = Limit(s.editWp + 100 * n, 1, 999);
    SetWord(ctx, Var::wpedw, s.editWp);
  }
  PutWaypointName(ctx, s.editWp, 12, 0);
  ShowPosition(ctx, s.editWp);
}

}  // namespace

// Walks from w while character p of each record equals that of w, stopping on the first record
// whose letter differs. Only the sign of n matters, and n = 0 leaves w unchanged. Example: if
// records 10..14 start with K and record 15 with L, n = +1 from 12 gives 15 and n = -1 from 12
// gives 9. A run that reaches the end leaves found at upper + 1 or 0 before the final Limit.
int32_t LetterSearch(const LogicContext& ctx, int32_t w, int32_t n, int p, int32_t upper) {
  const char c = UpperAt(ctx, w, p);
  int32_t found = w;
  if (n >= 1) {
    while (found <= upper && UpperAt(ctx, found, p) == c) ++found;
  } else if (n <= -1) {
    while (found >= 1 && UpperAt(ctx, found, p) == c) --found;
  }
  return Limit(found, 1, upper);
}

void ShowPosition(const LogicContext& ctx, int32_t w) {
  WaypointFields f = ReadWaypointFields(ctx, w);
  PutWord(ctx, Var::lcd1, f.latDegrees);
  PutWord(ctx, Var::lcd2, f.latMinutes);
  PutTextSlot(ctx, std::string(1, f.latHemisphere), 2);
  PutWord(ctx, Var::lcd4, f.lonDegrees);
  PutWord(ctx, Var::lcd5, f.lonMinutes);
  PutTextSlot(ctx, std::string(1, f.lonHemisphere), 3);
  PutWord(ctx, Var::lcd7, ToAltUnit(ctx, f.elevation));
  PutTextSlot(ctx, WaypointRemark(ctx, w), 4);
  // In the thousandths format, 30 seconds is shown as 30 / 60 * 1000 = 500.
  if (GetWord(ctx, Var::wpformset) == 0) {
    PutWord(ctx, Var::lcd3, f.latSeconds);
    PutWord(ctx, Var::lcd6, f.lonSeconds);
  } else {  // thousandths of a minute
    PutWord(ctx, Var::lcd3, RoundEven(f.latSeconds / 60.0 * 1000.0));
    PutWord(ctx, Var::lcd6, RoundEven(f.lonSeconds / 60.0 * 1000.0));
  }
}

// Dispatches on wpeditw. lastShownWp is taken after the sub-page has run, so it includes any
// change the browse sub-page made to shownWp.
void WaypointPage(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  const int32_t m = GetWord(ctx, Var::wpeditw);
  s.wpEditMode = m;
  switch (m) {
    case 0:
      BrowseSubPage(ctx);
      break;
    case 1:
      BuoyListSubPage(ctx);
      break;
    case 2:
      EditNumberSubPage(ctx);
      break;
    case 3:  // route entry
      PutTextSlot(ctx, RouteSetLetter(s.routeSet), 2);
      SetWord(ctx, Var::lcd1, 6534);
      SetWord(ctx, Var::lcd2, 18);
      SetWord(ctx, Var::lcd3, 32);
      SetWord(ctx, Var::wproutw, 991);
      PutWaypointName(ctx, 991, 12, 0);
      break;
    case 4:  // database range
      SetWord(ctx, Var::wpanflw, 1);
      SetWord(ctx, Var::wpendlw, 100);
      PutWaypointName(ctx, 1, 12, 0);
      PutWaypointName(ctx, 100, 12, 2);
      break;
    case 5:  // copy
      PutWaypointName(ctx, s.shownWp, 12, 0);
      SetWord(ctx, Var::wpnachcw, 200);
      PutWaypointName(ctx, 200, 12, 2);
      break;
    case 6:  // database size
      SetWord(ctx, Var::wpdbanz, 680);
      SetWord(ctx, Var::wpdbanf, 300);
      break;
    default:
      break;
  }
  ClearPageLocalWords(ctx);
  s.lastShownWp = s.shownWp;
}

void GotoPage(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  BrowseWithKnob(ctx, s.gotoWp, Var::wpgotow, 1200);
  // The value BrowseWithKnob returns is not used. gotoWp is read back from wpgotow instead.
  s.gotoWp = GetWord(ctx, Var::wpgotow);
  PutWaypointName(ctx, s.gotoWp, 12, 0);
  PutWord(ctx, Var::lcd1, ToAltUnit(ctx, WaypointElevation(ctx, s.gotoWp)));
  PutTextSlot(ctx, WaypointRemark(ctx, s.gotoWp), 2);
  // LegDistance leaves its results in ctx.routes, and the next three lines read them, so no other
  // LegDistance call may come in between. If gotoWp is 0 or the own position 999, both distance
  // and bearing are 0.
  LegDistance(ctx, kOwnPositionWp, s.gotoWp);
  PutWord(ctx, Var::lcd2, ctx.routes.legBearing);
  PutWord(ctx, Var::lcd3, ToDistUnit(ctx, ctx.routes.legDist));
  PutWord(ctx, Var::lcd4, RelativeToHeading(ctx, ctx.routes.legBearing));
}

}  // namespace di1
