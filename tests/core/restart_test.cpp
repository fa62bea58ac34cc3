// The restart (back to a fresh program start) and the start in English.

#include "core/shell/restart.h"

#include <gtest/gtest.h>

#include "core/lcd/display.h"
#include "core/logic/lesson.h"
#include "core/logic/route_math.h"
#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "core/shell/startup.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::Panel;

// A panel started in `language` without the fixture's German start.
std::unique_ptr<Panel> StartedIn(int16_t language) {
  auto p = std::make_unique<Panel>();
  auto fresh = test::MakeTestSimulator(p->rec);
  fresh->dataDir = p->sim->dataDir;
  p->sim = std::move(fresh);
  p->clock = {};
  StartSimulator(*p->sim, language);
  SyncTimers(p->clock, *p->sim);
  return p;
}

// Everything the pilot and the logic can tell apart.
void ExpectSameInstrument(Simulator& a, Simulator& b) {
  EXPECT_EQ(a.language, b.language);
  EXPECT_TRUE(a.logic == b.logic);
  EXPECT_TRUE(a.routes.entries == b.routes.entries);
  EXPECT_TRUE(a.mem.ram == b.mem.ram);
  EXPECT_TRUE(a.render.screen == b.render.screen);
  EXPECT_TRUE(a.display.bits == b.display.bits);
  EXPECT_EQ(a.cursor.statusText, b.cursor.statusText);
  EXPECT_EQ(a.help.visible, b.help.visible);
  for (TimerId id : kAllTimers) EXPECT_EQ(a.timers[id].enabled, b.timers[id].enabled) << Index(id);
}

// Edits of every kind a student makes: a route emptied, a setting, the
// flight situation, the help, a lesson, a page.
void EditEverything(Panel& p) {
  Simulator& sim = *p.sim;
  for (int entry = 0; entry < kRouteEntries; ++entry) SetRouteEntry(sim, entry, 0);
  SetWord(sim, Var::zeitkvw, 45);
  Option4_Click(sim);
  Option6_Click(sim);
  p.Wait(2500);
  KnopfInc_Click(sim);  // MacCready
  TasterHelp_Click(sim);
  SetLesson(sim, 7);
  TasterEnter_Click(sim);  // QNH/ELEVATION
  p.Wait(300);
}

TEST(Restart, IsAFreshStartInTheCurrentLanguage) {
  for (int16_t language : {int16_t{0}, int16_t{-1}}) {
    SCOPED_TRACE(language);
    auto edited = StartedIn(language);
    edited->Wait(1000);
    EditEverything(*edited);
    RestartSimulator(*edited->sim);
    SyncTimers(edited->clock, *edited->sim);
    EXPECT_TRUE(edited->sim->display.bits == Display{}.bits);  // empty until the first draw
    EXPECT_EQ(edited->sim->logic.lessonNo, 0);
    EXPECT_EQ(edited->sim->logic.varioMode, 0);
    EXPECT_EQ(edited->sim->logic.straightFlight, 0);
    EXPECT_FALSE(edited->sim->help.visible);

    auto fresh = StartedIn(language);
    ExpectSameInstrument(*edited->sim, *fresh->sim);
    // From here on both run alike: the first draw, the wind, the heading.
    for (int64_t ms : {999, 1, 1000, 2500}) {
      SCOPED_TRACE(ms);
      edited->Wait(ms);
      fresh->Wait(ms);
      ExpectSameInstrument(*edited->sim, *fresh->sim);
    }
    EXPECT_EQ(edited->sim->logic.windType, 2);
    EXPECT_EQ(RouteEntry(*edited->sim, 2), 50);
  }
}

// The clock starts every timer afresh: the heading turns a second after the
// restart, not on the old rhythm.
TEST(Restart, StartsEveryTimerAfresh) {
  auto p = Panel::Running();
  p->Wait(600);
  const int32_t before = p->sim->logic.heading;
  RestartSimulator(*p->sim);
  SyncTimers(p->clock, *p->sim);
  p->Wait(999);
  EXPECT_EQ(p->sim->logic.heading, 0) << before;
  p->Wait(1);
  EXPECT_EQ(p->sim->logic.heading, 10);
}

// A start in English is the start in German but for the language: the wind
// is measured two seconds after it and the page is drawn after a second.
TEST(StartUp, InEnglishIsTheSameStartAsInGerman) {
  auto german = StartedIn(0);
  auto english = StartedIn(-1);
  EXPECT_EQ(english->sim->language, -1);
  for (int64_t ms : {0, 1000, 1000, 1000}) {
    german->Wait(ms);
    english->Wait(ms);
    EXPECT_TRUE(german->sim->logic == english->sim->logic) << ms;
    for (TimerId id : kAllTimers)
      EXPECT_EQ(german->sim->timers[id].enabled, english->sim->timers[id].enabled) << Index(id);
  }
  EXPECT_EQ(english->sim->logic.windType, 2);
  EXPECT_EQ(GetWord(*english->sim, Var::windtypw), 2);
}

}  // namespace
}  // namespace di1
