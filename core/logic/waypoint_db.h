#pragma once
// The built-in waypoint database: 1201 fixed records of 44 characters,
// numbered 0..1200. Record 0 means "none", record 999 is the own position.

#include <array>
#include <string_view>

namespace di1 {

constexpr int kWaypointCount = 1201;
constexpr int kWaypointRecordLength = 44;
constexpr int kOwnPositionWp = 999;
static_assert(kWaypointRecordLength == 44,
              "name 12, blank, latitude 7, blank, longitude 8, blank, elevation 4, blank, remark 9");
static_assert(kOwnPositionWp < kWaypointCount);

struct WaypointDb {
  std::array<std::array<char, kWaypointRecordLength>, kWaypointCount> records{};
};

// Writes the demonstration contents into every record.
void SeedWaypoints(WaypointDb& db);

// Record n (0..1200; other numbers are clamped into that range).
std::string_view WaypointRecord(const WaypointDb& db, int n);

// Assigns a text to record n, padded with blanks or cut to 44 characters.
// Numbers outside 0..1200 change nothing.
void SetWaypointRecord(WaypointDb& db, int n, std::string_view text);

}  // namespace di1
