// The settings page (3) and the QNH and field elevation page (4).

#include <gtest/gtest.h>

#include "core/logic/logic_pass.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Recorded;

// Builds a simulator on page 3 with setting `setting` chosen, and puts pages 3, 21 and 23 into
// entries 1..3 of the page sequence.
std::unique_ptr<Simulator> OnSetting(Recorded& rec, int setting) {
  auto sim = test::MakeLogicSimulator(rec);
  SetWord(*sim, Var::txtnrw, 3);
  SetWord(*sim, Var::setpnrw, setting);
  sim->logic.pageList[1] = 3;
  sim->logic.pageList[2] = 21;
  sim->logic.pageList[3] = 23;
  return sim;
}

// Each label is preset to 77, so a match shows that the setting wrote its fixed value. kmhktset 1
// selects knots, which setting 12 shows.
TEST(SettingsPage, FixedSettings) {
  struct Case {
    int setting;
    Var label;
    int32_t value;
  } cases[] = {
      {7, Var::lcd4, 100},   {8, Var::kompnrw, 1}, {8, Var::lcd3, 45},  {8, Var::lcd7, 0},
      {12, Var::lcd1, 1},    {12, Var::lcd2, 49},  {12, Var::lcd3, 50}, {12, Var::lcd4, 49},  // knots
      {14, Var::locstdw, 1}, {14, Var::lcd1, 11},  {14, Var::lcd9, 52}, {16, Var::schriftfset, 0},
      {19, Var::nmeainw, 1},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnSetting(rec, c.setting);
    SetWord(*sim, Var::kmhktset, 1);
    SetWord(*sim, c.label, 77);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, c.label), c.value) << c.setting << " " << c.label;
  }
  // Settings without values of their own leave the display fields alone.
  for (int setting : {1, 9, 15, 18, 21}) {
    Recorded rec;
    auto sim = OnSetting(rec, setting);
    SetWord(*sim, Var::lcd1, 77);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd1), 77) << setting;
  }
}

// Only polar type 4 shows values derived from polglzxw, poliasxw and pol2mxw. Types 0 and 3 ignore
// them and show 42, 52 and 90.
TEST(SettingsPage, PolarShowsTheUsersPolarOnlyForType4) {
  struct Case {
    int type;
    int32_t ratio, speed, sink;
  } cases[] = {{4, 38, 54, 81}, {0, 42, 52, 90}, {3, 42, 52, 90}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnSetting(rec, 13);
    SetWord(*sim, Var::kmhktset, 1);
    SetWord(*sim, Var::poltypw, c.type);
    SetWord(*sim, Var::polglzxw, 38);
    SetWord(*sim, Var::poliasxw, 100);
    SetWord(*sim, Var::pol2mxw, 150);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd1), c.ratio) << c.type;
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.speed) << c.type;
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.sink) << c.type;
  }
}

// index1w picks an entry of the page sequence: 0 becomes 1, and anything past pageListLast becomes
// the last entry. The knob adds to that entry's page, and the sum stays within 1..23: 21 + 5 = 26
// → 23 and 3 - 5 = -2 → 1. seittxtselw shows the result and the counter returns to 0.
TEST(SettingsPage, PageSequenceEntries) {
  struct Case {
    int index, knob;
    int32_t indexAfter, shown;
    std::array<int32_t, 3> list;
  } cases[] = {
      {0, 0, 1, 3, {3, 21, 23}},                               // no entry chosen yet: the first
      {5, 0, 3, 23, {3, 21, 23}},                              // beyond the sequence: its last
      {2, 1, 2, 22, {3, 22, 23}}, {2, 5, 2, 23, {3, 23, 23}},  // 26 stops at 23
      {1, -5, 1, 1, {1, 21, 23}},                              // -2 stops at 1
      {0, 1, 1, 4, {4, 21, 23}},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnSetting(rec, 17);
    SetWord(*sim, Var::index1w, c.index);
    SetWord(*sim, Var::swzlr1w, c.knob);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.pageListLast, 3);
    EXPECT_EQ(GetWord(*sim, Var::index1w), c.indexAfter) << c.index << "+" << c.knob;
    EXPECT_EQ(GetWord(*sim, Var::seittxtselw), c.shown) << c.index << "+" << c.knob;
    EXPECT_EQ(GetWord(*sim, Var::swzlr1w), 0);
    std::array<int32_t, 3> list{sim->logic.pageList[1], sim->logic.pageList[2], sim->logic.pageList[3]};
    EXPECT_EQ(list, c.list) << c.index << "+" << c.knob;
  }
}

