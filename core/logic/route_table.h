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

// The bytes of a waypoint record that hold its position (latitude and
// longitude with their hemispheres, 0-based 13..28): a distance depends on
// nothing else of the record.
constexpr int kPositionOffset = 13;
constexpr int kPositionBytes = 16;
using PositionBytes = std::array<char, kPositionBytes>;

// Distances the redraw cycle asked for before, by the pair of waypoint
// numbers, with the two positions they were computed from: an answer is kept
// only while both records still hold the same position bytes. The distance
// is kept before the unit's limit is applied.
struct LegDistanceMemo {
  static constexpr int kEntries = 64;
  struct Entry {
    bool valid = false;
    int32_t from = 0, to = 0;
    int32_t dist = 0, bearing = 0;
    PositionBytes fromPosition{}, toPosition{};
  };
  std::array<Entry, kEntries> entries{};
};

// Sums of a run of route legs (the task distance, what remains of the task
// before the leg to the target), with the route entries and positions they
// were summed over and the distance unit's limit: while those are the same,
// the sum and the last leg's distance and bearing are too.
struct RouteSumMemo {
  static constexpr int kMaxEntries = 21;
  struct Entry {
    bool valid = false;
    int32_t first = 0, last = 0;  // legs first..last (entry k to k + 1)
    int32_t limit = 0;
    int32_t entriesRead = 0;  // entries first.. the sum looked at
    std::array<int32_t, kMaxEntries> waypoints{};
    std::array<PositionBytes, kMaxEntries> positions{};
    int32_t sum = 0;
    bool measured = false;  // a leg was measured: the last one's results follow
    int32_t lastDist = 0, lastBearing = 0;
  };
  Entry task, remaining;
};

struct RouteTable {
  // Flat index: set + (route + entry * 9) * 5.
  std::array<int32_t, kRouteSets * kRoutesPerSet * kRouteEntries> entries{};
  int32_t legDist = 0;     // 0.1 km, from the last LegDistance
  int32_t legBearing = 0;  // degrees 0..359
  LegDistanceMemo legMemo;
  RouteSumMemo sumMemo;
  uint64_t entryChanges = 0;  // SetRouteEntry calls that changed an entry
};

constexpr int RouteIndex(int set, int route, int entry) {
  return set + (route + entry * kRoutesPerSet) * kRouteSets;
}

}  // namespace di1
