// Unit conversions, directions relative to the track, the text slots and the
// step counters: the small operations every page section uses.

#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/waypoint_fields.h"

namespace di1 {
namespace {

// The quotient is held in single precision, then rounded ties-to-even.
int32_t SingleQuotient(double value, double divisor) {
  // The quotient is formed in double, narrowed to float, then rounded: 100 / 1.852 is about
  // 53.996, which becomes 54.
  return RoundEven(static_cast<float>(value / divisor));
}

}  // namespace

int32_t ToVarioUnit(const LogicContext& ctx, double value) {
  // A msktset byte of 1 doubles the value before rounding, so 1.5 becomes 3; any other byte value
  // only rounds it.
  if (GetByte(ctx, Var::msktset) == 1) return RoundEven(value * 2.0);
  return RoundEven(value);
}

int32_t ToSpeedUnit(const LogicContext& ctx, double value) {
  if (GetByte(ctx, Var::kmhktset) == 1) return SingleQuotient(value, 1.852);
  return RoundEven(value);
}

int32_t ToDistUnit(const LogicContext& ctx, double value) {
  // kmmiset 1 divides by 1.6093 and 2 by 1.852; any other value, including 0, only rounds. For
  // example, 105 with setting 1 gives 65.245, shown as 65.
  switch (GetByte(ctx, Var::kmmiset)) {
    case 1:
      return SingleQuotient(value, 1.6093);
    case 2:
      return SingleQuotient(value, 1.852);
    default:
      return RoundEven(value);
  }
}

int32_t ToAltUnit(const LogicContext& ctx, double value) {
  // With meftset 1 the value is divided by 0.3048 and limited to -31999..31999, so 1553 becomes
  // 5095; otherwise it is only rounded, with no limit.
  if (GetByte(ctx, Var::meftset) == 1) return Limit(SingleQuotient(value, 0.3048), -31999, 31999);
  return RoundEven(value);
}

int32_t RelativeToHeading(const LogicView& ctx, int32_t direction) {
  // The difference is taken in 64 bits so extreme inputs cannot overflow. C++ % keeps the
  // dividend's sign, so d starts in -359..359: direction 10 with heading 350 gives -340, which is
  // then raised by 360 to 20.
  int64_t d = (static_cast<int64_t>(direction) - ctx.logic.heading) % 360;
  if (d >= 180) d -= 360;
  if (d < -180) d += 360;
  return static_cast<int32_t>(d);
}

void PutTextSlot(const LogicContext& ctx, std::string_view text, int slot) {
  auto& slots = ctx.logic.textSlots;
  for (size_t i = 0; i < text.size(); ++i) {
    // Slot k starts at index 8k. A negative index skips that character instead of ending the loop,
    // because later characters can still land at index 0 or above: slot -1 with a 12-character
    // text writes characters 8..11 to indexes 0..3.
    long index = 8L * slot + static_cast<long>(i);
    if (index < 0) continue;
    if (index >= static_cast<long>(slots.size())) break;
    slots[index] = static_cast<uint8_t>(text[i]);
  }
}

void PutWaypointName(const LogicContext& ctx, int32_t wp, int n, int slot) {
  // Out-of-range numbers are clamped, so they show the first or last waypoint rather than indexing
  // outside the table.
  if (wp < 0) wp = 0;
  if (wp >= kWaypointCount) wp = kWaypointCount - 1;
  PutTextSlot(ctx, RecordText(WaypointText(ctx, wp), 1, n), slot);
}

void ClearPageLocalWords(const LogicContext& ctx) {
  static constexpr Var kLabels[] = {Var::index1w, Var::index2w, Var::index3w, Var::flag1w,  Var::flag2w,
                                    Var::flag3w,  Var::flag4w,  Var::swzlr1w, Var::swzlr2w, Var::swzlr3w,
                                    Var::swzlr4w, Var::swzlr5w, Var::swzlr6w};
  for (Var v : kLabels) SetWord(ctx, v, 0);
}

}  // namespace di1
