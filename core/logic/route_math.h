#pragma once
// Distances and bearings on a flat earth between waypoint records, and the
// task and remaining distances of the active route.

#include <cstdint>

namespace di1 {

struct Simulator;

// Position of a waypoint record in seconds of arc (north and east positive).
struct WaypointPosition {
  int32_t lat = 0;
  int32_t lon = 0;
};
WaypointPosition DecodePosition(const Simulator& sim, int32_t wp);

// Entry `entry` of the active route (0 outside 0..21).
int32_t RouteEntry(const Simulator& sim, int entry);
void SetRouteEntry(Simulator& sim, int entry, int32_t wp);

// Sets sim.routes.legDist (0.1 km) and sim.routes.legBearing (0..359).
void LegDistance(Simulator& sim, int32_t from, int32_t to);
int32_t TaskDistance(Simulator& sim);
int32_t RemainingDistance(Simulator& sim);
// Entry `legNo` of the active route = shownWp; recounts legCount and pulls
// legNo back to it (writing legnrw) when it lies beyond.
void UpdateLegCount(Simulator& sim);
// Index of the first empty entry among entries 0..20 (21 if none is empty).
int32_t CountRouteEntries(const Simulator& sim);

}  // namespace di1
