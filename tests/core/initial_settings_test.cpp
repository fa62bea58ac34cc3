#include <gtest/gtest.h>

#include "core/lcd/display.h"
#include "core/logic/route_math.h"
#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "core/shell/initial_settings.h"
#include "core/shell/startup.h"
#include "tests/core/panel_fixture.h"
#include "tests/support/logic_fixture.h"

namespace di1 {
namespace {

using test::Panel;

TEST(InitialSettings, DeviceWordsAfterStartUp) {
  struct Case {
    Var label;
    int32_t value;
  } cases[] = {
      {Var::seitmaxset, 3}, {Var::infnr4w, 27},   {Var::polglzxw, 42}, {Var::glzw, 40},      {Var::elevmw, 600},
      {Var::wpgotow, 7},    {Var::gpsonw, 1},     {Var::routsatzw, 0}, {Var::routnrw, 1},    {Var::legnrw, 2},
      {Var::txtnrw, 0},     {Var::setpnrw, 1},    {Var::windtypw, 0},  {Var::zeitkmw, 15},   {Var::caoptw, 80},
      {Var::vasfiasw, 100}, {Var::alarmlurw, 2},  {Var::infnr1w, 25},  {Var::infnr6w, 29},   {Var::fbelw, 33},
      {Var::pol2mxw, 167},  {Var::wpfendw, 200},  {Var::wpsendw, 200}, {Var::rtfvonw, 1},    {Var::rtfnachw, 0},
      {Var::alarmhoew, 100}, {Var::skal23w, 1},   {Var::sektoffw, 2},  {Var::kompeinset, 1}, {Var::tonfiltset, 2},
  };
  Panel p;
  for (const Case& c : cases) EXPECT_EQ(GetWord(*p.sim, c.label), c.value) << c.label;
  EXPECT_TRUE(p.rec.fatals.empty());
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

TEST(InitialSettings, LogicStateAfterStartUp) {
  Panel p;
  const LogicState& lg = p.sim->logic;
  EXPECT_EQ(lg.legCount, 6);
  EXPECT_EQ(lg.lastShownWp, 46);
  EXPECT_EQ(lg.gotoWp, 7);
  EXPECT_EQ(lg.glideRatio, 40);
  EXPECT_EQ(lg.fieldElevation, 600);
  EXPECT_EQ(lg.windFlags, 1);
  EXPECT_EQ(lg.windCompTrack, -10);
  EXPECT_EQ(lg.setting, 1);

  const int32_t route[] = {46, 46, 50, 100, 46, 46};
  for (int e = 0; e < kRouteEntries; ++e) EXPECT_EQ(RouteEntry(*p.sim, e), e < 6 ? route[e] : 0) << e;

  const int32_t pages[] = {3, 21, 23, 3, 3, 3, 3, 3, 3};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lg.pageList[i + 1], pages[i]) << i + 1;
  EXPECT_EQ(lg.pageListLast, 3);

  const int32_t info[] = {25, 3, 5, 27, 28, 29};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lg.infoType[i + 1], info[i]) << i + 1;

  for (int i = 0; i < 80; ++i) EXPECT_EQ(lg.textSlots[i], 'X') << i;
  EXPECT_EQ(lg.textSlots[80], 0);  // the spare code is not a text position

  EXPECT_EQ(p.sim->timers.windMeasurement, WindMeasurement::Circling);
  EXPECT_EQ(p.sim->render.savedMainCursor, 3);
  EXPECT_EQ(p.sim->render.savedMenuCursor, 0);
  EXPECT_EQ(p.sim->render.previousPage, 100);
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
    // The wind timer is not started again: the wind stays unknown.
    EXPECT_EQ(sim.timers[TimerId::Wind].generation, windTimerRuns);
    p->Wait(3000);
    EXPECT_EQ(sim.logic.windType, 0);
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

// The screen buffer as 12 lines of text.
std::string ScreenText(const Simulator& sim) {
  std::string text;
  for (int row = 0; row < kScreenRows; ++row) {
    const auto* cells = sim.render.screen.data() + row * kScreenColumns;
    text.append(cells, cells + kScreenColumns).push_back('\n');
  }
  return text;
}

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
  EXPECT_EQ(sim.render.savedMenuCursor, ref.render.savedMenuCursor);
  EXPECT_EQ(sim.render.savedSubmenuCursor, ref.render.savedSubmenuCursor);
  EXPECT_EQ(sim.render.savedMainCursor, ref.render.savedMainCursor);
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

TEST(LanguageSwitch, AWindMeasurementUnderWayIsDropped) {
  struct Case {
    const char* name;
    void (*click)(Simulator&);
    int32_t windTypeWhenChosenAgain;
  } cases[] = {{"circling", Option5_Click, 2}, {"straight", Option6_Click, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    p->Wait(2000);
    c.click(sim);
    p->Wait(1000);  // the measurement is half done
    mnuEnglisch_Click(sim);
    p->Wait(5000);
    EXPECT_EQ(sim.logic.windType, 0);
    EXPECT_EQ(GetWord(sim, Var::windtypw), 0);
    c.click(sim);  // choosing a direction measures again
    p->Wait(2000);
    EXPECT_EQ(sim.logic.windType, c.windTypeWhenChosenAgain);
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
