#include "core/logic/waypoint_db.h"

#include <algorithm>
#include <span>

#include "core/logic/waypoint_db_lists.h"

namespace di1 {
namespace {

constexpr std::string_view kNoneRecord = "------------ 000000N 0000000E 0000          ";
constexpr std::string_view kEmptyRecord = "             000000N 0000000E 0000          ";
constexpr std::string_view kRecord991 = "*P003 011257 474935N 0114223E 0723 *        ";
constexpr std::string_view kOwnPositionRecord = "*POSITION    472000N 0110000E 0000 *12:31:52";

constexpr int kFirstListStart = 1;
constexpr int kFirstListEnd = 100;
constexpr int kSecondListStart = 1001;
constexpr int kSecondListEnd = 1090;

// Writes a list into records first..last; entries beyond `last` are dropped
// so that a longer list can never spill into the special records.
void WriteList(WaypointDb& db, std::span<const std::string_view> list, int first, int last) {
  const int count = std::min(static_cast<int>(list.size()), last - first + 1);
  for (int i = 0; i < count; ++i) SetWaypointRecord(db, first + i, list[i]);
}

}  // namespace

void SeedWaypoints(WaypointDb& db) {
  for (int n = 1; n < kWaypointCount; ++n) SetWaypointRecord(db, n, kEmptyRecord);
  SetWaypointRecord(db, 0, kNoneRecord);
  WriteList(db, FirstWaypointList(), kFirstListStart, kFirstListEnd);
  SetWaypointRecord(db, 991, kRecord991);
  SetWaypointRecord(db, kOwnPositionWp, kOwnPositionRecord);
  SetWaypointRecord(db, 1000, kNoneRecord);
  WriteList(db, SecondWaypointList(), kSecondListStart, kSecondListEnd);
  // Records are stored at their fixed width, so every one is already exactly
  // 44 characters long; no final padding pass is needed.
}

std::string_view WaypointRecord(const WaypointDb& db, int n) {
  n = std::clamp(n, 0, kWaypointCount - 1);
  return {db.records[n].data(), db.records[n].size()};
}

void SetWaypointRecord(WaypointDb& db, int n, std::string_view text) {
  if (n < 0 || n >= kWaypointCount) return;
  auto& record = db.records[n];
  const size_t kept = std::min(text.size(), record.size());
  std::copy_n(text.begin(), kept, record.begin());
  std::fill(record.begin() + kept, record.end(), ' ');
}

}  // namespace di1
