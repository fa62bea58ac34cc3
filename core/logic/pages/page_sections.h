#pragma once
// The page sections of the logic pass, one per page or group of pages, and
// the values the pass's prologue hands them. Internal to the logic.

#include <cstdint>

namespace di1 {

struct LogicContext;

// Values computed at the start of every pass.
struct PassValues {
  int32_t rem = 0;             // remaining task distance, 0.1 km
  int32_t fieldElevation = 0;  // elevmw, or 581 when gndset is not 0
};

void MainPageSection(const LogicContext& ctx, const PassValues& pass);  // page 0
// Writes the five labels of each of the six info lines (part of page 0).
// `glide2` is the margin of the glide path without MacCready, `rel` the
// direction of the target relative to the track.
void InfoLines(const LogicContext& ctx, const PassValues& pass, int32_t glide2, int32_t rel);

void FixedValuesPage(const LogicContext& ctx, int32_t page);             // pages 1, 2, 5..8, 10, 20
void SettingsPage(const LogicContext& ctx);                              // page 3
void QnhElevationPage(const LogicContext& ctx, const PassValues& pass);  // page 4
void WindPage(const LogicContext& ctx);                                  // page 9
void TestPage(const LogicContext& ctx);                                  // page 11
void RouteSetupPage(const LogicContext& ctx);                            // page 12
void WaypointPage(const LogicContext& ctx);                              // page 13
void GotoPage(const LogicContext& ctx);                                  // page 14, goto mode
void RouteLegPage(const LogicContext& ctx);                              // page 14, route mode
void TaskSummaryPage(const LogicContext& ctx, const PassValues& pass);   // page 15
void NearestListPage(const LogicContext& ctx, int32_t page);             // pages 16 and 18
void ListDetailPage(const LogicContext& ctx, int32_t page);              // pages 17 and 19
void AirspacePage(const LogicContext& ctx);                              // page 21
void AltitudeAlarmPage(const LogicContext& ctx);                         // page 22
void SectorPage(const LogicContext& ctx);                                // page 23

// The waypoint number reached from W by a knob search on the character at
// position p (1 or 2) of the names: upwards (n >= 1) or downwards (n <= -1)
// to the nearest record whose character differs, limited to 1..upper.
int32_t LetterSearch(const LogicContext& ctx, int32_t w, int32_t n, int p, int32_t upper);
// Writes the coordinate, elevation and remark fields of record w.
void ShowPosition(const LogicContext& ctx, int32_t w);

}  // namespace di1
