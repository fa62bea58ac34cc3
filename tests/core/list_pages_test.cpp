// The list, detail, airspace, altitude alarm, test and fixed-value pages.

#include <gtest/gtest.h>

#include "core/logic/logic_pass.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Recorded;

// Each case builds its own simulator through this helper, so no setting or page state carries over
// from one case to the next. The page number goes into txtnrw before any pass because LogicPass
// reads it there to choose the page section.
std::unique_ptr<Simulator> OnPage(Recorded& rec, int page) {
  auto sim = test::MakeLogicSimulator(rec);
  SetWord(*sim, Var::txtnrw, page);
  return sim;
}

// Every unit switched away from the metric ones.
void ImperialUnits(Simulator& sim) {
  // Value 1 in these four settings selects, as the conversion tests show, knots for climb and
  // speed, statute miles for distance and feet for altitude, so the pages below are checked in
  // converted units.
  for (Var setting : {Var::msktset, Var::kmhktset, Var::kmmiset, Var::meftset}) SetWord(sim, setting, 1);
}

// Row k (counted from 0) of pages 16 and 18 keeps its name in the 16-character slot starting at
// 16*k and its four numbers in LcdVar(10+k), LcdVar(20+k), LcdVar(30+k) and LcdVar(40+k). Row 5,
// for example, has k = 4, its text at 64 and its values in LcdVar 14, 24, 34 and 44.
TEST(NearestLists, FiveRowsOfTextAndValues) {
  struct Case {
    int page, row;
    const char* text;
    int32_t number, dist, dir, arrival;
  } cases[] = {
      {16, 1, "INNSBRUCK     1", 1, 17, 107, 3278}, {16, 5, "BENEDIKTBEUR  1", 5, 32, 35, 1119},
      {18, 1, "FERNPASS      #", 1, 8, 286, 3278},  {18, 3, "IMST          K", 3, 14, 241, 3278},
      {18, 5, "REUTTE        1", 5, 17, 303, 2234},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, c.page);
    ImperialUnits(*sim);
    LogicPass(*sim);
    const int k = c.row - 1;
    // Only 15 characters are compared, so the last character of each 16-character slot is left
    // unchecked.
    EXPECT_EQ(test::SlotText(*sim, 16 * k, 15), c.text) << c.page << "/" << c.row;
    EXPECT_EQ(GetWord(*sim, LcdVar(10 + k)), c.number) << c.page << "/" << c.row;
    EXPECT_EQ(GetWord(*sim, LcdVar(20 + k)), c.dist) << c.page << "/" << c.row;
    EXPECT_EQ(GetWord(*sim, LcdVar(30 + k)), c.dir) << c.page << "/" << c.row;
    EXPECT_EQ(GetWord(*sim, LcdVar(40 + k)), c.arrival) << c.page << "/" << c.row;
  }
}

