#pragma once
// Distances and bearings on a flat earth between waypoint records, and the
// task and remaining distances of the active route.

#include <cstdint>

namespace di1 {

struct LogicContext;
struct LogicView;

// Position of a waypoint record in seconds of arc (north and east positive).
struct WaypointPosition {
  int32_t lat = 0;
  int32_t lon = 0;
};
WaypointPosition DecodePosition(const LogicView& ctx, int32_t wp);

// Entry `entry` of the active route (0 outside 0..21).
int32_t RouteEntry(const LogicView& ctx, int entry);
void SetRouteEntry(const LogicContext& ctx, int entry, int32_t wp);

// Sets ctx.routes.legDist (0.1 km) and ctx.routes.legBearing (0..359).
void LegDistance(const LogicContext& ctx, int32_t from, int32_t to);
int32_t TaskDistance(const LogicContext& ctx);
int32_t RemainingDistance(const LogicContext& ctx);
// Entry `legNo` of the active route = shownWp; recounts legCount and pulls
// legNo back to it (writing legnrw) when it lies beyond.
void UpdateLegCount(const LogicContext& ctx);
// Index of the first empty entry among entries 0..20 (21 if none is empty).
int32_t CountRouteEntries(const LogicView& ctx);

}  // namespace di1
