/*
 * Reads fields out of fixed-width waypoint records by 1-based column. RecordChar returns one
 * character, or a blank outside the record, and RecordNumber and RecordText are built on it.
 * ReadWaypointFields, WaypointElevation and WaypointRemark apply the column layout to the record
 * that WaypointText fetches from the database.
 */
#include "core/logic/waypoint_fields.h"

#include "core/logic/logic_context.h"

namespace di1 {
namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

std::string_view WaypointText(const LogicView& ctx, int32_t wp) { return WaypointRecord(ctx.waypoints, wp); }

char RecordChar(std::string_view record, int pos) {
  if (pos < 1 || pos > static_cast<int>(record.size())) return ' ';
  return record[pos - 1];
}

// Example: "0723" reads 723, " -5" reads -5, and "12N" reads 12, stopping at N. Blanks are skipped
// even between digits, so "1 2" reads 12. A minus sign after a digit ends the reading.
int32_t RecordNumber(std::string_view record, int pos, int len) {
  int32_t value = 0;
  bool negative = false;
  bool started = false;
  for (int p = pos; p < pos + len; ++p) {
    char c = RecordChar(record, p);
    if (c == ' ') continue;
    if (c == '-' && !started) {
      negative = true;
      started = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    started = true;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::string_view RecordText(std::string_view record, int pos, int len) {
  if (pos < 1 || pos > static_cast<int>(record.size()) || len <= 0) return {};
  return record.substr(pos - 1, len);
}

WaypointFields ReadWaypointFields(const LogicView& ctx, int32_t wp) {
  std::string_view r = WaypointText(ctx, wp);
  WaypointFields f;
  f.latDegrees = RecordNumber(r, 14, 2);
  f.latMinutes = RecordNumber(r, 16, 2);
  f.latSeconds = RecordNumber(r, 18, 2);
  f.latHemisphere = RecordChar(r, 20);
  // The case folding lets 'n' count as north; any other character means south.
  f.north = Upper(f.latHemisphere) == 'N';
  f.lonDegrees = RecordNumber(r, 22, 3);
  f.lonMinutes = RecordNumber(r, 25, 2);
  f.lonSeconds = RecordNumber(r, 27, 2);
  f.lonHemisphere = RecordChar(r, 29);
  f.east = Upper(f.lonHemisphere) == 'E';
  f.elevation = RecordNumber(r, 31, 4);
  return f;
}

int32_t WaypointElevation(const LogicView& ctx, int32_t wp) {
  return RecordNumber(WaypointText(ctx, wp), 31, 4);
}

std::string_view WaypointRemark(const LogicView& ctx, int32_t wp) {
  return RecordText(WaypointText(ctx, wp), 36, 9);
}

}  // namespace di1
