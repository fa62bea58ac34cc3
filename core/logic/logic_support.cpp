/*
 * Small helpers for the logic: a cosine held in float, word writes clipped to 16 bits, the route
 * set letter, and reading a step counter while resetting it.
 */
#include "core/logic/logic_support.h"

#include <cmath>

#include "core/logic/logic_context.h"

namespace di1 {
float CosineOfDegrees(double degrees) { return static_cast<float>(std::cos(DegreesToRadians(degrees))); }

void PutWord(const LogicContext& ctx, Var v, int32_t value) { SetWord(ctx, v, Limit(value, -32768, 32767)); }

std::string RouteSetLetter(int32_t set) {
  // The sum is cast through uint8_t, so set 2 gives "C".
  return std::string(1, static_cast<char>(static_cast<uint8_t>('A' + set)));
}

int32_t TakeStepCounter(const LogicContext& ctx, Var counter) {
  int32_t n = GetWord(ctx, counter);
  // The counter is written back only when it is non-zero, and its value before the reset is
  // returned.
  if (n != 0) SetWord(ctx, counter, 0);
  return n;
}

}  // namespace di1
