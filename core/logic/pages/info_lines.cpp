// The six info lines of the main page and the heading-error bar.

#include <array>
#include <string>

#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"

namespace di1 {
namespace {

// Values a..e of one info line. A type sets only some of them; the others
// keep what the previous line left.
using LineValues = std::array<int32_t, 5>;

struct InfoInputs {
  const PassValues& pass;
  int32_t glide2;  // glide path margin without MacCready, user unit
  int32_t rel;     // direction of the target relative to the track
};

// A direction shown relative to the track while flying straight.
int32_t Rel(const LogicView& ctx, int32_t direction) {
  return ctx.logic.straightFlight == 1 ? RelativeToHeading(ctx, direction) : direction;
}

// The heading-error bar: an arrow that moves out from the centre by one
// cell per 5 degrees of error, pointing the way to turn.
void HeadingErrorBar(const LogicContext& ctx, int32_t rel) {
  int32_t r = Limit(RoundEven(rel / 5.0), -7, 7);
  std::string pattern(8, ' ');
  int32_t code = 1;
  if (r < 0) {
    pattern[-r] = '<';
    code = 3;
  } else if (r > 0) {
    pattern[7 - r] = '>';
    code = 2;
  }
  PutTextSlot(ctx, pattern, 8);
  SetWord(ctx, Var::form25w, code);
}

void ComputeLine(const LogicContext& ctx, const InfoInputs& flight, int32_t type, LineValues& v) {
  LogicState& s = ctx.logic;
  switch (type) {
    case 1:
      v = {12, 31, 52, 1, 14};
      break;
    case 2:
      v[0] = ToDistUnit(ctx, FloorHalf(flight.pass.rem / 10.0));
      break;
    case 3:
    case 4:
      v[0] = s.trueWindDir;
      v[1] = ToSpeedUnit(ctx, s.trueWindSpeed);
      if (type == 4) v[2] = RelativeToHeading(ctx, s.trueWindDir);
      break;
    case 5:
      v[0] = ToSpeedUnit(ctx, s.windCompTrack);
      break;
    case 6:
      v[0] = ToSpeedUnit(ctx, s.windCompTrack);
      v[1] = ToSpeedUnit(ctx, s.trueWindSpeed);
      v[2] = Rel(ctx, s.trueWindDir);
      break;
    case 7:
      v[0] = ToSpeedUnit(ctx, 120);
      break;
    case 8:
      v[0] = ToSpeedUnit(ctx, 116);
      v[1] = s.heading;
      break;
    case 9:
      v[0] = ToSpeedUnit(ctx, 97);
      v[1] = 18;
      v[2] = 35;
      break;
    case 10:
      v[0] = ToSpeedUnit(ctx, GetWord(ctx, Var::mcw) * 2 + 100);
      break;
    case 11:
      v[0] = 43;
      break;
    case 12:
      v[0] = ToVarioUnit(ctx, 19);
      break;
    case 13:
      v[0] = ToVarioUnit(ctx, s.varioMode == 1 ? 29 : 21);
      break;
    case 14:
      v[0] = flight.glide2;
      break;
    case 15:
      v[0] = 123;
      break;
    case 16:
      v[0] = 267;
      break;
    case 17:
      v[0] = 121;
      break;
    case 18:
      v[0] = s.altShown;
      break;
    case 19:
      v[0] = s.altShown - flight.pass.fieldElevation;
      break;
    case 20:
      v[0] = RoundEven(s.altShown / 0.3048);
      break;
    case 21:
      v[0] = RoundEven((s.altShown - flight.pass.fieldElevation) / 0.3048);
      break;
    case 22:
      v[0] = RoundEven(s.altShown / 0.3048 - GetWord(ctx, Var::qnhw) * 8.321 / 0.3048);
      break;
    case 23:
      v[0] = 0;
      break;
    case 24:
      v[0] = v[1] = v[2] = 0;
      break;
    case 25:
      HeadingErrorBar(ctx, flight.rel);
      break;
    case 26:
      LegDistance(ctx, kOwnPositionWp, s.gotoWp);
      v[0] = ToDistUnit(ctx, ctx.routes.legDist);
      v[1] = Rel(ctx, ctx.routes.legBearing);
      break;
    case 27:
      v[0] = ToDistUnit(ctx, 27);
      v[1] = Rel(ctx, 107);
      SetWord(ctx, Var::form99aw, 0);
      break;
    case 28:
      v[0] = ToDistUnit(ctx, 13);
      v[1] = Rel(ctx, 286);
      SetWord(ctx, Var::form99bw, 0);
      break;
    case 29:
      v[0] = ToDistUnit(ctx, 23);
      v[1] = Rel(ctx, 164);
      SetWord(ctx, Var::form99cw, 1);
      break;
    case 30:
      v[0] = s.shownWp;
      SetWord(ctx, Var::form30w, s.shownWp >= 1000 ? 1 : 0);
      break;
    case 31:
      LegDistance(ctx, s.gotoWp, kOwnPositionWp);
      v[0] = RoundEven(ctx.routes.legDist / 1.852);
      v[1] = Rel(ctx, ctx.routes.legBearing);
      break;
    default:
      v = {0, 0, 0, 0, 0};
      break;  // no such type
  }
}

}  // namespace

void InfoLines(const LogicContext& ctx, const PassValues& pass, int32_t glide2, int32_t rel) {
  const InfoInputs flight{pass, glide2, rel};
  LineValues values{};
  for (int k = 1; k <= 6; ++k) {
    ComputeLine(ctx, flight, ctx.logic.infoType[k], values);
    for (int j = 0; j < 5; ++j) PutWord(ctx, LcdVar(k * 10 + j), values[j]);
  }
}

}  // namespace di1
