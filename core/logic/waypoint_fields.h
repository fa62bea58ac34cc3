#pragma once
// Fields of a waypoint record. A record is a fixed text of 44 characters;
// positions below are 1-based as in the record layout:
//   1..12 name, 14..15/16..17/18..19 latitude degrees/minutes/seconds,
//   20 "N" (else south), 22..24/25..26/27..28 longitude degrees/minutes/
//   seconds, 29 "E" (else west), 31..34 elevation in metres, 36..44 remark.

#include <cstdint>
#include <string_view>

namespace di1 {

struct LogicContext;
struct LogicView;

// Record wp (numbers outside 0..1200 are clamped).
std::string_view WaypointText(const LogicView& ctx, int32_t wp);

// Character at 1-based position pos (a blank outside the record).
char RecordChar(std::string_view record, int pos);

// Decimal number in positions pos..pos+len-1: blanks are skipped, a leading
// minus is taken, reading stops at the first other character; blank reads 0.
int32_t RecordNumber(std::string_view record, int pos, int len);

// Text of positions pos..pos+len-1 (cut at the record's end).
std::string_view RecordText(std::string_view record, int pos, int len);

struct WaypointFields {
  int32_t latDegrees = 0, latMinutes = 0, latSeconds = 0;
  int32_t lonDegrees = 0, lonMinutes = 0, lonSeconds = 0;
  char latHemisphere = ' ';  // position 20 as stored
  char lonHemisphere = ' ';  // position 29 as stored
  bool north = false;        // position 20 is "N" (either case)
  bool east = false;         // position 29 is "E" (either case)
  int32_t elevation = 0;     // metres
};
WaypointFields ReadWaypointFields(const LogicView& ctx, int32_t wp);

int32_t WaypointElevation(const LogicView& ctx, int32_t wp);
std::string_view WaypointRemark(const LogicView& ctx, int32_t wp);  // 9 characters

}  // namespace di1
