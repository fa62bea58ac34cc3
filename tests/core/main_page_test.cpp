// The main page: target, buoy marker, glide path, wind component, info
// lines and the heading-error bar.

#include <gtest/gtest.h>

#include <array>

#include "core/logic/logic_pass.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::MeridianRecord;
using test::Recorded;

// A main-page simulator whose info lines show fixed values unless a test
// chooses a type.
std::unique_ptr<Simulator> MainPage(Recorded& rec) {
  auto sim = test::MakeLogicSimulator(rec);
  SetWord(*sim, Var::txtnrw, 0);
  for (int k = 1; k <= 6; ++k) SetWord(*sim, InfoTypeVar(k), 15);
  return sim;
}

std::array<int32_t, 5> LineValues(Simulator& sim, int line) {
  std::array<int32_t, 5> v{};
  for (int j = 0; j < 5; ++j) v[j] = GetWord(sim, LcdVar(line * 10 + j));
  return v;
}

// gotomodset 1, or a target chosen from the list, shows waypoint 7 and sets gotoset. Otherwise
// legnrw picks the route leg, and leg 2 gives waypoint 50, 371 due north. In every case wpdspw and
// lastShownWp follow the shown waypoint and wpeditw is cleared.
TEST(MainPageTarget, RouteLegGotoTargetOrListChoice) {
  struct Case {
    const char* what;
    int gotoMode, fromList, legnrw;
    int32_t shown, legNo, gotoset, dist, bearing;
    const char* name;
  } cases[] = {
      {"route leg 2", 0, 0, 2, 50, 2, 0, 371, 0, "FERNP"},
      {"goto target", 1, 0, 2, 7, 2, 1, 126, 90, "ALPBA"},
      {"list choice wins over the route", 0, 1, 2, 7, 2, 1, 126, 90, "ALPBA"},
      {"leg beyond the route", 0, 0, 9, 0, 6, 0, 0, 0, "     "},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    SetWord(*sim, Var::gotomodset, c.gotoMode);
    sim->logic.gotoFromList = c.fromList;
    SetWord(*sim, Var::legnrw, c.legnrw);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.shownWp, c.shown) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::wpdspw), c.shown) << c.what;
    EXPECT_EQ(sim->logic.lastShownWp, c.shown) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::wpeditw), 0) << c.what;
    // legnrw 9 lies beyond the route, so it is written back as 6 and nothing is shown: waypoint 0,
    // distance and bearing 0, and a blank name.
    EXPECT_EQ(sim->logic.legNo, c.legNo) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::legnrw), c.legNo) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::gotoset), c.gotoset) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::lcd5), c.dist) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::lcd6), c.bearing) << c.what;
    EXPECT_EQ(test::SlotText(*sim, 56, 5), c.name) << c.what;
  }
}

// Route set 2 appears as "C" at position 48. With the target due north and heading 123, lcd4 is 0
// - 123.
TEST(MainPageTarget, TextSlotsAndMiddleValues) {
  Recorded rec;
  auto sim = MainPage(rec);
  sim->logic.heading = 123;
  sim->logic.routeSet = 2;
  test::SetRoute(*sim, {46, 46, 50, 100, 46, 46});  // the same route in set "C"
  SetWord(*sim, Var::mcw, 15);
  SetWord(*sim, Var::msktset, 1);
  LogicPass(*sim);
  EXPECT_EQ(test::SlotText(*sim, 0, 16), "ALPBAXXXINNSB#XX");
  EXPECT_EQ(test::SlotText(*sim, 16, 40), "FERNPXXXINNSBXXXFERNPASS    XXXXCXXXXXXX");
  EXPECT_EQ(GetWord(*sim, Var::lcd7), 123);
  // mcw 15 in knots, as msktset 1 selects, doubles to 30, and formatfset follows the unit with 1.
  EXPECT_EQ(GetWord(*sim, Var::lcd1), 30);  // MacCready in knots
  EXPECT_EQ(GetWord(*sim, Var::formatfset), 1);
  EXPECT_EQ(GetWord(*sim, Var::xtew), 41);
  EXPECT_EQ(GetWord(*sim, Var::lcd4), -123);  // the target lies due north

  // With gndset 1, the character after the name at position 13 turns from '#' to '_'.
  SetWord(*sim, Var::gndset, 1);
  LogicPass(*sim);
  EXPECT_EQ(test::SlotText(*sim, 8, 6), "INNSB_");
}

