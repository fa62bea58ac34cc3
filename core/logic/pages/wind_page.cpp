// The wind page (9): the measured winds, the wind set by hand, the flags
// that make it follow a measurement, and the source of the wind component
// that the main page's glide path uses.

#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"

namespace di1 {
namespace {

int32_t WrapDirection(int32_t degrees) {
  degrees %= 360;
  return degrees < 0 ? degrees + 360 : degrees;
}

// A knob step on one of the wind page's lines.
void StepWindLine(const LogicContext& sim, int32_t n) {
  LogicState& s = sim.logic;
  const bool up = n >= 1;
  switch (s.csrnr) {
    case 1:  // follow the measured wind 265/18
      SetWord(sim, Var::flag1w, up ? 1 : 0);
      s.windFlags = up ? (s.windFlags | 1) : (s.windFlags & ~1);
      break;
    case 2:  // follow the measured wind 270/20
      SetWord(sim, Var::flag2w, up ? 1 : 0);
      s.windFlags = up ? (s.windFlags | 2) : (s.windFlags & ~2);
      break;
    case 3:
      s.windDir = WrapDirection(s.windDir + 10 * n);
      break;
    case 4:
      s.windSpeed = Limit(s.windSpeed + n, 0, 99);
      break;
    case 5:  // wind component towards the goto target
      if (up) {
        SetWord(sim, Var::flag3w, 1);
        SetWord(sim, Var::flag4w, 0);
        SetWord(sim, Var::index1w, 0);
        s.windCompSource = 1;
      } else {
        SetWord(sim, Var::flag3w, 0);
        s.windCompSource = 0;
      }
      break;
    case 6:  // wind component along the track
      if (up) {
        SetWord(sim, Var::flag3w, 0);
        SetWord(sim, Var::flag4w, 1);
        SetWord(sim, Var::index1w, 0);
        s.windCompSource = 2;
      } else {
        SetWord(sim, Var::flag4w, 0);
        s.windCompSource = 0;
      }
      break;
    case 7:  // wind component along the task
      if (up) {
        SetWord(sim, Var::flag3w, 0);
        SetWord(sim, Var::flag4w, 0);
        SetWord(sim, Var::index1w, 1);
        s.windCompSource = 3;
      } else {
        SetWord(sim, Var::index1w, 0);
        s.windCompSource = 0;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void WindPage(const LogicContext& sim) {
  LogicState& s = sim.logic;
  SetWord(sim, Var::lcd1, 265);
  PutWord(sim, Var::lcd2, ToSpeedUnit(sim, 18));
  SetWord(sim, Var::lcd3, 270);
  PutWord(sim, Var::lcd4, ToSpeedUnit(sim, 20));
  if (s.windFlags & 1) SetWord(sim, Var::flag1w, 1);
  if (s.windFlags & 2) SetWord(sim, Var::flag2w, 1);

  const int32_t n = GetWord(sim, Var::swzlr1w);
  SetWord(sim, Var::swzlr1w, 0);
  if (n != 0) StepWindLine(sim, n);

  // A followed measurement overrides the wind set by hand.
  if (GetWord(sim, Var::flag1w) == 1 && s.windType == 2) {
    s.windDir = 265;
    s.windSpeed = 18;
  }
  if (GetWord(sim, Var::flag2w) == 1 && s.windType == 1) {
    s.windDir = 270;
    s.windSpeed = 20;
  }

  PutWord(sim, Var::lcd5, s.windDir);
  PutWord(sim, Var::lcd6, ToSpeedUnit(sim, s.windSpeed));
  PutWord(sim, Var::lcd7, ToSpeedUnit(sim, s.windCompGoto));
  PutWord(sim, Var::lcd8, ToSpeedUnit(sim, s.windCompTrack));
  PutWord(sim, Var::lcd9, ToSpeedUnit(sim, s.windCompTask));

  switch (s.windCompSource) {
    case 1:
      s.windComp = s.windCompGoto;
      SetWord(sim, Var::flag3w, 1);
      break;
    case 2:
      s.windComp = s.windCompTrack;
      SetWord(sim, Var::flag4w, 1);
      break;
    case 3:
      s.windComp = s.windCompTask;
      SetWord(sim, Var::index1w, 1);
      break;
    default:
      break;
  }
  if (s.windCompSource >= 1 && s.windCompSource <= 3) PutWord(sim, Var::windeaw, s.windComp);
  PutWord(sim, Var::lcd10, ToSpeedUnit(sim, GetWord(sim, Var::windeaw)));
}

}  // namespace di1
