// Unit conversions, directions relative to the track, text slots and step
// counters.

#include <gtest/gtest.h>

#include "core/logic/logic_pass.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Recorded;

TEST(UnitConversions, ReadTheirSettingAndRoundTheSingleQuotientToEven) {
  enum Kind { kVario, kSpeed, kDist, kAlt };
  struct Case {
    Kind kind;
    Var setting;
    int settingWord;  // the whole word; only its low byte is the setting
    double value;
    int32_t expected;
  } cases[] = {
      {kVario, Var::msktset, 0, 19, 19},
      {kVario, Var::msktset, 1, 19, 38},
      {kVario, Var::msktset, 1, -3, -6},
      {kSpeed, Var::kmhktset, 0, 120, 120},
      {kSpeed, Var::kmhktset, 1, 120, 65},  // 64.79
      {kSpeed, Var::kmhktset, 1, -97, -52},
      {kDist, Var::kmmiset, 0, 27, 27},
      {kDist, Var::kmmiset, 1, 27, 17},  // 16.78 statute miles
      {kDist, Var::kmmiset, 2, 27, 15},  // 14.58 nautical miles
      {kDist, Var::kmmiset, 3, 27, 27},  // unknown unit: unchanged
      // 4064.50009 in double; single precision holds 4064.5, ties go to even.
      {kDist, Var::kmmiset, 1, 6541, 4064},
      {kDist, Var::kmmiset, 1, 9552, 5936},  // 5935.49991 -> 5935.5 -> 5936
      {kAlt, Var::meftset, 0, 1553, 1553},
      {kAlt, Var::meftset, 1, 1553, 5095},
      {kAlt, Var::meftset, 1, 10000, 31999},  // limited, not 32808
      {kAlt, Var::meftset, 1, -10000, -31999},
      {kAlt, Var::meftset, 0x100, 1553, 1553},  // high byte set, setting byte 0
      {kDist, Var::kmmiset, 0x201, 27, 17},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    // The whole word is written, so the cases with 0x100 and 0x201 show that the high byte is
    // ignored.
    SetWord(*sim, c.setting, c.settingWord);
    int32_t got = 0;
    switch (c.kind) {
      case kVario:
        got = ToVarioUnit(*sim, c.value);
        break;
      case kSpeed:
        got = ToSpeedUnit(*sim, c.value);
        break;
      case kDist:
        got = ToDistUnit(*sim, c.value);
        break;
      case kAlt:
        got = ToAltUnit(*sim, c.value);
        break;
    }
    EXPECT_EQ(got, c.expected) << c.setting << "=" << c.settingWord << " value " << c.value;
  }
}

// The converter reads meftset on every call, so a change between calls takes effect at once, and
// switching back restores the metric value.
TEST(UnitConversions, FollowASettingChangedBetweenCalls) {
  Recorded rec;
  auto sim = test::MakeLogicSimulator(rec);
  EXPECT_EQ(ToAltUnit(*sim, 1000), 1000);
  SetWord(*sim, Var::meftset, 1);
  EXPECT_EQ(ToAltUnit(*sim, 1000), 3281);
  SetWord(*sim, Var::meftset, 0);
  EXPECT_EQ(ToAltUnit(*sim, 1000), 1000);
}

// The result is direction minus heading, folded into -180..179. For example, 10 - 350 = -340
// becomes 20, 190 - 10 = 180 becomes -180, 720 becomes 0 and -450 becomes -90.
TEST(RelativeDirection, FoldsIntoMinus180To179) {
  struct Case {
    int32_t direction, heading, expected;
  } cases[] = {
      {10, 350, 20},  {350, 10, -20}, {190, 10, -180}, {10, 190, -180}, {0, 0, 0},   {179, 0, 179},
      {181, 0, -179}, {359, 0, -1},   {90, 0, 90},     {0, 90, -90},    {720, 0, 0}, {-450, 0, -90},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    sim->logic.heading = c.heading;
    EXPECT_EQ(RelativeToHeading(*sim, c.direction), c.expected) << c.direction << " heading " << c.heading;
  }
}

