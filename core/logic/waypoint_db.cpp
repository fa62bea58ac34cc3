#include "core/logic/waypoint_db.h"

// Placeholder until the waypoint database lands.
namespace di1 {
void SeedWaypoints(WaypointDb& db) {
  for (int n = 0; n < kWaypointCount; ++n) SetWaypointRecord(db, n, "");
}
std::string_view WaypointRecord(const WaypointDb& db, int n) {
  if (n < 0) n = 0;
  if (n >= kWaypointCount) n = kWaypointCount - 1;
  return {db.records[n].data(), db.records[n].size()};
}
void SetWaypointRecord(WaypointDb& db, int n, std::string_view text) {
  if (n < 0 || n >= kWaypointCount) return;
  for (int i = 0; i < kWaypointRecordLength; ++i)
    db.records[n][i] = i < static_cast<int>(text.size()) ? text[i] : ' ';
}
}  // namespace di1
