// The values every logic pass computes before the page section, and the
// page dispatch.

#include "core/logic/logic_pass.h"

#include <gtest/gtest.h>

#include "core/logic/route_math.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Recorded;

TEST(PassAltitudes, FollowQnhOffsetsAndLesson) {
  struct Case {
    int qnh, baroOffset, gpsOffset, type, lesson;
    int32_t baro, gps, shown;
  } cases[] = {
      {0, 0, 0, 0, 0, 2476, 2487, 2476},   {10, 0, 0, 0, 0, 2559, 2570, 2559},   // 2476 + 83.21
      {0, 0, -12, 1, 0, 2476, 2475, 2475},                                       // GPS altitude shown
      {0, 30, 0, 0, 0, 2506, 2487, 2506},                                        // barometric offset
      {0, 0, 0, 0, 7, 560, 575, 560},                                            // the lesson's own altitudes
      {0, 0, 0, 1, 7, 560, 575, 575},      {-53, 0, 0, 0, 0, 2035, 2046, 2035},  // 2476 - 441.013
      {0, 0, 0, 0, 6, 2476, 2487, 2476},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    SetWord(*sim, Var::qnhw, c.qnh);
    SetWord(*sim, Var::hmsrnpw, c.baroOffset);
    SetWord(*sim, Var::hmgpnpw, c.gpsOffset);
    SetWord(*sim, Var::hmtypw, c.type);
    sim->logic.lessonNo = c.lesson;
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.altBaro, c.baro) << c.qnh << " lesson " << c.lesson;
    EXPECT_EQ(sim->logic.altGps, c.gps) << c.qnh << " lesson " << c.lesson;
    EXPECT_EQ(sim->logic.altShown, c.shown) << c.qnh << " lesson " << c.lesson;
  }
}

TEST(PassValues, GlideRatioAndFieldElevationComeFromTheirSettings) {
  Recorded rec;
  auto sim = test::MakeLogicSimulator(rec);
  SetWord(*sim, Var::glzw, 52);
  SetWord(*sim, Var::elevmw, 700);
  SetWord(*sim, Var::infnr1w, 19);  // height above the field
  LogicPass(*sim);
  EXPECT_EQ(sim->logic.glideRatio, 52);
  EXPECT_EQ(GetWord(*sim, Var::lcd10), 2476 - 700);
  SetWord(*sim, Var::gndset, 1);  // the fixed field elevation
  LogicPass(*sim);
  EXPECT_EQ(GetWord(*sim, Var::lcd10), 2476 - 581);
}

TEST(PassWind, MeasuredWindAndTrackComponent) {
  struct Case {
    int windType, heading;
    int32_t dir, speed, track;
  } cases[] = {
      {1, 270, 270, 20, -20},                          // flying into the wind
      {1, 90, 270, 20, 20},                            // wind from behind
      {1, 0, 270, 20, 0},                              // crosswind
      {1, 180, 270, 20, 0},   {1, 330, 270, 20, -10},  // -cos(60 deg) * 20 = -10 exactly: floor(-9.5)
      {2, 270, 265, 18, -7},                           // the second measurement keeps the component
      {0, 270, 0, 0, -7},                              // nothing measured
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    sim->logic.windType = c.windType;
    sim->logic.heading = c.heading;
    sim->logic.windCompTrack = -7;
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.trueWindDir, c.dir) << c.windType << "/" << c.heading;
    EXPECT_EQ(sim->logic.trueWindSpeed, c.speed) << c.windType << "/" << c.heading;
    EXPECT_EQ(sim->logic.windCompTrack, c.track) << c.windType << "/" << c.heading;
  }
}

TEST(PassWind, WindPageWindFollowsTheMeasurementsItsFlagsSelect) {
  struct Case {
    int flags, windType;
    int32_t dir, speed;
  } cases[] = {
      {1, 2, 265, 18}, {1, 1, 100, 5}, {2, 1, 270, 20}, {2, 2, 100, 5}, {3, 1, 270, 20},
      {3, 2, 265, 18}, {0, 1, 100, 5}, {0, 2, 100, 5},  {3, 0, 100, 5},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    sim->logic.windFlags = c.flags;
    sim->logic.windType = c.windType;
    sim->logic.windDir = 100;
    sim->logic.windSpeed = 5;
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.windDir, c.dir) << c.flags << "/" << c.windType;
    EXPECT_EQ(sim->logic.windSpeed, c.speed) << c.flags << "/" << c.windType;
  }
}

