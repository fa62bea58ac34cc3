#include "core/shell/initial_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lcd/display.h"
#include "core/lcd/screen_text.h"
#include "core/logic/route_math.h"
#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "core/shell/startup.h"
#include "tests/core/panel_fixture.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Panel;

// The field a page declares at the cursor: its word and the knob's limits.
struct FieldAtCursor {
  int32_t page, line, setting;
  std::string label;
  int32_t value, low, high;
};

// Every field of every page (and of every setting page 3 shows), selected in
// turn as the cursor keys would, right after start-up.
std::vector<FieldAtCursor> FieldsOfEveryPage(Panel& p) {
  Simulator& sim = *p.sim;
  std::vector<FieldAtCursor> fields;
  const auto visit = [&](int32_t page, int32_t setting) {
    p.ShowPage(page, 0);
    Redraw(sim);
    for (int32_t line = 0; line <= sim.cursor.lastFieldIndex; ++line) {
      sim.logic.csrnr = line;
      Redraw(sim);
      const FieldCursorState& c = sim.cursor;
      if (!c.FieldDeclared() || c.editIndex < 0 || c.editIndex > kRamSize - 2) continue;
      fields.push_back({page, line, setting, ReverseLabel(sim.mem, c.editIndex),
                        ReadWordAt(sim.mem, c.editIndex), c.editLow, c.editHigh});
    }
  };
  for (int32_t page = 0; page <= 23; ++page) {
    if (page == 3) continue;
    visit(page, 0);
  }
  for (int32_t setting = 1; setting <= 30; ++setting) {
    SetWord(sim, Var::setpnrw, setting);
    visit(3, setting);
  }
  return fields;
}

// A start value outside its field's limits would jump at the first knob
// step; every field the pages declare starts inside them.
TEST(InitialSettings, EveryFieldStartsWithinTheLimitsItsPageDeclares) {
  auto fresh = Panel::Running();
  const std::vector<FieldAtCursor> fields = FieldsOfEveryPage(*fresh);
  ASSERT_GT(fields.size(), 100u);
  for (const FieldAtCursor& f : fields) {
    if (f.low >= f.high) continue;  // a line the knob does not edit (the logic writes its word)
    EXPECT_GE(f.value, f.low) << f.label << " on page " << f.page << " setting " << f.setting << " line "
                              << f.line;
    EXPECT_LE(f.value, f.high) << f.label << " on page " << f.page << " setting " << f.setting << " line "
                               << f.line;
  }
  EXPECT_TRUE(fresh->rec.fatals.empty());
}

// The logic keeps copies of some firmware words; after start-up each copy
// says what its word says.
TEST(InitialSettings, LogicCopiesAgreeWithTheirWords) {
  const struct {
    int32_t LogicState::*copy;
    Var label;
  } pairs[] = {
      {&LogicState::routeSet, Var::routsatzw},
      {&LogicState::routeNo, Var::routnrw},
      {&LogicState::legNo, Var::legnrw},
      {&LogicState::txtnr, Var::txtnrw},
      {&LogicState::mcSetting, Var::mcw},
      {&LogicState::setting, Var::setpnrw},
      {&LogicState::windType, Var::windtypw},
      {&LogicState::gotoWp, Var::wpgotow},
      {&LogicState::glideRatio, Var::glzw},
      {&LogicState::fieldElevation, Var::elevmw},
      {&LogicState::sectorFirstStart, Var::wpfanfw},
      {&LogicState::sectorFirstEnd, Var::wpfendw},
      {&LogicState::sectorFirstGoal, Var::wpszielw},
      {&LogicState::routeFrom, Var::rtfvonw},
      {&LogicState::routeTo, Var::rtfnachw},
      {&LogicState::sectorSecondStart, Var::wpsanfw},
      {&LogicState::sectorSecondEnd, Var::wpsendw},
      {&LogicState::sectorSecondGoal, Var::wpfzielw},
  };
  Panel p;
  for (const auto& pair : pairs)
    EXPECT_EQ(p.sim->logic.*pair.copy, GetWord(*p.sim, pair.label)) << pair.label;
  for (int line = 1; line <= 6; ++line)
    EXPECT_EQ(p.sim->logic.infoType[line], GetWord(*p.sim, InfoTypeVar(line))) << "info line " << line;
}

