// The waypoint page (13), the goto page (14 in goto mode) and the letter
// search.

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "core/logic/logic_pass.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/waypoint_db_lists.h"
#include "core/panel/panel_input.h"
#include "tests/core/panel_fixture.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Recorded;
using test::WaypointRecordText;

// Selects the page by writing its number into txtnrw, so the next LogicPass runs that page's
// logic.
std::unique_ptr<Simulator> OnPage(Recorded& rec, int page) {
  auto sim = test::MakeLogicSimulator(rec);
  SetWord(*sim, Var::txtnrw, page);
  return sim;
}

// Names sorted the way a database is: three "A", three "B", then "C".
void NameRecords(Simulator& sim) {
  // Index 0 is never written, because the loop starts at record 1. The lower-case "chur" at record
  // 8 checks that the letter search ignores case.
  const char* names[] = {"", "ALPHA", "ALBERT", "ARLBERG", "BRENNER", "BIELE", "BAD", "CHAM", "chur"};
  for (int n = 1; n <= 8; ++n) SetWaypointRecord(sim.waypoints, n, names[n]);
  // Every record from 990 to 1200 has the same name, so a search started there finds no other
  // first letter and runs on to its upper bound, as the last two cases expect.
  for (int n = 990; n <= 1200; ++n) SetWaypointRecord(sim.waypoints, n, "ZUG");
}

// Only the sign of n counts: 5 (BIELE) with n = 3 still stops at 7 (CHAM). Up from 3 (ARLBERG)
// lands on the first B at 4, and down from 4 lands on the last A at 3, not the first. With
// position 2, up from 1 (ALPHA) skips ALBERT, which shares "AL", and reaches 3 (ARLBERG).
TEST(LetterSearch, JumpsToTheNextGroupOfNames) {
  struct Case {
    const char* what;
    int32_t from, n;
    int position;
    int32_t upper, expected;
  } cases[] = {
      {"last A to first B", 3, 1, 1, 1200, 4},
      {"first B to last A", 4, -1, 1, 1200, 3},
      {"steps count as one", 5, 3, 1, 1200, 7},
      {"second letter up", 1, 1, 2, 1200, 3},  // AL.. -> AR..
      {"second letter down", 3, -1, 2, 1200, 2},
      {"case does not matter", 7, 1, 1, 1200, 9},  // "chur" is a C as well
      {"down to the first record", 2, -1, 1, 1200, 1},
      {"up to the last record", 1000, 1, 1, 1200, 1200},
      {"up to the route page's last", 990, 1, 1, 999, 999},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = test::MakeLogicSimulator(rec);
    NameRecords(*sim);
    EXPECT_EQ(LetterSearch(*sim, c.from, c.n, c.position, c.upper), c.expected) << c.what;
  }
}

TEST(LetterSearch, OnTheBuiltInDatabase) {
  Recorded rec;
  auto sim = test::MakeLogicSimulator(rec);
  SeedWaypoints(sim->waypoints);
  // Records 1..8 begin with "A" (the last is AUGSBURG), 9 with "B".
  EXPECT_EQ(LetterSearch(*sim, 8, 1, 1, 1200), 9);
  EXPECT_EQ(LetterSearch(*sim, 9, -1, 1, 1200), 8);
  EXPECT_EQ(LetterSearch(*sim, 1, -1, 1, 1200), 1);
  // The empty records after the first list share their blank first letter:
  // upwards from 101 the search stops at the next named record.
  EXPECT_EQ(LetterSearch(*sim, 101, 1, 1, 999), 991);
}

