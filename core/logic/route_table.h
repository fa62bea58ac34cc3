#pragma once
// The route table: 5 route sets x 9 routes x 22 entries of waypoint numbers
// (0 = empty), and the results of the last distance computation.

#include <array>
#include <cstdint>

#include "core/logic/waypoint_db.h"

namespace di1 {

constexpr int kRouteSets = 5;
constexpr int kRoutesPerSet = 9;
constexpr int kRouteEntries = 22;

// Distances the redraw cycle asked for before, by the pair of waypoint
// numbers, with the two records they were computed from: an answer is kept
// only while both records still say the same. The distance is kept before
// the unit's limit is applied.
struct LegDistanceMemo {
  static constexpr int kEntries = 64;
  struct Entry {
    bool valid = false;
    int32_t from = 0, to = 0;
    int32_t dist = 0, bearing = 0;
    std::array<char, kWaypointRecordLength> fromRecord{}, toRecord{};
  };
  std::array<Entry, kEntries> entries{};
};

struct RouteTable {
  // Flat index: set + (route + entry * 9) * 5.
  std::array<int32_t, kRouteSets * kRoutesPerSet * kRouteEntries> entries{};
  int32_t legDist = 0;     // 0.1 km, from the last LegDistance
  int32_t legBearing = 0;  // degrees 0..359
  LegDistanceMemo legMemo;
  uint64_t entryChanges = 0;  // SetRouteEntry calls that changed an entry
};

inline int RouteIndex(int set, int route, int entry) {
  return set + (route + entry * kRoutesPerSet) * kRouteSets;
}

}  // namespace di1
