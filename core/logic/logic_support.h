#pragma once
// Helpers shared by the logic pass, the route arithmetic and the page
// sections: the logic's value of pi, rounding that cannot overflow, limits,
// and writing display words.

#include <cstdint>
#include <string>

#include "core/device/firmware_vars.h"
#include "core/util/numbers.h"

namespace di1 {

struct LogicContext;

// pi as the instrument's logic uses it: 3.14159 in single precision.
constexpr float kLogicPi = 3.14159f;

// Radians of an angle in degrees, with the logic's pi.
inline double DegreesToRadians(double degrees) { return degrees * static_cast<double>(kLogicPi) / 180.0; }

// Cosine of an angle in degrees, held in single precision.
float CosineOfDegrees(double degrees);

// Limits v to lo..hi, the upper limit checked first (so hi wins when lo > hi).
inline int32_t Limit(int32_t v, int32_t lo, int32_t hi) {
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  return v;
}

// Writes a word variable, limited to the word's range -32768..32767 so that
// an oversized value never wraps into a different number.
void PutWord(const LogicContext& ctx, Var v, int32_t value);

// The route set letter: "A" for set 0, "B" for set 1, ...
std::string RouteSetLetter(int32_t set);

// Reads a step counter and, when it is not 0, sets it back to 0.
int32_t TakeStepCounter(const LogicContext& ctx, Var counter);

}  // namespace di1