// The own position lies due south of every route waypoint and west of the
// goto target 7: a wind from the north is a headwind along the route, a wind
// from the west a tailwind towards the goto target.
TEST(PassWind, TaskAndGotoComponents) {
  struct Case {
    const char* what;
    int windDir, windSpeed, legNo, legCount, gotoMode;
    int32_t task, gotoComp;
  } cases[] = {
      // Finish leg: the whole remaining distance is the leg, so the full wind.
      {"finish, headwind", 0, 20, 4, 6, 0, -20, -20},
      // Leg 2: 371 of 927 remaining: -20 * 371 / 927 = -8.0
      {"leg 2, headwind", 0, 20, 2, 6, 0, -8, -20},
      {"tailwind", 180, 15, 4, 6, 0, 15, 15},
      {"short route", 0, 20, 2, 3, 0, 0, -20},
      {"leg 0: nothing remains", 0, 20, 0, 6, 0, 0, -20},
      // The route lies across this wind; the goto target is straight downwind.
      {"goto target east", 270, 20, 4, 6, 1, 0, 20},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    sim->logic.windDir = c.windDir;
    sim->logic.windSpeed = c.windSpeed;
    sim->logic.windFlags = 0;
    sim->logic.legNo = c.legNo;
    sim->logic.legCount = c.legCount;
    SetWord(*sim, Var::gotomodset, c.gotoMode);
    SetWord(*sim, Var::txtnrw, 24);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.windCompTask, c.task) << c.what;
    EXPECT_EQ(sim->logic.windCompGoto, c.gotoComp) << c.what;
  }
}

TEST(PassDispatch, PagesOutsideTheRangeRunOnlyThePrologue) {
  for (int page : {24, -2, 100, -1000}) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    SetWord(*sim, Var::txtnrw, page);
    SetWord(*sim, Var::lcd1, 777);
    SetWord(*sim, Var::qnhw, 10);
    auto slots = sim->logic.textSlots;
    uint64_t before = sim->logicPasses;
    LogicPass(*sim);
    EXPECT_EQ(sim->logicPasses, before + 1) << page;
    EXPECT_EQ(sim->logic.txtnr, page);
    EXPECT_EQ(sim->logic.altShown, 2559) << page;  // the prologue ran
    EXPECT_EQ(GetWord(*sim, Var::lcd1), 777) << page;
    EXPECT_EQ(sim->logic.textSlots, slots) << page;
    EXPECT_TRUE(rec.fatals.empty());
  }
}

TEST(PassDispatch, EveryPageRunsWithoutTouchingUnknownLabels) {
  // Each page section, in each of its variants, reaches only labels of the
  // logic's symbol table.
  for (int page = -1; page <= 23; ++page) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    SetWord(*sim, Var::txtnrw, page);
    for (int sub = 0; sub <= 21; ++sub) {
      SetWord(*sim, Var::setpnrw, sub);
      SetWord(*sim, Var::wpeditw, sub % 8);
      SetWord(*sim, Var::index1w, sub % 6);
      SetWord(*sim, Var::funktestw, sub % 4);
      SetWord(*sim, Var::flag1w, sub % 2);
      SetWord(*sim, Var::gotomodset, sub % 3 == 0 ? 1 : 0);
      sim->logic.csrnr = sub % 9;
      LogicPass(*sim);
    }
    EXPECT_TRUE(rec.fatals.empty()) << page;
    EXPECT_EQ(sim->logicPasses, 22u);
  }
}

TEST(PassDispatch, ExtremeValuesInEveryLabelAreSurvived) {
  // Hand-edited memory: every label at a limit of its word. No page may
  // crash or reach outside the route table, the waypoints or the text slots
  // (the sanitizer build checks the latter).
  for (int32_t value : {-32768, -1, 32767}) {
    for (int page = -1; page <= 23; ++page) {
      Recorded rec;
      auto sim = test::MakeLogicSimulator(rec);
      for (int i = 0; i < kVarCount; ++i) SetWord(*sim, VarAt(i), value);
      SetWord(*sim, Var::txtnrw, page);
      sim->logic.csrnr = 13;
      for (int pass = 0; pass < 2; ++pass) LogicPass(*sim);
      EXPECT_TRUE(rec.fatals.empty()) << page << " " << value;
      EXPECT_GE(sim->routes.legBearing, 0);
      EXPECT_LT(sim->routes.legBearing, 360);
    }
  }
}

}  // namespace
}  // namespace di1
