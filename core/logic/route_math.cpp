#include "core/logic/route_math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/logic/logic_context.h"
#include "core/logic/logic_support.h"
#include "core/logic/waypoint_fields.h"

namespace di1 {
namespace {

// Entries 0..20 take part in a route; entry 21 is never counted.
constexpr int kCountedEntries = 21;

bool ActiveRouteValid(const LogicView& sim) {
  return sim.logic.routeSet >= 0 && sim.logic.routeSet < kRouteSets && sim.logic.routeNo >= 0 &&
         sim.logic.routeNo < kRoutesPerSet;
}

// Longest leg the distance unit can show: 999.9 km, statute or nautical
// miles, in 0.1 km. Units other than 1 and 2 are kilometres.
int32_t DistanceLimit(const LogicContext& sim) {
  switch (GetByte(sim, Var::kmmiset)) {
    case 1:
      return 16091;
    case 2:
      return 18518;
    default:
      return 9999;
  }
}

int32_t BearingOf(float dlat, float dx) {
  int32_t a;
  if (dlat == 0.0f) {
    a = 90;
  } else {
    double ratio = std::fabs(static_cast<double>(dx) / static_cast<double>(dlat));
    a = FloorHalf(std::atan(ratio) * 180.0 / static_cast<double>(kLogicPi));
  }
  if (dlat >= 0 && dx < 0)
    a = -a;
  else if (dlat < 0 && dx >= 0)
    a = 180 - a;
  else if (dlat < 0 && dx < 0)
    a = a - 180;
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  return a;
}

// The unclamped distance (0.1 km) and the bearing of two different,
// non-empty waypoints.
void Measure(const LogicView& sim, int32_t from, int32_t to, int32_t& dist, int32_t& bearing) {
  WaypointPosition p1 = DecodePosition(sim, from);
  WaypointPosition p2 = DecodePosition(sim, to);
  float dlat = static_cast<float>(p2.lat - p1.lat);
  double meanLat = (static_cast<double>(p1.lat) + p2.lat) / 2.0 / 3600.0;
  float dx = static_cast<float>((static_cast<double>(p2.lon) - p1.lon) * std::cos(DegreesToRadians(meanLat)));
  double chord = std::sqrt(static_cast<double>(dlat) * dlat + static_cast<double>(dx) * dx);
  float km = static_cast<float>(chord / 3600.0 * 40030.0 / 360.0);
  dist = FloorHalf(10.0 * static_cast<double>(km));
  bearing = BearingOf(dlat, dx);
}

// The position bytes of record wp (clamped into 0..1200 as WaypointRecord does).
const char* PositionOf(const LogicView& sim, int32_t wp) {
  const int32_t n = wp < 0 ? 0 : (wp >= kWaypointCount ? kWaypointCount - 1 : wp);
  return sim.waypoints.records[static_cast<size_t>(n)].data() + kPositionOffset;
}

bool SamePosition(const PositionBytes& kept, const char* position) {
  static_assert(kPositionBytes == 16);
  uint64_t a[2], b[2];
  std::memcpy(a, kept.data(), sizeof a);
  std::memcpy(b, position, sizeof b);
  return ((a[0] ^ b[0]) | (a[1] ^ b[1])) == 0;
}

void KeepPosition(PositionBytes& kept, const char* position) {
  std::memcpy(kept.data(), position, kPositionBytes);
}

// Measure, answered from the memo while the pair's positions are unchanged.
void MeasureRemembered(const LogicContext& sim, int32_t from, int32_t to, int32_t& dist, int32_t& bearing) {
  if (!sim.reuseUnchangedRuns) {
    Measure(sim, from, to, dist, bearing);
    return;
  }
  const uint32_t slot =
      (static_cast<uint32_t>(from) * 31u + static_cast<uint32_t>(to)) % LegDistanceMemo::kEntries;
  LegDistanceMemo::Entry& e = sim.routes.legMemo.entries[slot];
  const char* fromPosition = PositionOf(sim, from);
  const char* toPosition = PositionOf(sim, to);
  if (!(e.valid && e.from == from && e.to == to && SamePosition(e.fromPosition, fromPosition) &&
        SamePosition(e.toPosition, toPosition))) {
    Measure(sim, from, to, e.dist, e.bearing);
    e.valid = true;
    e.from = from;
    e.to = to;
    KeepPosition(e.fromPosition, fromPosition);
    KeepPosition(e.toPosition, toPosition);
  }
  dist = e.dist;
  bearing = e.bearing;
}

// The legs first..last of the active route (entry k to k + 1) summed; with
// `stopAtEmpty` the sum ends before the first leg with an empty end.
// `entriesRead` tells how many entries from `first` on the sum looked at,
// `measured` whether it measured a leg (and so left that leg's results).
int32_t SumLegs(const LogicContext& sim, int32_t first, int32_t last, bool stopAtEmpty, int32_t& entriesRead,
                bool& measured) {
  int32_t sum = 0;
  entriesRead = 0;
  measured = false;
  for (int32_t k = first; k <= last; ++k) {
    const int32_t from = RouteEntry(sim, k);
    const int32_t to = RouteEntry(sim, k + 1);
    entriesRead = k + 2 - first;
    if (stopAtEmpty && (from == 0 || to == 0)) break;
    LegDistance(sim, from, to);
    measured = true;
    sum += sim.routes.legDist;
  }
  return sum;
}

// SumLegs, answered from `memo` while the route entries it looked at, their
// positions and the distance unit are the same.
int32_t SumLegsRemembered(const LogicContext& sim, RouteSumMemo::Entry& memo, int32_t first, int32_t last,
                          bool stopAtEmpty) {
  int32_t entriesRead = 0;
  bool measured = false;
  if (!sim.reuseUnchangedRuns) return SumLegs(sim, first, last, stopAtEmpty, entriesRead, measured);
  const int32_t limit = DistanceLimit(sim);
  bool same = memo.valid && memo.first == first && memo.last == last && memo.limit == limit;
  if (same && memo.entriesRead > 0) {
    // RouteEntry of entries first.. without its checks: the memo holds only
    // entries 0..21, and none of an invalid route (they read 0).
    const bool valid = ActiveRouteValid(sim) && first >= 0 && first + memo.entriesRead <= kRouteEntries;
    const int32_t* entry =
        valid ? &sim.routes
                     .entries[static_cast<size_t>(RouteIndex(sim.logic.routeSet, sim.logic.routeNo, first))]
              : nullptr;
    constexpr int kEntryStride = RouteIndex(0, 0, 1);
    for (int32_t k = 0; same && k < memo.entriesRead; ++k) {
      const int32_t wp = entry ? entry[k * kEntryStride] : RouteEntry(sim, first + k);
      same = wp == memo.waypoints[k] && SamePosition(memo.positions[k], PositionOf(sim, wp));
    }
  }
  if (same) {
    if (memo.measured) {
      sim.routes.legDist = memo.lastDist;
      sim.routes.legBearing = memo.lastBearing;
    }
    return memo.sum;
  }
  memo.sum = SumLegs(sim, first, last, stopAtEmpty, entriesRead, measured);
  memo.valid = entriesRead <= RouteSumMemo::kMaxEntries;
  memo.first = first;
  memo.last = last;
  memo.limit = limit;
  memo.entriesRead = entriesRead;
  memo.measured = measured;
  memo.lastDist = sim.routes.legDist;
  memo.lastBearing = sim.routes.legBearing;
  for (int32_t k = 0; memo.valid && k < entriesRead; ++k) {
    memo.waypoints[k] = RouteEntry(sim, first + k);
    KeepPosition(memo.positions[k], PositionOf(sim, memo.waypoints[k]));
  }
  return memo.sum;
}

}  // namespace

WaypointPosition DecodePosition(const LogicView& sim, int32_t wp) {
  WaypointFields f = ReadWaypointFields(sim, wp);
  WaypointPosition p;
  p.lat = f.latDegrees * 3600 + f.latMinutes * 60 + f.latSeconds;
  if (!f.north) p.lat = -p.lat;
  p.lon = f.lonDegrees * 3600 + f.lonMinutes * 60 + f.lonSeconds;
  if (!f.east) p.lon = -p.lon;
  return p;
}

int32_t RouteEntry(const LogicView& sim, int entry) {
  if (entry < 0 || entry >= kRouteEntries || !ActiveRouteValid(sim)) return 0;
  return sim.routes.entries[RouteIndex(sim.logic.routeSet, sim.logic.routeNo, entry)];
}

void SetRouteEntry(const LogicContext& sim, int entry, int32_t wp) {
  if (entry < 0 || entry >= kRouteEntries || !ActiveRouteValid(sim)) return;
  int32_t& e = sim.routes.entries[RouteIndex(sim.logic.routeSet, sim.logic.routeNo, entry)];
  if (e != wp) ++sim.routes.entryChanges;
  e = wp;
}

void LegDistance(const LogicContext& sim, int32_t from, int32_t to) {
  if (from == 0 || to == 0 || from == to) {
    sim.routes.legDist = 0;
    sim.routes.legBearing = 0;
    return;
  }
  int32_t dist = 0, bearing = 0;
  MeasureRemembered(sim, from, to, dist, bearing);
  const int32_t limit = DistanceLimit(sim);
  if (dist > limit) dist = limit;
  sim.routes.legDist = dist;
  sim.routes.legBearing = bearing;
}

int32_t TaskDistance(const LogicContext& sim) { return SumLegsRemembered(sim, sim.routes.sumMemo.task, 1, 19, true); }

int32_t RemainingDistance(const LogicContext& sim) {
  const int32_t n = sim.logic.legCount;
  const int32_t leg = sim.logic.legNo;
  // A negative leg number is treated like leg 0: nothing of the task lies ahead.
  if (n < 4 || leg > n - 2 || leg < 1) return 0;
  if (leg == 1) return TaskDistance(sim);
  const int32_t sum = SumLegsRemembered(sim, sim.routes.sumMemo.remaining, leg, n - 3, false);
  LegDistance(sim, kOwnPositionWp, RouteEntry(sim, leg));
  return sum + sim.routes.legDist;
}

int32_t CountRouteEntries(const LogicView& sim) {
  for (int i = 0; i < kCountedEntries; ++i)
    if (RouteEntry(sim, i) == 0) return i;
  return kCountedEntries;
}

void UpdateLegCount(const LogicContext& sim) {
  SetRouteEntry(sim, sim.logic.legNo, sim.logic.shownWp);
  sim.logic.legCount = CountRouteEntries(sim);
  if (sim.logic.legNo > sim.logic.legCount) {
    sim.logic.legNo = sim.logic.legCount;
    SetWord(sim, Var::legnrw, sim.logic.legNo);
  }
}

}  // namespace di1