// With a sequence length of -4, 0 or 40 in seitmaxset and any of these indexes, the pass raises no
// fatal error and leaves entry 0 of the list at 0.
TEST(SettingsPage, PageSequenceSurvivesABrokenLength) {
  for (int last : {-4, 0, 40}) {
    for (int index : {-3, 0, 1, 30}) {
      Recorded rec;
      auto sim = OnSetting(rec, 17);
      SetWord(*sim, Var::seitmaxset, last);
      SetWord(*sim, Var::index1w, index);
      SetWord(*sim, Var::swzlr1w, 1);
      LogicPass(*sim);
      EXPECT_TRUE(rec.fatals.empty());
      EXPECT_EQ(sim->logic.pageList[0], 0);
    }
  }
}

TEST(SettingsPage, PilotNames) {
  struct Case {
    int index;
    int32_t flag3;
    const char* slot0;
  } cases[] = {{0, 0, "XXXXXXXXXXXXXXXXXX"}, {1, 1, "XXXXXXXXXXXXXXXXXX"}, {2, 2, "PILOT ALFA        "},
               {3, 2, "COPILOT BRAVO     "}, {4, 3, "XXXXXXXXXXXXXXXXXX"}, {-1, 3, "XXXXXXXXXXXXXXXXXX"}};
  for (const Case& c : cases) {
    for (int line : {2, 3}) {
      Recorded rec;
      auto sim = OnSetting(rec, 20);
      SetWord(*sim, Var::index1w, c.index);
      sim->logic.csrnr = line;
      LogicPass(*sim);
      EXPECT_EQ(GetWord(*sim, Var::flag3w), c.flag3) << c.index;
      EXPECT_EQ(test::SlotText(*sim, 0, 18), c.slot0) << c.index;
      EXPECT_EQ(test::SlotText(*sim, 24, 19), "PILOT ALFA        X");
      EXPECT_EQ(GetWord(*sim, Var::flag4w), line >= 3 ? 1 : 0);
    }
  }
}

// At qnhw -53, which lcd1 shows as 1013 - 53 = 960, each pass resets hmsrnpw to 0. At -52 and 0
// the offset keeps its 50.
TEST(QnhElevationPage, LowestQnhResetsTheBarometricOffset) {
  struct Case {
    int qnh;
    int32_t offsetAfter;
  } cases[] = {{-53, 0}, {-52, 50}, {0, 50}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    SetWord(*sim, Var::txtnrw, 4);
    SetWord(*sim, Var::qnhw, c.qnh);
    for (int pass = 0; pass < 2; ++pass) {
      SetWord(*sim, Var::hmsrnpw, 50);
      LogicPass(*sim);
      EXPECT_EQ(GetWord(*sim, Var::hmsrnpw), c.offsetAfter) << c.qnh;
    }
    EXPECT_EQ(GetWord(*sim, Var::lcd1), 1013 + c.qnh);
  }
}

// Each step is 100 and the result stays within 0..3000: 2950 + 100 → 3000, 50 - 100 → 0 and 600 +
// 300 = 900. The value is also mirrored into fieldElevation and lcd4.
TEST(QnhElevationPage, ElevationStepsByHundredsWithinLimits) {
  struct Case {
    int32_t from, n, expected;
  } cases[] = {{2950, 1, 3000}, {50, -1, 0}, {600, 3, 900}, {2950, 3, 3000}, {600, 0, 600}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    SetWord(*sim, Var::txtnrw, 4);
    SetWord(*sim, Var::elevmw, c.from);
    SetWord(*sim, Var::swzlr1w, c.n);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::elevmw), c.expected) << c.from << "+" << c.n;
    EXPECT_EQ(sim->logic.fieldElevation, c.expected) << c.from << "+" << c.n;
    EXPECT_EQ(GetWord(*sim, Var::lcd4), c.expected) << c.from << "+" << c.n;
    EXPECT_EQ(GetWord(*sim, Var::swzlr1w), 0);
  }
}

// meftset 1 shows feet: 2476 × 3.2808 ≈ 8123 and 600 × 3.2808 ≈ 1969. gndset 1 changes only lcd5,
// which shows 581 m or 1906 ft instead of the field elevation. The pass leaves hmgpset at 1 in
// each case.
TEST(QnhElevationPage, AltitudesInTheUsersUnit) {
  struct Case {
    int feet, ground;
    int32_t baro, gps, field, passField;
  } cases[] = {{0, 0, 2476, 2487, 600, 600},
               {0, 1, 2476, 2487, 600, 581},
               {1, 0, 8123, 8159, 1969, 1969},
               {1, 1, 8123, 8159, 1969, 1906}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    SetWord(*sim, Var::txtnrw, 4);
    SetWord(*sim, Var::meftset, c.feet);
    SetWord(*sim, Var::gndset, c.ground);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::hmgpset), 1);
    EXPECT_EQ(GetWord(*sim, Var::lcd2), c.baro);
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.gps);
    EXPECT_EQ(GetWord(*sim, Var::lcd4), c.field);
    EXPECT_EQ(GetWord(*sim, Var::lcd5), c.passField);
  }
}

}  // namespace
}  // namespace di1
