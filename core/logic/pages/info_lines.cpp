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

struct InfoContext {
  const PassValues& pass;
  int32_t glide2;  // glide path margin without MacCready, user unit
  int32_t rel;     // direction of the target relative to the track
};

// A direction shown relative to the track while flying straight.
int32_t Rel(const LogicView& sim, int32_t direction) {
  return sim.logic.straightFlight == 1 ? RelativeToHeading(sim, direction) : direction;
}

// The heading-error bar: an arrow that moves out from the centre by one
// cell per 5 degrees of error, pointing the way to turn.
void HeadingErrorBar(const LogicContext& sim, int32_t rel) {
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
  PutTextSlot(sim, pattern, 8);
  SetWord(sim, Var::form25w, code);
}

void ComputeLine(const LogicContext& sim, const InfoContext& ctx, int32_t type, LineValues& v) {
  LogicState& s = sim.logic;
  switch (type) {
    case 1:
      v = {12, 31, 52, 1, 14};
      break;
    case 2:
      v[0] = ToDistUnit(sim, FloorHalf(ctx.pass.rem / 10.0));
      break;
    case 3:
    case 4:
      v[0] = s.trueWindDir;
      v[1] = ToSpeedUnit(sim, s.trueWindSpeed);
      if (type == 4) v[2] = RelativeToHeading(sim, s.trueWindDir);
      break;
    case 5:
      v[0] = ToSpeedUnit(sim, s.windCompTrack);
      break;
    case 6:
      v[0] = ToSpeedUnit(sim, s.windCompTrack);
      v[1] = ToSpeedUnit(sim, s.trueWindSpeed);
      v[2] = Rel(sim, s.trueWindDir);
      break;
    case 7:
      v[0] = ToSpeedUnit(sim, 120);
      break;
    case 8:
      v[0] = ToSpeedUnit(sim, 116);
      v[1] = s.heading;
      break;
    case 9:
      v[0] = ToSpeedUnit(sim, 97);
      v[1] = 18;
      v[2] = 35;
      break;
    case 10:
      v[0] = ToSpeedUnit(sim, GetWord(sim, Var::mcw) * 2 + 100);
      break;
    case 11:
      v[0] = 43;
      break;
    case 12:
      v[0] = ToVarioUnit(sim, 19);
      break;
    case 13:
      v[0] = ToVarioUnit(sim, s.varioMode == 1 ? 29 : 21);
      break;
    case 14:
      v[0] = ctx.glide2;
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
      v[0] = s.altShown - ctx.pass.fieldElevation;
      break;
    case 20:
      v[0] = RoundEven(s.altShown / 0.3048);
      break;
    case 21:
      v[0] = RoundEven((s.altShown - ctx.pass.fieldElevation) / 0.3048);
      break;
    case 22:
      v[0] = RoundEven(s.altShown / 0.3048 - GetWord(sim, Var::qnhw) * 8.321 / 0.3048);
      break;
    case 23:
      v[0] = 0;
      break;
    case 24:
      v[0] = v[1] = v[2] = 0;
      break;
    case 25:
      HeadingErrorBar(sim, ctx.rel);
      break;
    case 26:
      LegDistance(sim, kOwnPositionWp, s.gotoWp);
      v[0] = ToDistUnit(sim, sim.routes.legDist);
      v[1] = Rel(sim, sim.routes.legBearing);
      break;
    case 27:
      v[0] = ToDistUnit(sim, 27);
      v[1] = Rel(sim, 107);
      SetWord(sim, Var::form99aw, 0);
      break;
    case 28:
      v[0] = ToDistUnit(sim, 13);
      v[1] = Rel(sim, 286);
      SetWord(sim, Var::form99bw, 0);
      break;
    case 29:
      v[0] = ToDistUnit(sim, 23);
      v[1] = Rel(sim, 164);
      SetWord(sim, Var::form99cw, 1);
      break;
    case 30:
      v[0] = s.shownWp;
      SetWord(sim, Var::form30w, s.shownWp >= 1000 ? 1 : 0);
      break;
    case 31:
      LegDistance(sim, s.gotoWp, kOwnPositionWp);
      v[0] = RoundEven(sim.routes.legDist / 1.852);
      v[1] = Rel(sim, sim.routes.legBearing);
      break;
    default:
      v = {0, 0, 0, 0, 0};
      break;  // no such type
  }
}

}  // namespace

void InfoLines(const LogicContext& sim, const PassValues& pass, int32_t glide2, int32_t rel) {
  const InfoContext ctx{pass, glide2, rel};
  LineValues values{};
  for (int k = 1; k <= 6; ++k) {
    ComputeLine(sim, ctx, sim.logic.infoType[k], values);
    for (int j = 0; j < 5; ++j) PutWord(sim, LcdVar(k * 10 + j), values[j]);
  }
}

}  // namespace di1
