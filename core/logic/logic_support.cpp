#include "core/logic/logic_support.h"

#include <cmath>

#include "core/simulator.h"

namespace di1 {
namespace {

// Keeps x inside what a 32-bit integer holds; NaN becomes 0.
double Saturate(double x) {
  if (std::isnan(x)) return 0.0;
  if (x > 2147483647.0) return 2147483647.0;
  if (x < -2147483648.0) return -2147483648.0;
  return x;
}

}  // namespace

float CosineOfDegrees(double degrees) {
  return static_cast<float>(std::cos(DegreesToRadians(degrees)));
}

int32_t RoundEvenSafe(double x) {
  return static_cast<int32_t>(std::nearbyint(Saturate(x)));
}

int32_t FloorHalfSafe(double x) {
  return static_cast<int32_t>(Saturate(std::floor(x + 0.5)));
}

void PutWord(Simulator& sim, std::string_view label, int32_t value) {
  SetWord(sim, label, Limit(value, -32768, 32767));
}

std::string RouteSetLetter(int32_t set) {
  return std::string(1, static_cast<char>(static_cast<uint8_t>('A' + set)));
}

int32_t TakeStepCounter(Simulator& sim, std::string_view label) {
  int32_t n = GetWord(sim, label);
  if (n != 0) SetWord(sim, label, 0);
  return n;
}

}  // namespace di1