// The target is 30000 m away at 600 m. At MacCready 0 the margin is 2476 - 30000/40 - 600 = 1126.
// MacCready 20 flies at 140 km/h with a usable ratio of 30, giving 2476 - 1000 - 600 = 876. Wind
// scales the ratio by (140 + wind)/140: a tailwind of 14 gives 33, so 2476 - 909.1 - 600 = 966.9,
// shown as 967. lcd20 scales 40 the same way to 44, giving 1194.
TEST(MainPageGlidePath, MarginByMacCreadyAndWind) {
  // The target lies 16'11" north: 300 (30.0 km) away, at 600 m.
  struct Case {
    int mc, windComp;
    int32_t margin, speedFlown, marginWithoutMc;
  } cases[] = {
      {0, 0, 1126, 100, 1126},    // 2476 - 300 * 100 / 40 - 600
      {20, 0, 876, 140, 1126},    // flown at 140 km/h the usable ratio is 30
      {20, 14, 967, 140, 1194},   // tailwind: ratio x 154/140
      {20, -14, 765, 140, 1043},  // headwind: ratio x 126/140
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    SetWaypointRecord(sim->waypoints, 50, MeridianRecord("TARGET", 47, 16, 11, 600));
    SetWord(*sim, Var::mcw, c.mc);
    SetWord(*sim, Var::windeaw, c.windComp);
    SetWord(*sim, Var::infnr1w, 10);
    SetWord(*sim, Var::infnr2w, 14);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd5), 300);
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.margin) << c.mc << "/" << c.windComp;
    EXPECT_EQ(GetWord(*sim, Var::lcd10), c.speedFlown) << c.mc;
    EXPECT_EQ(GetWord(*sim, Var::lcd20), c.marginWithoutMc) << c.mc << "/" << c.windComp;
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.windComp);
  }
}

// The 9999 limit applies to the value in the chosen unit. At qnh 200 over the own position, 4140 m
// passes, while the same height in feet, 13583, is limited.
TEST(MainPageGlidePath, MarginIsLimitedAfterConversion) {
  struct Case {
    const char* what;
    int feet, qnh;
    bool farTarget;
    int32_t margin;
  } cases[] = {
      {"high above, metres", 0, 200, false, 4140},
      {"high above, feet", 1, 200, false, 9999},  // 13583 ft
      {"far below, metres", 0, 0, true, -9999},   // -22522 m
      {"far below, feet", 1, 0, true, -9999},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    // The target is the own position itself, or 1500 km away at 0 m.
    SetWaypointRecord(sim->waypoints, 60, MeridianRecord("FAR", 60, 30));
    // Route entry 999 makes the target the own position, so the margin is the whole altitude.
    test::SetRoute(*sim, {46, 46, c.farTarget ? 60 : 999, 100, 46, 46});
    SetWord(*sim, Var::meftset, c.feet);
    SetWord(*sim, Var::qnhw, c.qnh);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.margin) << c.what;
  }
}

// With glide ratio 20, MacCready 3.9 leaves a usable ratio of 0.5, and 30000/0.5 = 60000 m lost is
// far past the limit. At a ratio of 0 or below the margin is -9999 as well. lcd20 ignores
// MacCready, so it stays 376, and glzw 0 makes both values unreachable. At the target the distance
// is 0, so the whole altitude remains even when no ratio is left.
TEST(MainPageGlidePath, NoUsableGlideRatioMeansUnreachable) {
  // Glide ratio 20: from MacCready 4.0 on nothing of it is left.
  struct Case {
    const char* what;
    int mc, glideRatio;
    bool atTarget;
    int32_t margin, marginWithoutMc;
  } cases[] = {
      {"usable ratio 0.5", 39, 20, false, -9999, 376},  // 2476 - 1500 - 600
      {"usable ratio 0", 40, 20, false, -9999, 376},
      {"usable ratio below 0", 41, 20, false, -9999, 376},
      {"far below 0", 90, 20, false, -9999, 376},
      {"no glide ratio at all", 20, 0, false, -9999, -9999},
      {"at the target nothing is lost", 41, 20, true, 2476, 2476},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    SetWaypointRecord(sim->waypoints, 50, MeridianRecord("TARGET", 47, 16, 11, 600));
    if (c.atTarget) test::SetRoute(*sim, {46, 46, 999, 100, 46, 46});
    SetWord(*sim, Var::mcw, c.mc);
    SetWord(*sim, Var::glzw, c.glideRatio);
    SetWord(*sim, Var::infnr2w, 14);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.margin) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::lcd20), c.marginWithoutMc) << c.what;
  }
}