// Each swzlr1w count moves the shown record by 100, limited to 1..1200: 46 + 2 gives 246, 50 - 1
// gives 1, and 1150 + 1 gives 1200. wpedw follows the shown record but stops at 999. swzlr2w and
// swzlr3w run the letter search on the first and second letter.
TEST(WaypointPage, BrowsingStepsAndSearches) {
  struct Case {
    Var counter;
    int32_t from, n, shown, edited;
  } cases[] = {
      {Var::swzlr1w, 1150, 1, 1200, 999},  // limited to the database
      {Var::swzlr1w, 50, -1, 1, 1},       {Var::swzlr1w, 46, 2, 246, 246},
      {Var::swzlr2w, 3, 1, 4, 4},  // next first letter
      {Var::swzlr3w, 1, 1, 3, 3},  // next second letter
      {Var::swzlr1w, 46, 0, 46, 46},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 13);
    NameRecords(*sim);
    // Sub-page 0 is plain browsing, where the knob moves the shown record.
    SetWord(*sim, Var::wpeditw, 0);
    SetWord(*sim, Var::wpdspw, c.from);
    SetWord(*sim, c.counter, c.n);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.shownWp, c.shown) << c.counter << " " << c.from;
    EXPECT_EQ(GetWord(*sim, Var::wpdspw), c.shown) << c.counter << " " << c.from;
    EXPECT_EQ(GetWord(*sim, Var::wpedw), c.edited) << c.counter << " " << c.from;
    // The pass uses up the knob count, so the same step is not applied again on the next pass.
    EXPECT_EQ(GetWord(*sim, c.counter), 0);
    EXPECT_EQ(sim->logic.lastShownWp, c.shown);
  }
}

// On sub-page 2 the knob steps wpedw itself, also by 100 per count: 46 + 3 gives 346, 950 + 1 is
// held at 999, and 50 - 1 is held at 1. With no count, 1100 is left as it is, so the 999 limit
// only applies when stepping.
TEST(WaypointPage, EditedNumberStaysBelow1000) {
  struct Case {
    int32_t from, n, expected;
  } cases[] = {{950, 1, 999}, {50, -1, 1}, {46, 3, 346}, {1100, 0, 1100}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 13);
    SetWord(*sim, Var::wpeditw, 2);
    SetWord(*sim, Var::wpedw, c.from);
    SetWord(*sim, Var::swzlr1w, c.n);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::wpedw), c.expected) << c.from << "+" << c.n;
    EXPECT_EQ(sim->logic.editWp, c.expected) << c.from << "+" << c.n;
  }
}

// Format 0 shows seconds (30, 45). Formats 1 and 3 show thousandths of a minute: 30 s is 0.5 min,
// shown as 500, and 45 s as 750. meftset 1 shows the 1234 m elevation as 4049 ft.
TEST(WaypointPage, PositionFieldsInSecondsOrThousandthsOfAMinute) {
  struct Case {
    int format, feet;
    int32_t latSeconds, lonSeconds, elevation;
  } cases[] = {{0, 0, 30, 45, 1234}, {1, 0, 500, 750, 1234}, {3, 1, 500, 750, 4049}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 13);
    SetWaypointRecord(sim->waypoints, 300,
                      WaypointRecordText("KAISERWINKL", 47, 20, 30, 'N', 11, 5, 45, 'E', 1234, "123.450"));
    SetWord(*sim, Var::wpdspw, 300);
    SetWord(*sim, Var::wpformset, c.format);
    SetWord(*sim, Var::meftset, c.feet);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, Var::lcd1), 47);
    EXPECT_EQ(GetWord(*sim, Var::lcd2), 20);
    EXPECT_EQ(GetWord(*sim, Var::lcd3), c.latSeconds) << c.format;
    EXPECT_EQ(GetWord(*sim, Var::lcd4), 11);
    EXPECT_EQ(GetWord(*sim, Var::lcd5), 5);
    EXPECT_EQ(GetWord(*sim, Var::lcd6), c.lonSeconds) << c.format;
    EXPECT_EQ(GetWord(*sim, Var::lcd7), c.elevation) << c.feet;
    EXPECT_EQ(test::SlotText(*sim, 0, 12), "KAISERWINKL ");
    EXPECT_EQ(test::SlotText(*sim, 16, 1), "N");
    EXPECT_EQ(test::SlotText(*sim, 24, 1), "E");
    EXPECT_EQ(test::SlotText(*sim, 32, 10), "123.450  X");
  }
  // A southern and western record checks that the hemisphere letters are copied from the record,
  // not fixed to N and E.
  Recorded rec;
  auto sim = OnPage(rec, 13);
  SetWaypointRecord(sim->waypoints, 301, WaypointRecordText("SOUTH", 33, 1, 2, 'S', 70, 3, 4, 'W', 0, ""));
  SetWord(*sim, Var::wpdspw, 301);
  LogicPass(*sim);
  EXPECT_EQ(test::SlotText(*sim, 16, 1), "S");
  EXPECT_EQ(test::SlotText(*sim, 24, 1), "W");
}

