#pragma once
// The demonstration waypoints written into the database at start-up.
// Each entry is one record text (see waypoint_db.h for the layout), sorted
// by name.

#include <span>
#include <string_view>

namespace di1 {

// Airfields and landmarks of southern Germany and the Austrian Alps,
// seeded into records 1..100.
std::span<const std::string_view> FirstWaypointList();

// Airfields of south-eastern Germany, Austria, the Czech Republic, Slovakia
// and Hungary, seeded into records 1001..1090.
std::span<const std::string_view> SecondWaypointList();

}  // namespace di1