TEST(MainPageGlidePath, RemainingTaskModeUsesTheTaskAndTheFinish) {
  struct Case {
    const char* what;
    std::vector<int32_t> route;
    int legNo, infoType;
    int32_t restMode, lcd8, margin;
  } cases[] = {
      // Target 50: 371 away at 1209 m: 2476 - 927.5 - 1209 = 339.5, ties to 340.
      {"to the target", {46, 46, 50, 100, 46, 46}, 2, 15, 0, 41, 340},
      // 927 remain; finish 46 at 581 m: 2476 - 2317.5 - 581 = -422.5 -> -422.
      {"remaining task", {46, 46, 50, 100, 46, 46}, 2, 2, 1, 93, -422},
      // Four entries: the finish elevation is not used, the target's is (46, 581).
      {"short task", {46, 46, 50, 100}, 1, 2, 1, 37, 2476 - 925 - 581},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    test::SetRoute(*sim, c.route);
    // legCount follows the route's length, so the short route counts as four entries.
    sim->logic.legCount = static_cast<int32_t>(c.route.size());
    sim->logic.legNo = c.legNo;
    SetWord(*sim, Var::legnrw, c.legNo);
    SetWord(*sim, Var::infnr4w, c.infoType);
    SetWord(*sim, Var::flag3w, 7);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::restmodew), c.restMode) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::lcd8), c.lcd8) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.margin) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::flag3w), c.restMode ? 7 : 0) << c.what;
  }
}

// The knob swzlr2w is added to the component and then reset to 0; 97 + 5 gives 102, which is
// limited to 99. When a source is set, its automatic value replaces windeaw: source 1 gives the
// goto component -20, source 2 the track component -10 and source 3 the task component -8. A knob
// turn then adds to that value (-10 + 5 = -5) and drops the source to 0. flag2w reads 1 whenever a
// source was set before the pass.
TEST(MainPageWind, SourceAndKnobChooseTheComponent) {
  // Wind 0/20: the route leg (due north) has -20 towards the target and -8
  // along the task (371 of the 927 remaining).
  struct Case {
    const char* what;
    int source, windeaw, knob;
    int32_t windComp, sourceAfter, flag2;
  } cases[] = {
      {"knob from 97", 0, 97, 5, 99, 0, 0},
      {"knob from -97", 0, -97, -5, -99, 0, 0},
      {"kept by hand", 0, 33, 0, 33, 0, 0},
      {"goto component", 1, 33, 0, -20, 1, 1},
      {"track component", 2, 33, 0, -10, 2, 1},
      {"task component", 3, 33, 0, -8, 3, 1},
      {"knob ends the automatic choice", 2, 33, 5, -5, 0, 1},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    sim->logic.windDir = 0;
    sim->logic.windSpeed = 20;
    sim->logic.windCompTrack = -10;
    sim->logic.windCompSource = c.source;
    SetWord(*sim, Var::windeaw, c.windeaw);
    SetWord(*sim, Var::swzlr2w, c.knob);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.windComp, c.windComp) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::windeaw), c.windComp) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.windComp) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::swzlr2w), 0) << c.what;
    EXPECT_EQ(sim->logic.windCompSource, c.sourceAfter) << c.what;
    EXPECT_EQ(GetWord(*sim, Var::flag2w), c.flag2) << c.what;
  }
}