// For each sub-page 0..7, one pass must zero every step counter and flag in the list, all preset
// to 2. logic.wpEditMode must then equal the sub-page chosen through wpeditw.
TEST(WaypointPage, EverySubPageClearsTheStepCounters) {
  const Var cleared[] = {Var::index1w, Var::index2w, Var::index3w, Var::flag1w,  Var::flag2w,
                         Var::flag3w,  Var::flag4w,  Var::swzlr1w, Var::swzlr2w, Var::swzlr3w,
                         Var::swzlr4w, Var::swzlr5w, Var::swzlr6w};
  for (int sub = 0; sub <= 7; ++sub) {
    Recorded rec;
    auto sim = OnPage(rec, 13);
    SetWord(*sim, Var::wpeditw, sub);
    SetWord(*sim, Var::wpdspw, 46);
    SetWord(*sim, Var::wpedw, 46);
    for (Var label : cleared) SetWord(*sim, label, 2);
    LogicPass(*sim);
    for (Var label : cleared) EXPECT_EQ(GetWord(*sim, label), 0) << label << " sub " << sub;
    EXPECT_EQ(sim->logic.wpEditMode, sub);
  }
}

// Each sub-page writes these values into its word in a single pass, without any knob input.
TEST(WaypointPage, FixedSubPages) {
  struct Case {
    int sub;
    Var label;
    int32_t value;
  } cases[] = {{1, Var::wpbojw, 991},  {3, Var::wproutw, 991},  {3, Var::lcd1, 6534},
               {3, Var::lcd2, 18},     {3, Var::lcd3, 32},      {4, Var::wpanflw, 1},
               {4, Var::wpendlw, 100}, {5, Var::wpnachcw, 200}, {6, Var::wpdbanz, 680},
               {6, Var::wpdbanf, 300}};
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 13);
    SetWord(*sim, Var::wpeditw, c.sub);
    LogicPass(*sim);
    EXPECT_EQ(GetWord(*sim, c.label), c.value) << c.sub << " " << c.label;
  }
  Recorded rec;
  auto sim = OnPage(rec, 13);
  SetWord(*sim, Var::wpeditw, 1);
  LogicPass(*sim);
  EXPECT_EQ(test::SlotText(*sim, 0, 56),
            std::string("*P003 011257XXXX*P012 031432XXXX03XXXXXX14XXXXXX32XXXXXX"));
}

// In goto mode the knob steps the target the way browsing does: 7 + 3 gives 307, limited to
// 1..1200. Unlike wpedw, the target is not held at 999: 1150 + 1 gives 1200.
TEST(GotoPage, KnobChoosesTheTargetWithinTheDatabase) {
  struct Case {
    Var counter;
    int32_t from, n, expected;
  } cases[] = {
      {Var::swzlr1w, 50, -1, 1},  // limited, not -50
      {Var::swzlr1w, 1150, 1, 1200}, {Var::swzlr1w, 7, 3, 307},
      {Var::swzlr2w, 3, 1, 4},       {Var::swzlr3w, 3, -1, 2},
  };
  for (const Case& c : cases) {
    Recorded rec;
    auto sim = OnPage(rec, 14);
    NameRecords(*sim);
    SetWord(*sim, Var::gotomodset, 1);
    // The start is set both in the logic state and in the wpgotow word, so the result does not
    // depend on which one the pass reads first.
    sim->logic.gotoWp = c.from;
    SetWord(*sim, Var::wpgotow, c.from);
    SetWord(*sim, c.counter, c.n);
    LogicPass(*sim);
    EXPECT_EQ(sim->logic.gotoWp, c.expected) << c.counter << " " << c.from;
    EXPECT_EQ(GetWord(*sim, Var::wpgotow), c.expected) << c.counter << " " << c.from;
    EXPECT_EQ(GetWord(*sim, c.counter), 0);
  }
}

