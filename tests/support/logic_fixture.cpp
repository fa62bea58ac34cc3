/*
 * Builds the logic-test simulator: fixed-width waypoint records, a symbol table of the catalogued
 * labels, a cleared waypoint database with five records, and route and position values written
 * both into LogicState and into the labelled RAM words. The route and text slot helpers read and
 * write through the simulator's accessors.
 */
#include "tests/support/logic_fixture.h"

#include <cstdio>

#include "core/logic/route_math.h"

namespace di1::test {

std::string WaypointRecordText(std::string_view name, int latDeg, int latMin, int latSec, char ns, int lonDeg,
                               int lonMin, int lonSec, char ew, int elevation, std::string_view remark) {
  char buf[64];
  // Widths add up to 44: name 12, lat DDMMSS plus hemisphere 7, lon DDDMMSS plus hemisphere 8,
  // elevation 4, remark 9, and four spaces; for example ALPBACH gives "ALPBACH      470000N
  // 0111000E 1000 122.500  ", names and remarks being padded or cut to width.
  std::snprintf(buf, sizeof buf, "%-12.12s %02d%02d%02d%c %03d%02d%02d%c %04d %-9.9s",
                std::string(name).c_str(), latDeg, latMin, latSec, ns, lonDeg, lonMin, lonSec, ew, elevation,
                std::string(remark).c_str());
  return buf;
}

std::string MeridianRecord(std::string_view name, int latDeg, int latMin, int latSec, int elevation) {
  return WaypointRecordText(name, latDeg, latMin, latSec, 'N', 11, 0, 0, 'E', elevation);
}

std::unique_ptr<Simulator> MakeLogicSimulator(Recorded& rec) {
  auto sim = MakeTestSimulator(rec);
  SetSymbolNames(*sim, CatalogueLabels());
  // Every record is cleared first, so only the five set below exist.
  for (int n = 0; n < kWaypointCount; ++n) SetWaypointRecord(sim->waypoints, n, "");
  SetWaypointRecord(sim->waypoints, 999, MeridianRecord("*POSITION", 47, 0));
  SetWaypointRecord(sim->waypoints, 7,
                    WaypointRecordText("ALPBACH", 47, 0, 0, 'N', 11, 10, 0, 'E', 1000, "122.500"));
  SetWaypointRecord(sim->waypoints, 46, MeridianRecord("INNSBRUCK", 47, 10, 0, 581));
  SetWaypointRecord(sim->waypoints, 50, MeridianRecord("FERNPASS", 47, 20, 0, 1209));
  SetWaypointRecord(sim->waypoints, 100, MeridianRecord("SEEFELD", 47, 30, 0, 1180));

  LogicState& s = sim->logic;
  // Slots a test's code never writes keep 'X', which shows in SlotText.
  s.textSlots.fill('X');
  s.routeSet = 0;
  s.routeNo = 1;
  s.legNo = 2;
  s.legCount = 6;
  s.lastShownWp = 46;
  s.gotoWp = 7;
  s.glideRatio = 40;
  s.fieldElevation = 600;
  s.windFlags = 1;
  SetRoute(*sim, {46, 46, 50, 100, 46, 46});
  // The same values go into the RAM words, so code reading either place sees one setup.
  SetWord(*sim, Var::routsatzw, 0);
  SetWord(*sim, Var::routnrw, 1);
  SetWord(*sim, Var::legnrw, 2);
  SetWord(*sim, Var::wpgotow, 7);
  SetWord(*sim, Var::glzw, 40);
  SetWord(*sim, Var::elevmw, 600);
  SetWord(*sim, Var::wpdspw, 46);
  SetWord(*sim, Var::seitmaxset, 3);
  return sim;
}

std::vector<int32_t> RouteEntries(const Simulator& sim, int count) {
  std::vector<int32_t> entries;
  for (int i = 0; i < count; ++i) entries.push_back(RouteEntry(sim, i));
  return entries;
}

void SetRoute(Simulator& sim, const std::vector<int32_t>& entries) {
  // Entries past the given list become 0, so a shorter route leaves nothing of an earlier one
  // behind.
  for (int i = 0; i < kRouteEntries; ++i)
    SetRouteEntry(sim, i, i < static_cast<int>(entries.size()) ? entries[i] : 0);
}

std::string SlotText(const Simulator& sim, int first, int count) {
  std::string text;
  // Stops at kTextSlotCodes: a count running past the end yields a shorter string, e.g. first two
  // slots from the end and count 5 give two characters.
  for (int i = first; i < first + count && i < kTextSlotCodes; ++i)
    text += static_cast<char>(sim.logic.textSlots[i]);
  return text;
}

}  // namespace di1::test
