// Waypoint positions, flat-earth distances and bearings, task and remaining
// distances, and the route's entry count.

#include "core/logic/route_math.h"

#include <gtest/gtest.h>

#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::MeridianRecord;
using test::Recorded;
using test::WaypointRecordText;

// Each record holds latitude as ddmmss plus a hemisphere letter and longitude as dddmmss plus a
// hemisphere letter. The decoder returns seconds of arc, negative for S and W, so 10°10'10"S gives
// -(10*3600 + 10*60 + 10) = -36610. Lower-case letters count like upper-case ones, blank fields
// give 0, and a blank digit reads as zero: "0001 9" is 0°, 01', 9", which gives 69.
TEST(WaypointPositionDecoding, SecondsOfArcSignedByHemisphere) {
  struct Case {
    const char* record;
    int32_t lat, lon;
  } cases[] = {
      {"INNSBRUCK    471536N 0112040E 0581 120.1    ", 47 * 3600 + 15 * 60 + 36, 11 * 3600 + 20 * 60 + 40},
      {"SOUTHWEST    101010S 0202020W 0000          ", -(36610), -(72000 + 1220)},
      {"LOWER CASE   000100n 0000100e 0000          ", 60, 60},
      {"BLANK FIELDS       N        E               ", 0, 0},
      {"BLANK DIGITS 0001 9N 000 001E               ", 69, 1},  // 1' 9", 1"
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    // Record 5 is written and read back through the simulator, so each case decodes exactly what
    // SetWaypointRecord stored.
    SetWaypointRecord(sim->waypoints, 5, c.record);
    WaypointPosition p = DecodePosition(*sim, 5);
    EXPECT_EQ(p.lat, c.lat) << c.record;
    EXPECT_EQ(p.lon, c.lon) << c.record;
  }
}

// LegDistance writes into routes.legDist and routes.legBearing rather than returning a value.
// Bearings are whole degrees clockwise from north. Ten minutes of latitude give 185, while at 47°N
// ten minutes of longitude give only 126, about 185 × cos 47°. In km the distance stops at 9999,
// and kmmiset 1 and 2 have their own limits, as the 1500 km and 2000 km cases show.
TEST(LegDistances, DistanceAndBearingOnAFlatEarth) {
  // Records 1..: the first end of each case is record 1, the second record 2.
  struct Case {
    const char* what;
    std::string from, to;
    int kmmiset;
    int32_t dist, bearing;
  } cases[] = {
      {"east", MeridianRecord("A", 47, 0), WaypointRecordText("B", 47, 0, 0, 'N', 11, 10, 0, 'E'), 0, 126,
       90},
      {"west", MeridianRecord("A", 47, 0), WaypointRecordText("B", 47, 0, 0, 'N', 10, 50, 0, 'E'), 0, 126,
       270},
      {"south", MeridianRecord("A", 47, 10), MeridianRecord("B", 47, 0), 0, 185, 180},
      {"north", MeridianRecord("A", 47, 0), MeridianRecord("B", 47, 10), 0, 185, 0},
      {"one minute", MeridianRecord("A", 47, 0), MeridianRecord("B", 47, 1), 0, 19, 0},
      // At the equator 10' north and 10' east make 45 degrees.
      {"north-east", WaypointRecordText("A", 0, 0, 0, 'N', 10, 0, 0, 'E'),
       WaypointRecordText("B", 0, 10, 0, 'N', 10, 10, 0, 'E'), 0, 262, 45},
      {"south-east", WaypointRecordText("A", 0, 10, 0, 'N', 10, 0, 0, 'E'),
       WaypointRecordText("B", 0, 0, 0, 'N', 10, 10, 0, 'E'), 0, 262, 135},
      {"south-west", WaypointRecordText("A", 0, 10, 0, 'N', 10, 10, 0, 'E'),
       WaypointRecordText("B", 0, 0, 0, 'N', 10, 0, 0, 'E'), 0, 262, 225},
      {"north-west", WaypointRecordText("A", 0, 0, 0, 'N', 10, 10, 0, 'E'),
       WaypointRecordText("B", 0, 10, 0, 'N', 10, 0, 0, 'E'), 0, 262, 315},
      {"across the equator", WaypointRecordText("A", 0, 5, 0, 'S', 10, 0, 0, 'E'),
       WaypointRecordText("B", 0, 5, 0, 'N', 10, 0, 0, 'E'), 0, 185, 0},
      // 13.5 degrees of latitude: 1501 km.
      {"1500 km in km", MeridianRecord("A", 40, 0), MeridianRecord("B", 53, 30), 0, 9999, 0},
      {"1500 km in statute miles", MeridianRecord("A", 40, 0), MeridianRecord("B", 53, 30), 1, 15011, 0},
      {"2000 km in statute miles", MeridianRecord("A", 40, 0), MeridianRecord("B", 58, 0), 1, 16091, 0},
      {"2000 km in nautical miles", MeridianRecord("A", 40, 0), MeridianRecord("B", 58, 0), 2, 18518, 0},
      {"same place, other record", MeridianRecord("A", 47, 0), MeridianRecord("B", 47, 0), 0, 0, 90},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    SetWaypointRecord(sim->waypoints, 1, c.from);
    SetWaypointRecord(sim->waypoints, 2, c.to);
    // kmmiset chooses the unit of legDist, and 0 is the km case.
    SetWord(*sim, Var::kmmiset, c.kmmiset);
    LegDistance(*sim, 1, 2);
    // Two records at the same place still make a leg: the distance is 0 and the bearing comes out
    // as 90.
    EXPECT_EQ(sim->routes.legDist, c.dist) << c.what;
    EXPECT_EQ(sim->routes.legBearing, c.bearing) << c.what;
  }
}