// The demonstration route the pages show is the route the logic counts.
TEST(InitialSettings, RouteAndLegAgree) {
  Panel p;
  const Simulator& sim = *p.sim;
  const LogicState& lg = sim.logic;
  ASSERT_GT(lg.legCount, 0);
  for (int e = 0; e < kRouteEntries; ++e)
    EXPECT_EQ(RouteEntry(sim, e) != 0, e < lg.legCount) << "entry " << e;
  EXPECT_GE(lg.legNo, 1);
  EXPECT_LT(lg.legNo, lg.legCount);
  EXPECT_NE(lg.gotoWp, 0);
  EXPECT_GE(lg.pageListLast, 1);
  for (int i = 1; i <= lg.pageListLast; ++i) {
    EXPECT_GE(lg.pageList[i], 1) << i;
    EXPECT_LE(lg.pageList[i], 23) << i;
  }
}

// The text slots all start as one visible placeholder; the spare code after
// them is not a text position and stays 0.
TEST(InitialSettings, TextSlotsStartAsOnePlaceholder) {
  Panel p;
  const LogicState& lg = p.sim->logic;
  EXPECT_GT(lg.textSlots[0], ' ');
  for (int i = 0; i < 80; ++i) EXPECT_EQ(lg.textSlots[i], lg.textSlots[0]) << i;
  EXPECT_EQ(lg.textSlots[80], 0);
}

// The circling wind is measured from the start, as the option buttons say.
TEST(InitialSettings, TheCirclingWindIsMeasuredFromTheStart) {
  auto p = Panel::Running();
  EXPECT_EQ(p->sim->logic.windType, 0);
  p->Wait(2000);
  EXPECT_EQ(p->sim->logic.windType, 2);
}

TEST(InitialSettings, PilotNameIsThreeMarksAndFifteenZeros) {
  Panel p;
  const int32_t base = LabelIndex(*p.sim, Var::namesp);
  p.sim->mem.ram[base + 10] = 0x55;  // a later start must clear it again
  WriteInitialSettings(*p.sim);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(p.sim->mem.ram[base + i], i < 3 ? 27 : 0) << "byte " << i;
}

TEST(InitialSettings, PilotNameAtTheEndOfTheImageStaysInside) {
  test::Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  test::SetSymbols(*sim, test::MadeUpSymbols(kRamSize - 2));
  WriteInitialSettings(*sim);
  EXPECT_EQ(sim->mem.ram[kRamSize - 2], 27);
  EXPECT_EQ(sim->mem.ram[kRamSize - 1], 27);
  EXPECT_TRUE(rec.fatals.empty());
}

TEST(StartUp, DrawsNothingUntilTheStartActionFires) {
  Panel p;
  EXPECT_EQ(p.sim->versionText, "01");
  EXPECT_EQ(p.sim->versionDate, "13.11.2004");
  EXPECT_EQ(MainWindowCaption(*p.sim), "ZEraza          SIMULATOR DI1 / VI1V          13.11.2004");
  EXPECT_EQ(p.sim->timers.delayedAction, DelayedAction::Start);
  EXPECT_EQ(p.sim->timers[TimerId::Delayed].intervalMs, 1000);
  p.Wait(999);
  EXPECT_EQ(p.sim->logicPasses, 0u);
  p.Wait(1);  // "Start" and the first heading tick are both due now
  EXPECT_EQ(p.sim->logicPasses, 4u);
  EXPECT_FALSE(p.sim->timers[TimerId::Delayed].enabled);
}

TEST(StartUp, MissingDataFileEndsBeforeAnythingRuns) {
  test::Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  sim->dataDir = test::ScratchDir("no-data-files");
  EXPECT_THROW(StartSimulator(*sim), FatalError);
  ASSERT_EQ(rec.fatals.size(), 1u);
  EXPECT_EQ(rec.fatals[0], "ZEraza.da1 missing!");
  EXPECT_EQ(sim->logicPasses, 0u);
}

TEST(StartUp, PanelTextsAreAskedForOncePerPanelInitialisation) {
  test::Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  sim->dataDir = test::PanelDataDir();
  std::vector<int16_t> languages;
  sim->host.panelTextsDue = [&] { languages.push_back(sim->language); };
  StartSimulator(*sim);
  mnuEnglisch_Click(*sim);
  mnuDeutsch_Click(*sim);
  EXPECT_EQ(languages, (std::vector<int16_t>{0, -1, 0}));
}