// flag1w 1 switches the buoy marker on. Its name follows sim->language ("*BOJE" for 0), wpeditw
// and gotoset become 1, the flag is consumed to 0, and the target's relative direction, distance
// and bearing are cleared. flag1w -1 switches the marker off and also ends the list's choice, yet
// that pass still shows waypoint 7; only the next pass returns to the route leg.
TEST(MainPageBuoy, MarkerReplacesTheTargetUntilSwitchedOff) {
  for (int16_t language : {int16_t{0}, int16_t{-1}}) {
    Recorded rec;
    auto sim = MainPage(rec);
    sim->language = language;
    sim->logic.heading = 40;
    sim->logic.gotoFromList = 1;  // the list's target 7 is shown
    SetWord(*sim, Var::flag1w, 1);
    LogicPass(*sim);
    EXPECT_EQ(test::SlotText(*sim, 56, 5), language == 0 ? "*BOJE" : "*BUOY");
    EXPECT_EQ(GetWord(*sim, Var::wpeditw), 1);
    EXPECT_EQ(GetWord(*sim, Var::flag1w), 0);
    EXPECT_EQ(GetWord(*sim, Var::gotoset), 1);
    for (Var label : {Var::lcd4, Var::lcd5, Var::lcd6}) EXPECT_EQ(GetWord(*sim, label), 0) << label;

    LogicPass(*sim);  // stays on without the flag
    EXPECT_EQ(sim->logic.buoyMode, 1);
    EXPECT_EQ(GetWord(*sim, Var::wpeditw), 1);

    SetWord(*sim, Var::flag1w, -1);
    LogicPass(*sim);  // off, and the list's choice ends with it
    EXPECT_EQ(sim->logic.buoyMode, 0);
    EXPECT_EQ(sim->logic.gotoFromList, 0);
    EXPECT_EQ(test::SlotText(*sim, 56, 5), "ALPBA");
    EXPECT_EQ(GetWord(*sim, Var::lcd6), 90);
    LogicPass(*sim);  // back on the route's leg
    EXPECT_EQ(test::SlotText(*sim, 56, 5), "FERNP");
    EXPECT_EQ(GetWord(*sim, Var::wpeditw), 0);
    EXPECT_EQ(GetWord(*sim, Var::gotoset), 0);
  }
}

TEST(MainPageInfoLines, ValuesByType) {
  // Heading 30, flying straight, wind 270/20 measured, MacCready 20, target
  // 50 (371 north, 1209 m), goto target 46 (185 north), altitude 2476 m,
  // field 600 m, 927 of the task remain.
  struct Case {
    int type;
    std::array<int32_t, 5> v;
  } cases[] = {
      {1, {12, 31, 52, 1, 14}},   {2, {93, 0, 0, 0, 0}},     {3, {270, 20, 0, 0, 0}},
      {4, {270, 20, -120, 0, 0}}, {5, {10, 0, 0, 0, 0}},     {6, {10, 20, -120, 0, 0}},
      {7, {120, 0, 0, 0, 0}},     {8, {116, 30, 0, 0, 0}},   {9, {97, 18, 35, 0, 0}},
      {10, {140, 0, 0, 0, 0}},    {11, {43, 0, 0, 0, 0}},    {12, {19, 0, 0, 0, 0}},
      {13, {29, 0, 0, 0, 0}},     {14, {340, 0, 0, 0, 0}},   {15, {123, 0, 0, 0, 0}},
      {16, {267, 0, 0, 0, 0}},    {17, {121, 0, 0, 0, 0}},   {18, {2476, 0, 0, 0, 0}},
      {19, {1876, 0, 0, 0, 0}},   {20, {8123, 0, 0, 0, 0}},  {21, {6155, 0, 0, 0, 0}},
      {22, {8123, 0, 0, 0, 0}},   {23, {0, 0, 0, 0, 0}},     {24, {0, 0, 0, 0, 0}},
      {25, {0, 0, 0, 0, 0}},      {26, {185, -30, 0, 0, 0}}, {27, {27, 77, 0, 0, 0}},
      {28, {13, -104, 0, 0, 0}},  {29, {23, 134, 0, 0, 0}},  {30, {50, 0, 0, 0, 0}},
      {31, {100, 150, 0, 0, 0}},  {0, {0, 0, 0, 0, 0}},      {32, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    sim->logic.heading = 30;
    sim->logic.straightFlight = 1;
    sim->logic.windType = 1;
    sim->logic.varioMode = 1;
    sim->logic.gotoWp = 46;
    SetWord(*sim, Var::mcw, 20);
    SetWord(*sim, Var::infnr1w, c.type);
    LogicPass(*sim);
    EXPECT_EQ(LineValues(*sim, 1), c.v) << "type " << c.type;
  }
}

// Each format selector is preloaded with 9, so the expected value shows that the type wrote it.
// Type 30, with gotomodset on and a goto number of 1005, puts 1005 in lcd30 and sets form30w to 1.
TEST(MainPageInfoLines, FormatSelectorsOfTheirTypes) {
  struct Case {
    int type;
    Var label;
    int32_t value;
  } cases[] = {{27, Var::form99aw, 0},
               {28, Var::form99bw, 0},
               {29, Var::form99cw, 1},
               {30, Var::form30w, 0},
               {25, Var::form25w, 3}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    sim->logic.heading = 30;  // the target lies 30 degrees to the left
    SetWord(*sim, c.label, 9);
    SetWord(*sim, Var::infnr3w, c.type);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, c.label), c.value) << c.type;
  }
  Recorded rec;
  auto sim = MainPage(rec);
  SetWord(*sim, Var::gotomodset, 1);
  SetWord(*sim, Var::wpgotow, 1005);
  SetWord(*sim, Var::infnr3w, 30);
  LogicPass(*sim);
  EXPECT_EQ(GetWord(*sim, Var::lcd30), 1005);
  EXPECT_EQ(GetWord(*sim, Var::form30w), 1);
}

