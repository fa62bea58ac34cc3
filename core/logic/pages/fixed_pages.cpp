// Pages that show fixed demonstration values (1, 2, 5..8, 10, 20) and the
// test and simulation page (11).

#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"

namespace di1 {

// Writes go through PutWord, so values are clipped to the word range, and V, S, D and A convert to
// the user's units. Pages without a case write nothing.
void FixedValuesPage(const LogicContext& ctx, int32_t page) {
  auto set = [&ctx](Var v, int32_t value) { PutWord(ctx, v, value); };
  auto V = [&ctx](int32_t x) { return ToVarioUnit(ctx, x); };
  auto S = [&ctx](int32_t x) { return ToSpeedUnit(ctx, x); };
  auto D = [&ctx](int32_t x) { return ToDistUnit(ctx, x); };
  auto A = [&ctx](int32_t x) { return ToAltUnit(ctx, x); };
  switch (page) {
    case 1:
      set(Var::kontraw, 5);
      break;
    case 2:  // device data
      // The six characters fill the first six codes of slot 0.
      PutTextSlot(ctx, "123456", 0);
      set(Var::lcd7, 3028);
      set(Var::lcd1, 4);
      set(Var::lcd2, 9);
      set(Var::lcd3, 4);
      set(Var::lcd4, 4);
      set(Var::lcd5, 9);
      set(Var::lcd6, 4);
      break;
    case 5:
      set(Var::lcd1, D(13));
      set(Var::lcd2, A(1553));
      set(Var::lcd3, 11);
      set(Var::lcd4, 17);
      set(Var::lcd5, 21);
      set(Var::lcd6, 12);
      set(Var::lcd7, 31);
      set(Var::lcd8, 52);
      set(Var::lcd9, 1);
      set(Var::lcd10, 14);
      set(Var::lcd11, 31);
      set(Var::stoppatypw, 3);
      break;
    case 6:
      set(Var::lcd1, 1);
      set(Var::lcd2, 14);
      set(Var::lcd3, S(854));
      set(Var::lcd4, 38);
      set(Var::lcd5, A(258));
      set(Var::lcd6, V(153));
      set(Var::lcd7, D(105));
      set(Var::lcd8, 63);
      break;
    case 7:
      set(Var::lcd1, 1);
      set(Var::lcd2, 14);
      set(Var::lcd3, A(1553));
      set(Var::lcd4, D(105));
      set(Var::lcd5, V(153));
      set(Var::lcd6, S(97));
      break;
    case 8:
      set(Var::lcd10, 123);
      set(Var::lcd1, 3);
      set(Var::lcd2, 8);
      set(Var::lcd3, 4);
      set(Var::lcd4, GetWord(ctx, Var::logtimeset) != 0 ? 9 : 10);
      set(Var::lcd5, 53);
      set(Var::lcd6, 99);
      set(Var::lcd7, 99);
      set(Var::lcd8, 1);
      set(Var::lcd9, 38);
      break;
    case 10:
      set(Var::lcd1, 123);
      set(Var::lcd2, 121);
      set(Var::lcd3, S(120));
      break;
    case 20:  // assigned area task
      // The 12-character text fills slot 0 and runs four characters into slot 1.
      PutTextSlot(ctx, "EICHSTAETT  ", 0);
      set(Var::aatnrw, 1);
      set(Var::aatwpw, 22);
      set(Var::aatw1w, 0);
      set(Var::aatw2w, 359);
      set(Var::aatradw, 50);
      set(Var::lcd1, 123);
      set(Var::lcd2, 1845);
      set(Var::lcd3, 1729);
      break;
    default:
      break;
  }
}

void TestPage(const LogicContext& ctx) {
  // lcd1..lcd8 and the six test words are cleared on every pass, before funktestw chooses the
  // text; values other than 0, 2 and 3 leave the text slots as they were.
  for (int i = 1; i <= 8; ++i) SetWord(ctx, LcdVar(i), 0);
  for (Var v : {Var::simheadw, Var::simcogw, Var::testbytw, Var::testnrw, Var::testwertw, Var::mrespinw})
    SetWord(ctx, v, 0);
  switch (GetWord(ctx, Var::funktestw)) {
    case 0:
      PutTextSlot(ctx, "E", 0);
      break;
    case 2:
      // Writes the first 12 characters of the shown waypoint's record, filling slot 0 and half of
      // slot 1.
      PutWaypointName(ctx, ctx.logic.shownWp, 12, 0);
      break;
    case 3:
      PutTextSlot(ctx, "E050", 0);
      break;
    default:
      break;
  }
}

}  // namespace di1
