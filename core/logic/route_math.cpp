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

bool ActiveRouteValid(const LogicView& ctx) {
  return ctx.logic.routeSet >= 0 && ctx.logic.routeSet < kRouteSets && ctx.logic.routeNo >= 0 &&
         ctx.logic.routeNo < kRoutesPerSet;
}

// Longest leg the distance unit can show: 999.9 km, statute or nautical
// miles, in 0.1 km. Units other than 1 and 2 are kilometres.
int32_t DistanceLimit(const LogicContext& ctx) {
  switch (GetByte(ctx, Var::kmmiset)) {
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
void Measure(const LogicView& ctx, int32_t from, int32_t to, int32_t& dist, int32_t& bearing) {
  WaypointPosition p1 = DecodePosition(ctx, from);
  WaypointPosition p2 = DecodePosition(ctx, to);
  float dlat = static_cast<float>(p2.lat - p1.lat);
  double meanLat = (static_cast<double>(p1.lat) + p2.lat) / 2.0 / 3600.0;
  float dx = static_cast<float>((static_cast<double>(p2.lon) - p1.lon) * std::cos(DegreesToRadians(meanLat)));
  double chord = std::sqrt(static_cast<double>(dlat) * dlat + static_cast<double>(dx) * dx);
  float km = static_cast<float>(chord / 3600.0 * 40030.0 / 360.0);
  dist = FloorHalf(10.0 * static_cast<double>(km));
  bearing = BearingOf(dlat, dx);
}

// The position bytes of record wp (clamped into 0..1200 as WaypointRecord does).
const char* PositionOf(const LogicView& ctx, int32_t wp) {
  const int32_t n = wp < 0 ? 0 : (wp >= kWaypointCount ? kWaypointCount - 1 : wp);
  return ctx.waypoints.records[static_cast<size_t>(n)].data() + kPositionOffset;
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
void MeasureRemembered(const LogicContext& ctx, int32_t from, int32_t to, int32_t& dist, int32_t& bearing) {
  if (!ctx.reuseUnchangedRuns) {
    Measure(ctx, from, to, dist, bearing);
    return;
  }
  const uint32_t slot =
      (static_cast<uint32_t>(from) * 31u + static_cast<uint32_t>(to)) % LegDistanceMemo::kEntries;
  LegDistanceMemo::Entry& e = ctx.routes.legMemo.entries[slot];
  const char* fromPosition = PositionOf(ctx, from);
  const char* toPosition = PositionOf(ctx, to);
  if (!(e.valid && e.from == from && e.to == to && SamePosition(e.fromPosition, fromPosition) &&
        SamePosition(e.toPosition, toPosition))) {
    Measure(ctx, from, to, e.dist, e.bearing);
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
int32_t SumLegs(const LogicContext& ctx, int32_t first, int32_t last, bool stopAtEmpty, int32_t& entriesRead,
                bool& measured) {
  int32_t sum = 0;
  entriesRead = 0;
  measured = false;
  for (int32_t k = first; k <= last; ++k) {
    const int32_t from = RouteEntry(ctx, k);
    const int32_t to = RouteEntry(ctx, k + 1);
    entriesRead = k + 2 - first;
    if (stopAtEmpty && (from == 0 || to == 0)) break;
    LegDistance(ctx, from, to);
    measured = true;
    sum += ctx.routes.legDist;
  }
  return sum;
}

// SumLegs, answered from `memo` while the route entries it looked at, their
// positions and the distance unit are the same.
int32_t SumLegsRemembered(const LogicContext& ctx, RouteSumMemo::Entry& memo, int32_t first, int32_t last,
                          bool stopAtEmpty) {
  int32_t entriesRead = 0;
  bool measured = false;
  if (!ctx.reuseUnchangedRuns) return SumLegs(ctx, first, last, stopAtEmpty, entriesRead, measured);
  const int32_t limit = DistanceLimit(ctx);
  bool same = memo.valid && memo.first == first && memo.last == last && memo.limit == limit;
  if (same && memo.entriesRead > 0) {
    // RouteEntry of entries first.. without its checks: the memo holds only
    // entries 0..21, and none of an invalid route (they read 0).
    const bool valid = ActiveRouteValid(ctx) && first >= 0 && first + memo.entriesRead <= kRouteEntries;
    const int32_t* entry =
        valid ? &ctx.routes
                     .entries[static_cast<size_t>(RouteIndex(ctx.logic.routeSet, ctx.logic.routeNo, first))]
              : nullptr;
    constexpr int kEntryStride = RouteIndex(0, 0, 1);
    for (int32_t k = 0; same && k < memo.entriesRead; ++k) {
      const int32_t wp = entry ? entry[k * kEntryStride] : RouteEntry(ctx, first + k);
      same = wp == memo.waypoints[k] && SamePosition(memo.positions[k], PositionOf(ctx, wp));
    }
  }
  if (same) {
    if (memo.measured) {
      ctx.routes.legDist = memo.lastDist;
      ctx.routes.legBearing = memo.lastBearing;
    }
    return memo.sum;
  }
  memo.sum = SumLegs(ctx, first, last, stopAtEmpty, entriesRead, measured);
  memo.valid = entriesRead <= RouteSumMemo::kMaxEntries;
  memo.first = first;
  memo.last = last;
  memo.limit = limit;
  memo.entriesRead = entriesRead;
  memo.measured = measured;
  memo.lastDist = ctx.routes.legDist;
  memo.lastBearing = ctx.routes.legBearing;
  for (int32_t k = 0; memo.valid && k < entriesRead; ++k) {
    memo.waypoints[k] = RouteEntry(ctx, first + k);
    KeepPosition(memo.positions[k], PositionOf(ctx, memo.waypoints[k]));
  }
  return memo.sum;
}

}  // namespace

WaypointPosition DecodePosition(const LogicView& ctx, int32_t wp) {
  WaypointFields f = ReadWaypointFields(ctx, wp);
  WaypointPosition p;
  p.lat = f.latDegrees * 3600 + f.latMinutes * 60 + f.latSeconds;
  if (!f.north) p.lat = -p.lat;
  p.lon = f.lonDegrees * 3600 + f.lonMinutes * 60 + f.lonSeconds;
  if (!f.east) p.lon = -p.lon;
  return p;
}

int32_t RouteEntry(const LogicView& ctx, int entry) {
  if (entry < 0 || entry >= kRouteEntries || !ActiveRouteValid(ctx)) return 0;
  return ctx.routes.entries[RouteIndex(ctx.logic.routeSet, ctx.logic.routeNo, entry)];
}

void SetRouteEntry(const LogicContext& ctx, int entry, int32_t wp) {
  if (entry < 0 || entry >= kRouteEntries || !ActiveRouteValid(ctx)) return;
  int32_t& e = ctx.routes.entries[RouteIndex(ctx.logic.routeSet, ctx.logic.routeNo, entry)];
  if (e != wp) ++ctx.routes.entryChanges;
  e = wp;
}

void LegDistance(const LogicContext& ctx, int32_t from, int32_t to) {
  if (from == 0 || to == 0 || from == to) {
    ctx.routes.legDist = 0;
    ctx.routes.legBearing = 0;
    return;
  }
  int32_t dist = 0, bearing = 0;
  MeasureRemembered(ctx, from, to, dist, bearing);
  const int32_t limit = DistanceLimit(ctx);
  if (dist > limit) dist = limit;
  ctx.routes.legDist = dist;
  ctx.routes.legBearing = bearing;
}

int32_t TaskDistance(const LogicContext& ctx) {
  return SumLegsRemembered(ctx, ctx.routes.sumMemo.task, 1, 19, true);
}

int32_t RemainingDistance(const LogicContext& ctx) {
  const int32_t n = ctx.logic.legCount;
  const int32_t leg = ctx.logic.legNo;
  // A negative leg number is treated like leg 0: nothing of the task lies ahead.
  if (n < 4 || leg > n - 2 || leg < 1) return 0;
  if (leg == 1) return TaskDistance(ctx);
  const int32_t sum = SumLegsRemembered(ctx, ctx.routes.sumMemo.remaining, leg, n - 3, false);
  LegDistance(ctx, kOwnPositionWp, RouteEntry(ctx, leg));
  return sum + ctx.routes.legDist;
}

int32_t CountRouteEntries(const LogicView& ctx) {
  for (int i = 0; i < kCountedEntries; ++i)
    if (RouteEntry(ctx, i) == 0) return i;
  return kCountedEntries;
}

void UpdateLegCount(const LogicContext& ctx) {
  SetRouteEntry(ctx, ctx.logic.legNo, ctx.logic.shownWp);
  ctx.logic.legCount = CountRouteEntries(ctx);
  if (ctx.logic.legNo > ctx.logic.legCount) {
    ctx.logic.legNo = ctx.logic.legCount;
    SetWord(ctx, Var::legnrw, ctx.logic.legNo);
  }
}

}  // namespace di1