// Pages 17 and 19 show the list entry chosen by index1w, its name split over two 6-character slots
// at 0 and 16. A position of -1 yields the same entry as position 9, but with number 0 in lcd1.
TEST(ListDetails, EntryByListPosition) {
  struct Case {
    int page, position;
    const char* first;
    const char* second;
    int32_t number, elevation, dist, arrival;
  } cases[] = {
      {17, 0, "INNSBR", "UCK   ", 1, 581, 27, 999},  {17, 3, "FUESSE", "N     ", 4, 783, 36, 638},
      {17, 9, "BENEDI", "KTBEUR", 10, 607, 52, 341}, {17, -1, "BENEDI", "KTBEUR", 0, 607, 52, 341},
      {19, 0, "FERNPA", "SS    ", 1, 1209, 13, 999}, {19, 2, "IMST  ", "      ", 3, 0, 22, 999},
      {19, 4, "REUTTE", "      ", 5, 855, 28, 840},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, c.page);
    SetWord(*sim, Var::index1w, c.position);
    // The bottom line of both detail pages follows shownWp, so waypoint 7 gives "ALPBA" and 90 in
    // lcd5 whatever list position is chosen.
    sim->logic.shownWp = 7;
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd1), c.number) << c.page << "/" << c.position;
    EXPECT_EQ(test::SlotText(*sim, 0, 6), c.first) << c.page << "/" << c.position;
    EXPECT_EQ(test::SlotText(*sim, 16, 6), c.second) << c.page << "/" << c.position;
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.elevation) << c.page << "/" << c.position;
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.dist) << c.page << "/" << c.position;
    EXPECT_EQ(GetWord(*sim, Var::lcd4), c.arrival) << c.page << "/" << c.position;
    EXPECT_EQ(test::SlotText(*sim, 24, 5), "ALPBA");
    EXPECT_EQ(GetWord(*sim, Var::lcd5), 90);
  }
  // In straight flight the direction in lcd5 becomes relative to the heading: 90 to waypoint 7
  // minus heading 90 gives 0.
  Recorded rec;
  auto sim = OnPage(rec, 19);
  sim->logic.shownWp = 7;  // due east
  sim->logic.heading = 90;
  sim->logic.straightFlight = 1;
  LogicPass(*sim);
  EXPECT_EQ(GetWord(*sim, Var::lcd5), 0);
}

// Page 21 shows the airspace of waypoint 46. Raising qnhw from 0 to 10 lifts the feet in lcd6 from
// 8123 to 8396 and the metres in lcd7 from 2476 to 2559, while lcd8 keeps 8123 for either qnh.
TEST(AirspacePage, DistanceAndAltitudes) {
  struct Case {
    int qnh;
    int32_t feet, metres, flightLevelFeet;
  } cases[] = {{0, 8123, 2476, 8123}, {10, 8396, 2559, 8123}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 21);
    SetWord(*sim, Var::qnhw, c.qnh);
    sim->logic.shownWp = 46;
    LogicPass(*sim);
    EXPECT_EQ(test::SlotText(*sim, 0, 12), "INNSBRUCK   ");
    EXPECT_EQ(test::SlotText(*sim, 16, 3), " FL");
    EXPECT_EQ(test::SlotText(*sim, 24, 3), "MSL");
    EXPECT_EQ(test::SlotText(*sim, 32, 5), "INNSB");
    EXPECT_EQ(GetWord(*sim, Var::lcd1), 23);
    EXPECT_EQ(GetWord(*sim, Var::lcd2), 125);
    EXPECT_EQ(GetWord(*sim, Var::lcd4), 185);
    EXPECT_EQ(GetWord(*sim, Var::lcd5), 0);
    EXPECT_EQ(GetWord(*sim, Var::lcd6), c.feet) << c.qnh;
    EXPECT_EQ(GetWord(*sim, Var::lcd7), c.metres) << c.qnh;
    EXPECT_EQ(GetWord(*sim, Var::lcd8), c.flightLevelFeet) << c.qnh;
    EXPECT_EQ(GetWord(*sim, Var::lurzoomw), 2);
  }
}

// The alarm setting counts hundreds of feet: 70 gives 7000 ft, or 2133.6 m, shown as 2134, and
// lcd1 is 1013 plus qnhw. lcd4 is the alarm altitude minus the glider's, in the unit meftset
// selects and limited to plus or minus 999. With qnh 10 both altitudes rise together, so the
// difference stays -342.
TEST(AltitudeAlarmPage, AlarmAltitudeAndHeightAboveTheGlider) {
  struct Case {
    int qnh, alarm, feet;
    int32_t hpa, alarmFeet, alarmMetres, above;
  } cases[] = {
      {0, 70, 0, 1013, 7000, 2134, -342},  // 2133.6 - 2476
      {0, 70, 1, 1013, 7000, 2134, -999},  // -1122 ft, limited
      {10, 70, 0, 1023, 7273, 2217, -342}, {0, 100, 0, 1013, 10000, 3048, 572},
      {0, 120, 0, 1013, 12000, 3658, 999},  // 1182, limited
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 22);
    SetWord(*sim, Var::qnhw, c.qnh);
    SetWord(*sim, Var::alarmhoew, c.alarm);
    SetWord(*sim, Var::meftset, c.feet);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd1), c.hpa);
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.alarmFeet) << c.qnh << "/" << c.alarm;
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.alarmMetres) << c.qnh << "/" << c.alarm;
    EXPECT_EQ(GetWord(*sim, Var::lcd4), c.above) << c.qnh << "/" << c.alarm << "/" << c.feet;
  }
}

