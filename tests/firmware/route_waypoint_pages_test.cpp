// The route, waypoint and sector pages of the demonstration firmware give
// the logic the fields it expects: step counters where it consumes steps,
// and on the route leg page a field on cursor line 13 (reaching it moves
// on to the next leg) behind the end point's fields from line 10.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/firmware/firmware_fixture.h"
#include "tests/firmware/rom_runner.h"

namespace di1 {
namespace {

using romasm::Language;

const romasm::BuiltFirmware& Demo() {
  static const romasm::BuiltFirmware fw = [] {
    romasm::BuildOptions complete;
    complete.complete = true;
    return romasm::BuildFirmware(test::DemonstrationSources(), complete).value;
  }();
  return fw;
}

int Index(const char* label) { return Demo().ram.Find(label)->address - 0xC000; }

struct ExpectedField {
  int field;
  const char* var;
  int low, high;
};

struct PageVariant {
  const char* name;
  int page;
  std::vector<std::pair<std::string, int>> ram;
  std::vector<ExpectedField> fields;
};

TEST(RouteAndWaypointPages, FieldsOnTheWordsTheLogicReads) {
  const PageVariant variants[] = {
      {"route overview", 12, {{"index1w", 0}}, {{1, "index1w", 0, 4}, {2, "legnrw", 0, 20}}},
      {"first sector group",
       12,
       {{"index1w", 1}},
       {{2, "swzlr1w", -10, 10}, {3, "swzlr2w", -10, 10}, {4, "swzlr3w", -10, 10}}},
      {"second sector group",
       12,
       {{"index1w", 3}},
       {{2, "swzlr1w", -10, 10}, {3, "swzlr2w", -10, 10}, {4, "swzlr3w", -10, 10}}},
      {"copy route set", 12, {{"index1w", 2}}, {{2, "rtfnachw", 0, 4}}},
      {"waypoint browse",
       13,
       {{"wpeditw", 0}},
       {{1, "wpeditw", 0, 6},
        {2, "swzlr1w", -10, 10},
        {3, "swzlr2w", -10, 10},
        {4, "swzlr3w", -10, 10},
        {5, "wpformset", 0, 1}}},
      {"waypoint number", 13, {{"wpeditw", 2}}, {{2, "swzlr1w", -10, 10}}},
      {"route leg",
       14,
       {{"gotomodset", 0}},
       {{1, "gotomodset", 0, 1},
        {2, "routsatzw", 0, 4},
        {3, "routnrw", 1, 8},
        {4, "index1w", 0, 2},
        {5, "flag1w", 0, 1},
        {6, "legnrw", 0, 20},
        {9, "swzlr1w", -10, 10},
        {10, "swzlr4w", -10, 10},
        {11, "swzlr2w", -10, 10},
        {12, "swzlr3w", -10, 10},
        {13, "legnrw", 0, 20}}},
      {"goto",
       14,
       {{"gotomodset", 1}},
       {{1, "gotomodset", 0, 1}, {2, "swzlr1w", -10, 10}, {3, "swzlr2w", -10, 10}, {4, "swzlr3w", -10, 10}}},
      {"sector", 23, {{"sektypw", 2}}, {{1, "sektoffvzw", 0, 1}, {2, "sektoffw", 0, 90}}},
  };
  for (Language lang : {Language::German, Language::English}) {
    const romasm::RomImages& rom = lang == Language::German ? Demo().german : Demo().english;
    for (const PageVariant& v : variants) {
      auto ram = v.ram;
      ram.push_back({"txtnrw", v.page});
      const test::ScriptRun run = test::RunPageScript(rom.romA, v.page, test::Ram(Demo().ram, ram));
      for (const ExpectedField& e : v.fields) {
        ASSERT_LT(e.field, static_cast<int>(run.fields.size())) << v.name;
        const test::ScriptField& f = run.fields[e.field];
        EXPECT_EQ(f.ramIndex, Index(e.var)) << v.name << " field " << e.field;
        EXPECT_EQ(f.low, e.low) << v.name << " field " << e.field;
        EXPECT_EQ(f.high, e.high) << v.name << " field " << e.field;
      }
    }
  }
}

// Leg 02 starts at entry 01, the start point; the role codes call it a turn
// point (3) on longer routes, and the page must still say START, as the route
// set-up page does for entry 01. Other legs keep the role of their code.
TEST(RouteAndWaypointPages, RouteLegPageNamesTheStartPointOfLegTwo) {
  struct Case {
    int leg, fromCode;
    const char* german;
    const char* english;
  } cases[] = {{2, 3, "VON  ABFLUG", "FROM START"},          {3, 3, "VON  WENDEPUNKT", "FROM TURN POINT"},
               {2, 4, "VON  ZIEL", "FROM FINISH"},           {1, 1, "VON  STARTPLATZ", "FROM TAKE-OFF"},
               {4, 3, "VON  WENDEPUNKT", "FROM TURN POINT"}, {2, 5, "VON  LANDEPLATZ", "FROM LANDING"}};
  for (Language lang : {Language::German, Language::English}) {
    const romasm::RomImages& rom = lang == Language::German ? Demo().german : Demo().english;
    for (const Case& c : cases) {
      const test::ScriptRun run = test::RunPageScript(
          rom.romA, 14,
          test::Ram(Demo().ram,
                    {{"txtnrw", 14}, {"gotomodset", 0}, {"legnrw", c.leg}, {"index2w", c.fromCode}}));
      const std::string expected = lang == Language::German ? c.german : c.english;
      EXPECT_EQ(run.Row(6).substr(0, expected.size()), expected) << c.leg << "/" << c.fromCode;
      EXPECT_EQ(run.Row(6).substr(expected.size()).find_first_not_of(' '), std::string::npos) << run.Row(6);
    }
  }
}

}  // namespace
}  // namespace di1