// If both ends are one record, or record 0 is at either end, legDist and legBearing are set to 0.
// The preset 55s show that the fields are overwritten, not left as they were.
TEST(LegDistances, NoLegWithoutTwoDifferentWaypoints) {
  struct Case {
    int32_t from, to;
  } cases[] = {{46, 46}, {0, 50}, {50, 0}, {0, 0}, {999, 999}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    sim->routes.legDist = 55;
    sim->routes.legBearing = 55;
    LegDistance(*sim, c.from, c.to);
    EXPECT_EQ(sim->routes.legDist, 0) << c.from << "->" << c.to;
    EXPECT_EQ(sim->routes.legBearing, 0) << c.from << "->" << c.to;
  }
}

// TaskDistance adds the legs entry 1 → 2, 2 → 3 and so on, and stops at the first 0 entry; entry 0
// only starts the route. A 0 in entry 1 gives no task, and a route of one waypoint repeated has
// only zero-length legs.
TEST(TaskDistances, SumTheLegsFromTheStartToTheFirstGap) {
  struct Case {
    const char* what;
    std::vector<int32_t> route;
    int32_t task;
  } cases[] = {
      // 46->50 185, 50->100 185, 100->46 371, 46->46 0; entry 0 is not a leg.
      {"demonstration route", {46, 46, 50, 100, 46, 46}, 741},
      {"take-off far away", {100, 46, 50}, 185},
      {"gap ends the task", {46, 46, 50, 0, 100, 46}, 185},
      {"no start", {46, 0, 50, 100}, 0},
      {"full route", std::vector<int32_t>(22, 46), 0},
      // Entries 1..20 alternate: 19 legs of 185; entry 21 is never used.
      {"twenty legs",
       {46, 46, 50, 46, 50, 46, 50, 46, 50, 46, 50, 46, 50, 46, 50, 46, 50, 46, 50, 46, 50, 100},
       19 * 185},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    test::SetRoute(*sim, c.route);
    EXPECT_EQ(TaskDistance(*sim), c.task) << c.what;
  }
}

// Leg 1 gives the whole task. Legs 2 to 4 give the distance from the fixture's own position to
// entry n, plus the legs from entry n to entry 4: for leg 3 this is 556 + 371. Leg 0, negative
// legs, legs past the finish and a 3-entry route all give 0.
TEST(TaskDistances, RemainingDistanceByLeg) {
  struct Case {
    int32_t legNo, legCount, remaining;
  } cases[] = {
      {0, 6, 0},
      {1, 6, 741},              // the whole task
      {2, 6, 185 + 371 + 371},  // 50->100, 100->46 and the own position to 50
      {3, 6, 371 + 556},        // 100->46 and the own position to 100
      {4, 6, 185},              // the finish: the own position to 46 alone
      {5, 6, 0},
      {6, 6, 0},
      {2, 3, 0},  // too short a route
      {-1, 6, 0},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    // The fixture's demonstration route and own position stay the same, and only legNo and
    // legCount change per case.
    sim->logic.legNo = c.legNo;
    sim->logic.legCount = c.legCount;
    EXPECT_EQ(RemainingDistance(*sim), c.remaining) << "leg " << c.legNo;
  }
}

