#pragma once
// A simulator set up for logic-pass tests: a symbol table holding every
// catalogued firmware variable, a small waypoint database laid out along one
// meridian, and the demonstration route.
//
// Waypoints (all at 011 deg 00' E unless noted, lat in deg/min N):
//   999 "*POSITION"  47 00, elevation 0      (the own position)
//     7 "ALPBACH"    47 00, 011 10 E, 1000  (due east of the own position)
//    46 "INNSBRUCK"  47 10,  581
//    50 "FERNPASS"   47 20, 1209
//   100 "SEEFELD"    47 30, 1180
// 10' of latitude is 185 (18.5 km), 20' is 371, 30' is 556.
// Route set 0, route 1: 46, 46, 50, 100, 46, 46; legNo 2, legCount 6.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_simulator.h"

namespace di1::test {

// A record in the waypoint database's 44-character layout.
std::string WaypointRecordText(std::string_view name, int latDeg, int latMin, int latSec, char ns, int lonDeg,
                               int lonMin, int lonSec, char ew, int elevation = 0,
                               std::string_view remark = "");

// A record at 011 deg 00' 00" E and the given northern latitude.
std::string MeridianRecord(std::string_view name, int latDeg, int latMin, int latSec = 0, int elevation = 0);

std::unique_ptr<Simulator> MakeLogicSimulator(Recorded& rec);

// Entries 0..count-1 of the active route.
std::vector<int32_t> RouteEntries(const Simulator& sim, int count = 22);
// Sets the active route's entries 0..21 (missing ones become 0).
void SetRoute(Simulator& sim, const std::vector<int32_t>& entries);

// The text slots from index `first`, `count` characters, as text.
std::string SlotText(const Simulator& sim, int first, int count);

}  // namespace di1::test
