#include "core/logic/route_math.h"

#include "core/simulator.h"

// Placeholder until the route arithmetic lands.
namespace di1 {
WaypointPosition DecodePosition(const Simulator&, int32_t) { return {}; }
int32_t RouteEntry(const Simulator& sim, int entry) {
  if (entry < 0 || entry >= kRouteEntries) return 0;
  return sim.routes.entries[RouteIndex(sim.logic.routeSet, sim.logic.routeNo, entry)];
}
void SetRouteEntry(Simulator& sim, int entry, int32_t wp) {
  if (entry < 0 || entry >= kRouteEntries) return;
  sim.routes.entries[RouteIndex(sim.logic.routeSet, sim.logic.routeNo, entry)] = wp;
}
void LegDistance(Simulator& sim, int32_t, int32_t) { sim.routes.legDist = 0; sim.routes.legBearing = 0; }
int32_t TaskDistance(Simulator&) { return 0; }
int32_t RemainingDistance(Simulator&) { return 0; }
void UpdateLegCount(Simulator&) {}
}  // namespace di1