// UpdateLegCount stores shownWp in the entry at legNo, counts entries from 0 up to the first 0,
// then pulls legNo back to that count and mirrors it into legnrw. In "hole at entry 3", 100 lands
// in entry 5, the count stops at the hole and leg 5 becomes 3. Storing 0 in entry 0 empties the
// route.
TEST(RouteEntries, CountStopsAtTheFirstGapAndPullsTheLegBack) {
  struct Case {
    const char* what;
    std::vector<int32_t> route;
    int32_t legNo, shownWp;
    std::vector<int32_t> after;
    int32_t legCount, legNoAfter;
  } cases[] = {
      {"hole at entry 3", {46, 46, 50, 0, 46, 46}, 5, 100, {46, 46, 50, 0, 46, 100}, 3, 3},
      {"filling the hole", {46, 46, 50, 0, 46, 46}, 3, 100, {46, 46, 50, 100, 46, 46}, 6, 3},
      {"appending", {46, 46, 50}, 3, 100, {46, 46, 50, 100}, 4, 3},
      {"clearing the first", {46, 46, 50}, 0, 0, {0, 46, 50}, 0, 0},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    test::SetRoute(*sim, c.route);
    sim->logic.legNo = c.legNo;
    SetWord(*sim, Var::legnrw, c.legNo);
    sim->logic.shownWp = c.shownWp;
    UpdateLegCount(*sim);
    EXPECT_EQ(test::RouteEntries(*sim, static_cast<int>(c.after.size())), c.after) << c.what;
    EXPECT_EQ(sim->logic.legCount, c.legCount) << c.what;
    EXPECT_EQ(sim->logic.legNo, c.legNoAfter) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::legnrw), c.legNoAfter) << c.what;
  }
}

// All 22 entries are set, yet CountRouteEntries gives 21. Indexes -1 and 22 read 0, and writes to
// them are dropped.
TEST(RouteEntries, FullRouteCountsTwentyOneAndBadIndexesReadEmpty) {
  Recorded rec;
  auto sim = test::MakeLogicSimulator(rec);
  test::SetRoute(*sim, std::vector<int32_t>(22, 46));
  EXPECT_EQ(CountRouteEntries(*sim), 21);
  EXPECT_EQ(RouteEntry(*sim, -1), 0);
  EXPECT_EQ(RouteEntry(*sim, 22), 0);
  SetRouteEntry(*sim, 22, 5);  // ignored
  SetRouteEntry(*sim, -1, 5);

  // The active route is chosen by routeSet and routeNo; others are untouched.
  sim->logic.routeSet = 4;
  // Set 4, number 8 is still inside the table, and RouteIndex locates its entries.
  sim->logic.routeNo = 8;
  EXPECT_EQ(RouteEntry(*sim, 0), 0);
  SetRouteEntry(*sim, 21, 77);
  EXPECT_EQ(sim->routes.entries[RouteIndex(4, 8, 21)], 77);
  // A route set or number outside the table reads as an empty route.
  for (auto [set, route] : {std::pair{5, 1}, {-1, 1}, {0, 9}, {0, -1}}) {
    // Sets 5 and -1 and numbers 9 and -1 read 0 even right after a write to entry 0.
    sim->logic.routeSet = set;
    sim->logic.routeNo = route;
    EXPECT_EQ(RouteEntry(*sim, 0), 0);
    SetRouteEntry(*sim, 0, 9);
    EXPECT_EQ(RouteEntry(*sim, 0), 0);
  }
  // Set 0, number 1 still holds the 22 entries written at the start, so none of the writes above
  // reached it.
  sim->logic.routeSet = 0;
  sim->logic.routeNo = 1;
  EXPECT_EQ(test::RouteEntries(*sim), std::vector<int32_t>(22, 46));
}

}  // namespace
}  // namespace di1
