// The nearest-airfield and nearest-waypoint lists (16, 18) and their detail
// pages (17, 19), the airspace page (21) and the altitude alarm (22).

#include <string>

#include "core/device/page_table.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/route_math.h"

namespace di1 {
namespace {

// One row of a nearest list. The 15-character text goes to text slot 2*r. The distance is
// converted with ToDistUnit and the arrival with ToAltUnit. The direction is written without
// conversion.
struct ListRow {
  const char* text;  // 15 characters
  int32_t distance, direction, arrival;
};

// NearestListPage shows these rows only on kNearestAirfieldsPage; every other page number shows
// kWaypointRows.
constexpr ListRow kAirfieldRows[5] = {{"INNSBRUCK     1", 27, 107, 999},
                                      {"REUTTE        1", 28, 303, 840},
                                      {"ESCHENLOHE    1", 35, 23, 829},
                                      {"FUESSEN       1", 36, 320, 638},
                                      {"BENEDIKTBEUR  1", 52, 35, 341}};
constexpr ListRow kWaypointRows[5] = {{"FERNPASS      #", 13, 286, 999},
                                      {"SEEFELD       B", 14, 92, 999},
                                      {"IMST          K", 22, 241, 999},
                                      {"INNSBRUCK     1", 27, 107, 968},
                                      {"REUTTE        1", 28, 303, 681}};

// One detail record. The name is split over text slots 0 and 2. Elevation and arrival go through
// ToAltUnit, distance through ToDistUnit.
struct DetailEntry {
  const char* first;   // 6 characters at slot 0
  const char* second;  // 6 characters at slot 2
  int32_t elevation, distance, arrival;
};

// Positions 0..3, then the entry for any other position.
constexpr DetailEntry kAirfieldDetails[5] = {{"INNSBR", "UCK   ", 581, 27, 999},
                                             {"REUTTE", "      ", 855, 28, 840},
                                             {"ESCHEN", "LOHE  ", 628, 35, 829},
                                             {"FUESSE", "N     ", 783, 36, 638},
                                             {"BENEDI", "KTBEUR", 607, 52, 341}};
constexpr DetailEntry kWaypointDetails[5] = {{"FERNPA", "SS    ", 1209, 13, 999},
                                             {"SEEFEL", "D     ", 0, 14, 999},
                                             {"IMST  ", "      ", 0, 22, 999},
                                             {"INNSBR", "UCK   ", 581, 27, 999},
                                             {"REUTTE", "      ", 855, 28, 840}};

// Turns a field number into an LCD variable. NearestListPage uses 10+r, 20+r, 30+r and 40+r, so
// row 2 writes fields 12, 22, 32 and 42.
Var Lcd(int32_t number) { return LcdVar(number); }

// Makes a direction relative to the heading only while straightFlight is 1; any other value passes
// the direction through unchanged.
int32_t Rel(const LogicView& ctx, int32_t direction) {
  return ctx.logic.straightFlight == 1 ? RelativeToHeading(ctx, direction) : direction;
}

// Unrounded conversion, so 1000 m gives about 3280.8. Callers round the result with RoundEven.
double FeetOf(int32_t metres) { return metres / 0.3048; }

}  // namespace

// Row r is shown with position number r+1, so the five rows are numbered 1..5.
void NearestListPage(const LogicContext& ctx, int32_t page) {
  const ListRow* rows = page == kNearestAirfieldsPage ? kAirfieldRows : kWaypointRows;
  for (int r = 0; r < 5; ++r) {
    PutTextSlot(ctx, rows[r].text, 2 * r);
    PutWord(ctx, Lcd(10 + r), r + 1);
    PutWord(ctx, Lcd(20 + r), ToDistUnit(ctx, rows[r].distance));
    PutWord(ctx, Lcd(30 + r), rows[r].direction);
    PutWord(ctx, Lcd(40 + r), ToAltUnit(ctx, rows[r].arrival));
  }
}

// index1w is the zero-based position and lcd1 shows p+1. Any p outside 0..3, negative included,
// uses entry 4: p = 7 shows the last entry but numbers it 8.
void ListDetailPage(const LogicContext& ctx, int32_t page) {
  const int32_t p = GetWord(ctx, Var::index1w);
  const DetailEntry* entries = page == kAirfieldDetailPage ? kAirfieldDetails : kWaypointDetails;
  const DetailEntry& e = entries[(p >= 0 && p <= 3) ? p : 4];
  PutWord(ctx, Var::lcd1, p + 1);
  PutTextSlot(ctx, e.first, 0);
  PutTextSlot(ctx, e.second, 2);
  PutWord(ctx, Var::lcd2, ToAltUnit(ctx, e.elevation));
  PutWord(ctx, Var::lcd3, ToDistUnit(ctx, e.distance));
  PutWord(ctx, Var::lcd4, ToAltUnit(ctx, e.arrival));
  PutWaypointName(ctx, ctx.logic.shownWp, 5, 3);
  // LegDistance fills ctx.routes.legBearing, which the next line reads, so it must run first.
  LegDistance(ctx, kOwnPositionWp, ctx.logic.shownWp);
  PutWord(ctx, Var::lcd5, Rel(ctx, ctx.routes.legBearing));
}

// Most fields are fixed. lcd6 and lcd7 show altShown in feet and unconverted. lcd8 subtracts qnhw
// * 8.321 / 0.3048 from the feet value: qnhw = 2 lowers it by about 54.6.
void AirspacePage(const LogicContext& ctx) {
  const LogicState& s = ctx.logic;
  PutTextSlot(ctx, "INNSBRUCK   ", 0);
  PutWord(ctx, Var::lcd1, ToDistUnit(ctx, 23));
  SetWord(ctx, Var::lurnrw, 1);
  SetWord(ctx, Var::lurzoomw, 2);
  PutTextSlot(ctx, " FL", 2);
  SetWord(ctx, Var::lcd2, 125);
  PutTextSlot(ctx, "MSL", 3);
  SetWord(ctx, Var::lcd3, 70);
  PutWaypointName(ctx, s.shownWp, 5, 4);
  // Fills legDist and legBearing, which lcd4 and lcd5 read.
  LegDistance(ctx, kOwnPositionWp, s.shownWp);
  PutWord(ctx, Var::lcd4, ToDistUnit(ctx, ctx.routes.legDist));
  PutWord(ctx, Var::lcd5, Rel(ctx, ctx.routes.legBearing));
  PutWord(ctx, Var::lcd6, RoundEven(FeetOf(s.altShown)));
  PutWord(ctx, Var::lcd7, s.altShown);
  PutWord(ctx, Var::lcd8, RoundEven(FeetOf(s.altShown) - GetWord(ctx, Var::qnhw) * 8.321 / 0.3048));
}

// lcd1 shows qnhw + 1013, so a qnhw of 0 displays 1013.
void AltitudeAlarmPage(const LogicContext& ctx) {
  const int32_t q = GetWord(ctx, Var::qnhw);
  PutWord(ctx, Var::lcd1, q + 1013);
  // Alarm altitude in feet; alarmhoew counts hundreds of feet.
  const int32_t h = RoundEven(q * 8.321 / 0.3048 + GetWord(ctx, Var::alarmhoew) * 100.0);
  // With qnhw 0 and alarmhoew 50, h = 5000, and lcd3 shows RoundEven(1524.0) = 1524.
  PutWord(ctx, Var::lcd2, h);
  PutWord(ctx, Var::lcd3, RoundEven(h * 0.3048));
  // Height of the alarm altitude in metres above altShown. With h = 5000 and altShown 1200 this is
  // 324. After unit conversion it is clamped to -999..999.
  const int32_t above = RoundEven(h * 0.3048 - ctx.logic.altShown);
  PutWord(ctx, Var::lcd4, Limit(ToAltUnit(ctx, above), -999, 999));
}

}  // namespace di1