// Each value of funktestw writes its own text at slot 0; function 2 writes the name of shownWp 50.
// For every function, the five labels loaded with 9 must read 0 after the pass.
TEST(TestPage, ClearsItsValuesAndShowsTheFunction) {
  struct Case {
    int function;
    const char* text;
  } cases[] = {{0, "EXXX"}, {1, "XXXX"}, {2, "FERNPASS    "}, {3, "E050"}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 11);
    sim->logic.shownWp = 50;
    SetWord(*sim, Var::funktestw, c.function);
    for (Var label : {Var::lcd1, Var::lcd8, Var::simheadw, Var::mrespinw, Var::testwertw})
      SetWord(*sim, label, 9);
    LogicPass(*sim);
    // Comparing only as many characters as the expected text keeps the check independent of
    // whatever follows it.
    EXPECT_EQ(test::SlotText(*sim, 0, std::string(c.text).size()), c.text) << c.function;
    for (Var label : {Var::lcd1, Var::lcd8, Var::simheadw, Var::mrespinw, Var::testwertw})
      EXPECT_EQ(GetWord(*sim, label), 0) << label;
  }
}

// Each page is run twice from a fresh simulator, once metric and once imperial. Equal metric and
// imperial values mark labels the unit settings leave alone, while page 5's lcd2 of 1553 becomes
// 5095, as ToAltUnit converts it.
TEST(FixedValuePages, ValuesInTheUsersUnits) {
  struct Case {
    int page;
    Var label;
    int32_t metric, imperial;
  } cases[] = {
      {1, Var::kontraw, 5, 5},     {2, Var::lcd7, 3028, 3028},  {5, Var::lcd1, 13, 8},
      {5, Var::lcd2, 1553, 5095},  {5, Var::lcd11, 31, 31},     {5, Var::stoppatypw, 3, 3},
      {6, Var::lcd3, 854, 461},    {6, Var::lcd5, 258, 846},    {6, Var::lcd6, 153, 306},
      {6, Var::lcd7, 105, 65},     {7, Var::lcd3, 1553, 5095},  {7, Var::lcd6, 97, 52},
      {8, Var::lcd4, 10, 10},      {8, Var::lcd10, 123, 123},   {10, Var::lcd3, 120, 65},
      {20, Var::aatw2w, 359, 359}, {20, Var::lcd3, 1729, 1729},
  };
  for (const Case& c : cases) {
    for (bool imperial : {false, true}) {
      Recorded rec;
      auto sim = OnPage(rec, c.page);
      if (imperial) ImperialUnits(*sim);
      LogicPass(*sim);
      EXPECT_EQ(GetWord(*sim, c.label), imperial ? c.imperial : c.metric) << c.page << " " << c.label;
    }
  }
  Recorded rec;
  auto sim = OnPage(rec, 8);
  // Setting logtimeset to 1 changes page 8's lcd4 from 10 to 9.
  SetWord(*sim, Var::logtimeset, 1);
  LogicPass(*sim);
  EXPECT_EQ(GetWord(*sim, Var::lcd4), 9);
  // Pages 2 and 20 write fixed text starting at slot 0.
  for (auto [page, text] : {std::pair{2, "123456"}, {20, "EICHSTAETT  "}}) {
    Recorded r;
    auto s = OnPage(r, page);
    LogicPass(*s);
    EXPECT_EQ(test::SlotText(*s, 0, std::string(text).size()), text);
  }
}

}  // namespace
}  // namespace di1
