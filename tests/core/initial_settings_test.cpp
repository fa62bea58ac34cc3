#include <gtest/gtest.h>

#include "core/lcd/display.h"
#include "core/logic/route_math.h"
#include "core/shell/initial_settings.h"
#include "core/shell/startup.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::Panel;

TEST(InitialSettings, DeviceWordsAfterStartUp) {
  struct Case {
    const char* label;
    int32_t value;
  } cases[] = {
      {"seitmaxset", 3}, {"infnr4w", 27},   {"polglzxw", 42}, {"glzw", 40},      {"elevmw", 600},
      {"wpgotow", 7},    {"gpsonw", 1},     {"routsatzw", 0}, {"routnrw", 1},    {"legnrw", 2},
      {"txtnrw", 0},     {"setpnrw", 1},    {"windtypw", 0},  {"zeitkmw", 15},   {"caoptw", 80},
      {"vasfiasw", 100}, {"alarmlurw", 2},  {"infnr1w", 25},  {"infnr6w", 29},   {"fbelw", 33},
      {"pol2mxw", 167},  {"wpfendw", 200},  {"wpsendw", 200}, {"rtfvonw", 1},    {"rtfnachw", 0},
      {"alarmhoew", 100}, {"skal23w", 1},   {"sektoffw", 2},  {"kompeinset", 1}, {"tonfiltset", 2},
  };
  Panel p;
  for (const Case& c : cases) EXPECT_EQ(GetWord(*p.sim, c.label), c.value) << c.label;
  EXPECT_TRUE(p.rec.fatals.empty());
}

TEST(InitialSettings, PilotNameIsThreeMarksAndFifteenZeros) {
  Panel p;
  const int32_t base = LabelIndex(*p.sim, "namesp");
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

  EXPECT_EQ(p.sim->timers.timer3.tag, "Kreisflug");
  EXPECT_EQ(p.sim->render.savedMainCursor, 3);
  EXPECT_EQ(p.sim->render.savedMenuCursor, 0);
  EXPECT_EQ(p.sim->render.previousPage, 100);
}

TEST(StartUp, DrawsNothingUntilTheStartActionFires) {
  Panel p;
  EXPECT_EQ(p.sim->versionText, "01");
  EXPECT_EQ(p.sim->versionDate, "13.11.2004");
  EXPECT_EQ(MainWindowCaption(*p.sim), "ZEraza          SIMULATOR DI1 / VI1V          13.11.2004");
  EXPECT_EQ(p.sim->timers.timer1.tag, "Start");
  EXPECT_EQ(p.sim->timers.timer1.intervalMs, 1000);
  p.Wait(999);
  EXPECT_EQ(p.sim->logicPasses, 0u);
  p.Wait(1);  // "Start" and the first heading tick are both due now
  EXPECT_EQ(p.sim->logicPasses, 4u);
  EXPECT_FALSE(p.sim->timers.timer1.enabled);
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
    SetWord(sim, "zeitkvw", 45);
    SetWord(sim, "txtnrw", 4);
    sim.logic.txtnr = 4;
    SetRouteEntry(sim, 2, 77);
    sim.logic.gotoWp = 99;
    const uint64_t clears = sim.display.clearCount;
    const uint32_t windTimerRuns = sim.timers.timer3.generation;

    c.click(sim);

    EXPECT_EQ(sim.language, c.language);
    EXPECT_EQ(GetWord(sim, "zeitkvw"), 30);
    EXPECT_EQ(GetWord(sim, "txtnrw"), 0);
    EXPECT_EQ(sim.logic.txtnr, 0);
    EXPECT_EQ(RouteEntry(sim, 2), 50);
    EXPECT_EQ(sim.logic.gotoWp, 7);
    EXPECT_EQ(sim.logic.heading, 0);
    EXPECT_EQ(sim.logic.windType, 0);
    EXPECT_EQ(GetWord(sim, "windtypw"), 0);
    EXPECT_EQ(sim.display.clearCount, clears + 1);
    EXPECT_EQ(sim.timers.timer1.tag, "Start");
    EXPECT_EQ(sim.timers.timer1.intervalMs, 500);
    // The wind timer is not started again: the wind stays unknown.
    EXPECT_EQ(sim.timers.timer3.generation, windTimerRuns);
    p->Wait(3000);
    EXPECT_EQ(sim.logic.windType, 0);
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
