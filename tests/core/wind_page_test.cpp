// The wind page (9).

#include <gtest/gtest.h>

#include "core/logic/logic_pass.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Recorded;

// Wind 0/20 set by hand, nothing measured, no flags: towards the route's
// target (due north) the component is -20, along the task -8.
std::unique_ptr<Simulator> WindPage(Recorded& rec) {
  // txtnrw 9 selects the wind page. windeaw is preset to 33 so that tests can tell whether a pass
  // overwrites it.
  auto sim = test::MakeLogicSimulator(rec);
  SetWord(*sim, Var::txtnrw, 9);
  sim->logic.windFlags = 0;
  sim->logic.windDir = 0;
  sim->logic.windSpeed = 20;
  sim->logic.windCompTrack = -10;
  SetWord(*sim, Var::windeaw, 33);
  return sim;
}

TEST(WindPage, KnobSetsDirectionAndSpeed) {
  struct Case {
    int line, n, dir, speed;
    int32_t dirAfter, speedAfter;
  } cases[] = {
      {3, -1, 0, 20, 350, 20}, {3, -1, 5, 20, 355, 20}, {3, 4, 350, 20, 30, 20}, {3, 36, 10, 20, 10, 20},
      {4, -5, 0, 3, 0, 0},     {4, 10, 0, 95, 0, 99},   {4, 1, 0, 20, 0, 21},    {8, 5, 0, 20, 0, 20},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = WindPage(rec);
    sim->logic.windDir = c.dir;
    sim->logic.windSpeed = c.speed;
    sim->logic.csrnr = c.line;
    SetWord(*sim, Var::swzlr1w, c.n);
    SetWord(*sim, Var::kmhktset, 1);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.windDir, c.dirAfter) << "line " << c.line << " n " << c.n;
    EXPECT_EQ(sim->logic.windSpeed, c.speedAfter) << "line " << c.line << " n " << c.n;
    EXPECT_EQ(GetWord(*sim, Var::lcd5), c.dirAfter);
    // lcd6 shows the speed after conversion to the unit chosen by kmhktset.
    EXPECT_EQ(GetWord(*sim, Var::lcd6), ToSpeedUnit(*sim, c.speedAfter));
    EXPECT_EQ(GetWord(*sim, Var::swzlr1w), 0);
  }
}

TEST(WindPage, FlagsFollowTheMeasuredWinds) {
  struct Case {
    int line, n, flags;
    int32_t flagsAfter, flag1, flag2;
  } cases[] = {
      {1, 1, 0, 1, 1, 0}, {1, -1, 3, 2, 0, 1}, {2, 1, 1, 3, 1, 1}, {2, -1, 2, 0, 0, 0}, {1, 0, 2, 2, 0, 1},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = WindPage(rec);
    sim->logic.windFlags = c.flags;
    sim->logic.csrnr = c.line;
    SetWord(*sim, Var::swzlr1w, c.n);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.windFlags, c.flagsAfter) << c.line << " " << c.n;
    EXPECT_EQ(GetWord(*sim, Var::flag1w), c.flag1) << c.line << " " << c.n;
    EXPECT_EQ(GetWord(*sim, Var::flag2w), c.flag2) << c.line << " " << c.n;
  }
}

TEST(WindPage, AFollowedMeasurementOverridesTheKnob) {
  struct Case {
    int windType, flags;
    int32_t dir, speed;
  } cases[] = {{2, 1, 265, 18}, {1, 2, 270, 20}, {1, 1, 10, 21}, {0, 3, 10, 21}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = WindPage(rec);
    sim->logic.windType = c.windType;
    sim->logic.windFlags = c.flags;
    for (int line : {3, 4}) {
      sim->logic.csrnr = line;
      SetWord(*sim, Var::swzlr1w, 1);
      LogicPass(*sim);
    }
    EXPECT_EQ(sim->logic.windDir, c.dir) << c.windType << "/" << c.flags;
    EXPECT_EQ(sim->logic.windSpeed, c.speed) << c.windType << "/" << c.flags;
  }
}

TEST(WindPage, ComponentSourceForTheGlidePath) {
  struct Case {
    int line, n;
    int32_t source, windeaw, flag3, flag4, index1;
  } cases[] = {
      {5, 1, 1, -20, 1, 0, 0},
      {6, 1, 2, -10, 0, 1, 0},
      {7, 1, 3, -8, 0, 0, 1},
      // Knob down switches the source off; windeaw keeps its value.
      {5, -1, 0, 33, 0, 5, 5},
      {6, -1, 0, 33, 5, 0, 5},
      {7, -1, 0, 33, 5, 5, 0},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = WindPage(rec);
    sim->logic.windCompSource = 2;
    for (Var label : {Var::flag3w, Var::flag4w, Var::index1w}) SetWord(*sim, label, 5);
    sim->logic.csrnr = c.line;
    SetWord(*sim, Var::swzlr1w, c.n);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.windCompSource, c.source) << c.line << " " << c.n;
    EXPECT_EQ(GetWord(*sim, Var::windeaw), c.windeaw) << c.line << " " << c.n;
    EXPECT_EQ(GetWord(*sim, Var::lcd10), c.windeaw) << c.line << " " << c.n;
    EXPECT_EQ(GetWord(*sim, Var::flag3w), c.flag3) << c.line << " " << c.n;
    EXPECT_EQ(GetWord(*sim, Var::flag4w), c.flag4) << c.line << " " << c.n;
    EXPECT_EQ(GetWord(*sim, Var::index1w), c.index1) << c.line << " " << c.n;
  }
}

// With kmhktset 1 every speed is shown converted: the hand-set 20 becomes 11, and the components
// -20, -10 and -8 become -11, -5 and -4.
TEST(WindPage, ShowsMeasuredWindsAndComponents) {
  Recorded rec;
  auto sim = WindPage(rec);
  SetWord(*sim, Var::kmhktset, 1);
  LogicPass(*sim);
  const std::pair<Var, int32_t> shown[] = {
      {Var::lcd1, 265}, {Var::lcd2, 10},  {Var::lcd3, 270}, {Var::lcd4, 11}, {Var::lcd5, 0},
      {Var::lcd6, 11},  {Var::lcd7, -11}, {Var::lcd8, -5},  {Var::lcd9, -4}, {Var::lcd10, 18}};
  for (const auto& [label, value] : shown) EXPECT_EQ(GetWord(*sim, label), value) << label;
}

}  // namespace
}  // namespace di1