TEST(LanguageSwitch, ReturnsTheInstrumentToItsStartState) {
  struct Case {
    const char* name;
    void (*click)(Simulator&);
    int16_t language;
  } cases[] = {{"English", mnuEnglisch_Click, -1}, {"German", mnuDeutsch_Click, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    p->Wait(2000);  // the circling wind is known, the heading has turned
    SetWord(sim, Var::zeitkvw, 45);
    SetWord(sim, Var::txtnrw, 4);
    sim.logic.txtnr = 4;
    SetRouteEntry(sim, 2, 77);
    sim.logic.gotoWp = 99;
    sim.logic.lessonNo = 7;  // the learn window stays on its lesson
    const uint64_t clears = sim.display.clearCount;
    const uint32_t windTimerRuns = sim.timers[TimerId::Wind].generation;

    c.click(sim);

    EXPECT_EQ(sim.language, c.language);
    EXPECT_EQ(GetWord(sim, Var::zeitkvw), 30);
    EXPECT_EQ(GetWord(sim, Var::txtnrw), 0);
    EXPECT_EQ(sim.logic.txtnr, 0);
    EXPECT_EQ(RouteEntry(sim, 2), 50);
    EXPECT_EQ(sim.logic.gotoWp, 7);
    EXPECT_EQ(sim.logic.lessonNo, 7);
    EXPECT_EQ(sim.logic.heading, 0);
    EXPECT_EQ(sim.logic.windType, 0);
    EXPECT_EQ(GetWord(sim, Var::windtypw), 0);
    EXPECT_EQ(sim.display.clearCount, clears + 1);
    EXPECT_EQ(sim.timers.delayedAction, DelayedAction::Start);
    EXPECT_EQ(sim.timers[TimerId::Delayed].intervalMs, 500);
    // The wind is measured afresh, as after start-up: two seconds later.
    EXPECT_EQ(sim.timers[TimerId::Wind].generation, windTimerRuns + 1);
    p->Wait(1999);
    EXPECT_EQ(sim.logic.windType, 0);
    p->Wait(1);
    EXPECT_EQ(sim.logic.windType, 2);
    EXPECT_EQ(GetWord(sim, Var::windtypw), 2);
  }
}

// The RAM bytes a language switch writes: every byte that loses one of two
// different fill patterns.
std::vector<bool> BytesTheSwitchWrites() {
  std::vector<bool> written(kRamSize, false);
  for (uint8_t fill : {uint8_t{0xA5}, uint8_t{0x5A}}) {
    Panel p;
    p.sim->mem.ram.fill(fill);
    mnuEnglisch_Click(*p.sim);
    for (int i = 0; i < kRamSize; ++i)
      if (p.sim->mem.ram[i] != fill) written[i] = true;
  }
  return written;
}

std::string ScreenText(const Simulator& sim) { return ScreenText(sim.render, ScreenTextForm::Shown); }

// Speed command and straight flight (the heading stands still), with the
// straight-flight wind measured.
void FlyStraightOnSpeedCommand(Panel& p) {
  Option4_Click(*p.sim);
  Option6_Click(*p.sim);
  p.Wait(2000);
}

TEST(LanguageSwitch, LeavesNothingOfEarlierEditsButTheFlightSituation) {
  auto fresh = Panel::Running();
  auto edited = Panel::Running();
  FlyStraightOnSpeedCommand(*fresh);
  FlyStraightOnSpeedCommand(*edited);
  Simulator& sim = *edited->sim;

  edited->ShowPage(14, 0);  // insert a seventh route entry
  SetWord(sim, Var::index1w, 2);
  SetWord(sim, Var::flag1w, 1);
  Redraw(sim);
  ASSERT_EQ(sim.logic.legCount, 7);

  edited->ShowPage(18, 3);  // a goto target from the nearest-waypoint list
  TasterEnter_Click(sim);
  ASSERT_EQ(sim.logic.gotoFromList, 1);
  SetWord(sim, Var::flag1w, 1);  // the buoy marker on the main page
  Redraw(sim);
  ASSERT_EQ(sim.logic.buoyMode, 1);

  edited->ShowMenu(0, 2, 1, 3);  // a setting of the settings submenu...
  TasterEnter_Click(sim);
  TasterMenu_Click(sim);  // ...and back to the submenu
  ASSERT_EQ(sim.logic.menues1, 2);

  edited->ShowPage(3, 0);  // on through the page sequence
  TasterEnter_Click(sim);
  TasterEnter_Click(sim);
  ASSERT_EQ(sim.logic.pageListPos, 2);

  SetWord(sim, Var::mcw, 25);
  SetWord(sim, Var::zeitkvw, 45);
  sim.logic.windDir = 120;  // the wind set by hand
  sim.logic.windSpeed = 33;
  sim.logic.windFlags = 3;
  edited->ShowPage(9, 1);  // the wind page sets its flag in every pass
  ASSERT_EQ(GetWord(sim, Var::flag1w), 1);

  const auto ramBefore = sim.mem.ram;
  mnuEnglisch_Click(sim);
  mnuEnglisch_Click(*fresh->sim);
  Simulator& ref = *fresh->sim;

  EXPECT_TRUE(sim.logic == ref.logic);
  EXPECT_EQ(test::RouteEntries(sim), test::RouteEntries(ref));
  EXPECT_TRUE(sim.routes.entries == ref.routes.entries);
  EXPECT_EQ(sim.routes.legDist, ref.routes.legDist);
  EXPECT_EQ(sim.routes.legBearing, ref.routes.legBearing);
  EXPECT_EQ(sim.render.previousPage, ref.render.previousPage);
  // What the switch writes is a fresh start's; every other byte is kept.
  const std::vector<bool> written = BytesTheSwitchWrites();
  int wrong = 0;
  for (int i = 0; i < kRamSize && wrong < 10; ++i) {
    const uint8_t expected = written[i] ? ref.mem.ram[i] : ramBefore[i];
    if (sim.mem.ram[i] != expected) {
      ++wrong;
      ADD_FAILURE() << "RAM index " << i << (written[i] ? " (written)" : " (kept)") << ": "
                    << int{sim.mem.ram[i]} << " instead of " << int{expected};
    }
  }
  // The flight situation stays.
  EXPECT_EQ(sim.logic.varioMode, 1);
  EXPECT_EQ(sim.logic.straightFlight, 1);
  EXPECT_EQ(GetWord(sim, Var::sfmodew), 1);
  EXPECT_EQ(GetWord(sim, Var::gpgerade5w), 1);
  EXPECT_FALSE(sim.timers[TimerId::Heading].enabled);

  // Half a second later both show the same page, and the menu key opens
  // the main menu on both.
  edited->Wait(500);
  fresh->Wait(500);
  EXPECT_TRUE(sim.logic == ref.logic);
  EXPECT_EQ(ScreenText(sim), ScreenText(ref));
  EXPECT_TRUE(sim.display.bits == ref.display.bits);
  EXPECT_EQ(sim.cursor.statusText, ref.cursor.statusText);
  EXPECT_EQ(sim.help.text, ref.help.text);
  TasterMenu_Click(sim);
  TasterMenu_Click(ref);
  EXPECT_EQ(sim.logic.menues1, 0);
  EXPECT_TRUE(sim.logic == ref.logic);
  EXPECT_EQ(ScreenText(sim), ScreenText(ref));
}

// A switch starts the wind measurement afresh, of the direction of flight
// the option buttons show, whatever was under way before.
TEST(LanguageSwitch, MeasuresTheWindOfTheDirectionSelected) {
  struct Case {
    const char* name;
    void (*click)(Simulator&);
    int32_t windType;
  } cases[] = {{"circling", Option5_Click, 2}, {"straight", Option6_Click, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    p->Wait(2000);
    c.click(sim);
    p->Wait(1000);  // the measurement is half done
    mnuEnglisch_Click(sim);
    p->Wait(1999);
    EXPECT_EQ(sim.logic.windType, 0);
    EXPECT_EQ(GetWord(sim, Var::windtypw), 0);
    p->Wait(1);
    EXPECT_EQ(sim.logic.windType, c.windType);
    EXPECT_EQ(GetWord(sim, Var::windtypw), c.windType);
  }
}

TEST(CompanionWindows, ClosingThemResetsTheirPanelState) {
  Panel p;
  p.sim->help.visible = true;
  HelpWindow_Unload(*p.sim);
  EXPECT_FALSE(p.sim->help.visible);

  p.StopFlightTimers();
  p.Wait(1000);
  const uint64_t clears = p.sim->display.clearCount;
  const uint64_t passes = p.sim->logicPasses;
  InfoWindow_Unload(*p.sim);
  SyncTimers(p.clock, *p.sim);
  EXPECT_EQ(p.sim->display.clearCount, clears + 1);
  p.Wait(499);
  EXPECT_EQ(p.sim->logicPasses, passes);  // blank for half a second
  p.Wait(1);
  EXPECT_EQ(p.sim->logicPasses, passes + 2);
}

}  // namespace
}  // namespace di1