// A type writes only its own values, and the rest of a line keeps what the line above left. Type
// 11 replaces only the first value and type 24 the first three, while types 0 and 32 clear all
// five.
TEST(MainPageInfoLines, ValuesCarryOverFromLineToLine) {
  Recorded rec;
  auto sim = MainPage(rec);
  const int types[] = {1, 11, 0, 1, 24, 32};
  for (int k = 1; k <= 6; ++k) SetWord(*sim, InfoTypeVar(k), types[k - 1]);
  LogicPass(*sim);
  using V = std::array<int32_t, 5>;
  EXPECT_EQ(LineValues(*sim, 1), (V{12, 31, 52, 1, 14}));
  EXPECT_EQ(LineValues(*sim, 2), (V{43, 31, 52, 1, 14}));
  EXPECT_EQ(LineValues(*sim, 3), (V{0, 0, 0, 0, 0}));
  EXPECT_EQ(LineValues(*sim, 4), (V{12, 31, 52, 1, 14}));
  EXPECT_EQ(LineValues(*sim, 5), (V{0, 0, 0, 1, 14}));
  EXPECT_EQ(LineValues(*sim, 6), (V{0, 0, 0, 0, 0}));
}

// With heading 90 and the goto target due north, lcd21 reads -90 only in straight flight and 0
// otherwise.
TEST(MainPageInfoLines, DirectionsAreRelativeOnlyInStraightFlight) {
  for (int straight : {0, 1}) {
    Recorded rec;
    auto sim = MainPage(rec);
    sim->logic.heading = 90;
    sim->logic.straightFlight = straight;
    sim->logic.gotoWp = 46;  // due north
    SetWord(*sim, Var::infnr2w, 26);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd21), straight ? -90 : 0);
  }
}

// The error in degrees is divided by 5, rounded and limited to plus or minus 7. A negative n puts
// '<' at position |n| of the 8-character bar at 64, with form25w 3. A positive n puts '>' at
// position 7 - n, with code 2, and 0 leaves the bar blank with code 1. For example, +40 gives 8,
// limited to 7, so '>' sits at position 0.
TEST(MainPageInfoLines, HeadingErrorBar) {
  // The target (50) lies due north, so the error is minus the heading.
  struct Case {
    int heading;
    const char* bar;
    int32_t code;
  } cases[] = {
      {12, "  <     ", 3},                         // -12 -> round(-2.4) = -2
      {13, "   <    ", 3},                         // -2.6 -> -3
      {0, "        ", 1},   {348, "     >  ", 2},  // +12
      {353, "      > ", 2},                        // +7 -> 1
      {320, ">       ", 2},                        // +40 -> 8, limited to 7
      {90, "       <", 3},                         // -90 -> -18, limited to -7
      {5, " <      ", 3},                          // -1
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = MainPage(rec);
    sim->logic.heading = c.heading;
    SetWord(*sim, Var::infnr1w, 25);
    LogicPass(*sim);
    EXPECT_EQ(test::SlotText(*sim, 64, 8), c.bar) << c.heading;
    EXPECT_EQ(GetWord(*sim, Var::form25w), c.code) << c.heading;
  }
  // An active buoy centres the bar whatever the heading: the bar is blank and the code is 1 even
  // at heading 90.
  Recorded rec;
  auto sim = MainPage(rec);
  sim->logic.heading = 90;
  SetWord(*sim, Var::infnr1w, 25);
  SetWord(*sim, Var::flag1w, 1);  // the buoy centres the bar
  LogicPass(*sim);
  EXPECT_EQ(test::SlotText(*sim, 64, 8), "        ");
  EXPECT_EQ(GetWord(*sim, Var::form25w), 1);
}

}  // namespace
}  // namespace di1