// A slot index counts 8 characters: index 0 writes from position 0 and index 9 from position 72,
// and text runs on past its own slot. The fixture leaves positions that were never written at 'X'.
TEST(TextSlots, LongTextsRunOnAndStopAtTheSpareIndex) {
  Recorded rec;
  auto sim = test::MakeLogicSimulator(rec);
  PutTextSlot(*sim, "ABCDEFGHIJKLMNOPQR", 0);  // 18 characters
  EXPECT_EQ(test::SlotText(*sim, 0, 24), "ABCDEFGHIJKLMNOPQRXXXXXX");

  // Writing from 72, only positions 72 to 80 take characters, so "123456789" lands and "ABCDEF" is
  // dropped.
  PutTextSlot(*sim, "123456789ABCDEF", 9);  // only 9 indexes are left
  EXPECT_EQ(test::SlotText(*sim, 70, 11), "XX123456789");

  auto before = sim->logic.textSlots;
  // Index 11 starts beyond the last position, and "ZZ" at index -1 lies wholly below 0, so neither
  // call changes anything.
  PutTextSlot(*sim, "ZZ", 11);
  PutTextSlot(*sim, "ZZ", -1);
  EXPECT_EQ(sim->logic.textSlots, before);

  // Index -1 starts at -8: the first 8 characters are dropped and the last two land at positions 0
  // and 1.
  PutTextSlot(*sim, "ZZZZZZZZZZ", -1);  // the part from index 0 on lands
  EXPECT_EQ(test::SlotText(*sim, 0, 4), "ZZCD");
}

// PutWaypointName writes exactly n characters of the name from slot 4, which is position 32. A
// number below 0 reads record 0 and one above the table reads record 1200, while 999 shows
// "*POSITION".
TEST(TextSlots, WaypointNamesClampTheNumber) {
  Recorded rec;
  auto sim = test::MakeLogicSimulator(rec);
  SetWaypointRecord(sim->waypoints, 0, "NONE-RECORD");
  SetWaypointRecord(sim->waypoints, 1200, "LAST-RECORD-OF-ALL");
  struct Case {
    int32_t wp;
    int n;
    const char* text;
  } cases[] = {{46, 5, "INNSB"},
               {46, 12, "INNSBRUCK   "},
               {-4, 5, "NONE-"},
               {5000, 12, "LAST-RECORD-"},
               {999, 9, "*POSITION"}};
  for (const Case& c : cases) {
    // Refilling with 'X' lets the check after the name see that position 32 + n stays untouched.
    sim->logic.textSlots.fill('X');
    PutWaypointName(*sim, c.wp, c.n, 4);
    EXPECT_EQ(test::SlotText(*sim, 32, c.n), c.text) << c.wp;
    EXPECT_EQ(sim->logic.textSlots[32 + c.n], 'X') << c.wp;
  }
}

// ClearPageLocalWords zeroes the thirteen listed index, flag and counter labels but leaves windeaw
// at 12.
TEST(StepCounters, ClearingSetsCountersIndexesAndFlagsToZero) {
  const Var cleared[] = {Var::index1w, Var::index2w, Var::index3w, Var::flag1w,  Var::flag2w,
                         Var::flag3w,  Var::flag4w,  Var::swzlr1w, Var::swzlr2w, Var::swzlr3w,
                         Var::swzlr4w, Var::swzlr5w, Var::swzlr6w};
  Recorded rec;
  auto sim = test::MakeLogicSimulator(rec);
  for (Var label : cleared) SetWord(*sim, label, -5);
  SetWord(*sim, Var::windeaw, 12);
  ClearPageLocalWords(*sim);
  for (Var label : cleared) EXPECT_EQ(GetWord(*sim, label), 0) << label;
  EXPECT_EQ(GetWord(*sim, Var::windeaw), 12);
}

}  // namespace
}  // namespace di1