// With a heading of 90 and a target due north, the relative bearing in lcd4 is -90. lcd3 holds the
// distance in tenths of a km (185), and with meftset 1 lcd1 holds the 581 m elevation in feet.
TEST(GotoPage, ShowsTheTargetRelativeToTheTrack) {
  Recorded rec;
  auto sim = OnPage(rec, 14);
  SetWord(*sim, Var::gotomodset, 1);
  SetWord(*sim, Var::wpgotow, 46);  // due north, 18.5 km
  sim->logic.heading = 90;
  SetWord(*sim, Var::meftset, 1);
  LogicPass(*sim);
  EXPECT_EQ(sim->logic.gotoWp, 46);
  EXPECT_EQ(test::SlotText(*sim, 0, 12), "INNSBRUCK   ");
  EXPECT_EQ(GetWord(*sim, Var::lcd1), 1906);  // 581 m in feet
  EXPECT_EQ(GetWord(*sim, Var::lcd2), 0);
  EXPECT_EQ(GetWord(*sim, Var::lcd3), 185);
  EXPECT_EQ(GetWord(*sim, Var::lcd4), -90);

  // Record 7 lies due east, so its bearing in lcd2 is 90, and relative to a heading of 90 that is
  // 0.
  SetWord(*sim, Var::wpgotow, 7);  // due east
  LogicPass(*sim);
  EXPECT_EQ(test::SlotText(*sim, 16, 9), "122.500  ");
  EXPECT_EQ(GetWord(*sim, Var::lcd2), 90);
  EXPECT_EQ(GetWord(*sim, Var::lcd4), 0);
}

// The screen row as text.
std::string ScreenRow(const Simulator& sim, int row) {
  // The screen is stored row by row, kScreenColumns cells to a row.
  const auto* cells = sim.render.screen.data() + row * kScreenColumns;
  return std::string(cells, cells + kScreenColumns);
}

// The database range page 13 declares is the built-in first list, and every
// built-in waypoint shows its number and name on page 13 when browsed to.
TEST(WaypointPage, EveryBuiltInWaypointShowsWhenBrowsedTo) {
  // Four knob increments move wpeditw from 0 to 4, the database-range sub-page. That range must be
  // 1 up to the size of the first built-in list. Four decrements then return to browsing before
  // the records are checked.
  auto p = test::Panel::Running();
  Simulator& sim = *p->sim;
  p->ShowPage(13, 1);
  Redraw(sim);  // the knob now edits the part shown
  for (int i = 0; i < 4; ++i) KnopfInc_Click(sim);
  ASSERT_EQ(GetWord(sim, Var::wpeditw), 4);  // the database range
  EXPECT_EQ(GetWord(sim, Var::wpanflw), 1);
  EXPECT_EQ(GetWord(sim, Var::wpendlw), static_cast<int32_t>(FirstWaypointList().size()));
  for (int i = 0; i < 4; ++i) KnopfDec_Click(sim);
  ASSERT_EQ(GetWord(sim, Var::wpeditw), 0);  // browsing

  const struct {
    std::span<const std::string_view> list;
    int first;
  } lists[] = {{FirstWaypointList(), 1}, {SecondWaypointList(), 1001}};
  // For each built-in record, row 3 must start with its number, zero-padded to four digits, then a
  // blank and the first 12 characters of its list entry. Record 7, for example, must begin with
  // "0007 ".
  for (const auto& l : lists) {
    for (size_t i = 0; i < l.list.size(); ++i) {
      const int n = l.first + static_cast<int>(i);
      SetWord(sim, Var::wpdspw, n);
      Redraw(sim);
      char number[8];
      std::snprintf(number, sizeof number, "%04d ", n);
      EXPECT_EQ(ScreenRow(sim, 3).substr(0, 17), number + std::string(l.list[i].substr(0, 12)))
          << "record " << n;
    }
  }
  // Browsing every record must not have logged any fatal error.
  EXPECT_TRUE(p->rec.fatals.empty());
}

}  // namespace
}  // namespace di1
