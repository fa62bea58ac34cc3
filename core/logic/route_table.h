#pragma once
// The route table: 5 route sets x 9 routes x 22 entries of waypoint numbers
// (0 = empty), and the results of the last distance computation.

#include <array>
#include <cstdint>

namespace di1 {

constexpr int kRouteSets = 5;
constexpr int kRoutesPerSet = 9;
constexpr int kRouteEntries = 22;

struct RouteTable {
  // Flat index: set + (route + entry * 9) * 5.
  std::array<int32_t, kRouteSets * kRoutesPerSet * kRouteEntries> entries{};
  int32_t legDist = 0;     // 0.1 km, from the last LegDistance
  int32_t legBearing = 0;  // degrees 0..359
};

inline int RouteIndex(int set, int route, int entry) {
  return set + (route + entry * kRoutesPerSet) * kRouteSets;
}

}  // namespace di1
