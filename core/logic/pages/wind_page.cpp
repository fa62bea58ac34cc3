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
void StepWindLine(const LogicContext& ctx, int32_t n) {
  LogicState& s = ctx.logic;
  const bool up = n >= 1;
  switch (s.csrnr) {
    case 1:  // follow the measured wind 265/18
      SetWord(ctx, Var::flag1w, up ? 1 : 0);
      s.windFlags = up ? (s.windFlags | 1) : (s.windFlags & ~1);
      break;
    case 2:  // follow the measured wind 270/20
      SetWord(ctx, Var::flag2w, up ? 1 : 0);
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
        SetWord(ctx, Var::flag3w, 1);
        SetWord(ctx, Var::flag4w, 0);
        SetWord(ctx, Var::index1w, 0);
        s.windCompSource = 1;
      } else {
        SetWord(ctx, Var::flag3w, 0);
        s.windCompSource = 0;
      }
      break;
    case 6:  // wind component along the track
      if (up) {
        SetWord(ctx, Var::flag3w, 0);
        SetWord(ctx, Var::flag4w, 1);
        SetWord(ctx, Var::index1w, 0);
        s.windCompSource = 2;
      } else {
        SetWord(ctx, Var::flag4w, 0);
        s.windCompSource = 0;
      }
      break;
    case 7:  // wind component along the task
      if (up) {
        SetWord(ctx, Var::flag3w, 0);
        SetWord(ctx, Var::flag4w, 0);
        SetWord(ctx, Var::index1w, 1);
        s.windCompSource = 3;
      } else {
        SetWord(ctx, Var::index1w, 0);
        s.windCompSource = 0;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void WindPage(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  SetWord(ctx, Var::lcd1, 265);
  PutWord(ctx, Var::lcd2, ToSpeedUnit(ctx, 18));
  SetWord(ctx, Var::lcd3, 270);
  PutWord(ctx, Var::lcd4, ToSpeedUnit(ctx, 20));
  if (s.windFlags & 1) SetWord(ctx, Var::flag1w, 1);
  if (s.windFlags & 2) SetWord(ctx, Var::flag2w, 1);

  const int32_t n = GetWord(ctx, Var::swzlr1w);
  SetWord(ctx, Var::swzlr1w, 0);
  if (n != 0) StepWindLine(ctx, n);

  // A followed measurement overrides the wind set by hand.
  if (GetWord(ctx, Var::flag1w) == 1 && s.windType == 2) {
    s.windDir = 265;
    s.windSpeed = 18;
  }
  if (GetWord(ctx, Var::flag2w) == 1 && s.windType == 1) {
    s.windDir = 270;
    s.windSpeed = 20;
  }

  PutWord(ctx, Var::lcd5, s.windDir);
  PutWord(ctx, Var::lcd6, ToSpeedUnit(ctx, s.windSpeed));
  PutWord(ctx, Var::lcd7, ToSpeedUnit(ctx, s.windCompGoto));
  PutWord(ctx, Var::lcd8, ToSpeedUnit(ctx, s.windCompTrack));
  PutWord(ctx, Var::lcd9, ToSpeedUnit(ctx, s.windCompTask));

  switch (s.windCompSource) {
    case 1:
      s.windComp = s.windCompGoto;
      SetWord(ctx, Var::flag3w, 1);
      break;
    case 2:
      s.windComp = s.windCompTrack;
      SetWord(ctx, Var::flag4w, 1);
      break;
    case 3:
      s.windComp = s.windCompTask;
      SetWord(ctx, Var::index1w, 1);
      break;
    default:
      break;
  }
  if (s.windCompSource >= 1 && s.windCompSource <= 3) PutWord(ctx, Var::windeaw, s.windComp);
  PutWord(ctx, Var::lcd10, ToSpeedUnit(ctx, GetWord(ctx, Var::windeaw)));
}

}  // namespace di1
