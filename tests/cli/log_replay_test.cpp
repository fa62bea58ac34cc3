// A teaching session saved as a runner script replays to the same screen,
// whatever it held: long presses, a language switch, a restart, a lesson,
// the flight situation and the time between inputs.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/script.h"
#include "core/logic/lesson.h"
#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "core/shell/restart.h"
#include "core/shell/startup.h"
#include "core/tutorial/input_recording.h"
#include "core/tutorial/step_check.h"

namespace di1::cli {
namespace {

std::unique_ptr<Runner> StartedRunner(std::ostream& out) {
  auto r = std::make_unique<Runner>();
  Host host;
  host.fatal = [](const std::string& text) { ADD_FAILURE() << text; };
  r->sim = MakeSimulator(host);
  r->sim->dataDir = DI1_BUILD_DIR;
  r->out = &out;
  StartSimulator(*r->sim);
  SyncTimers(r->clock, *r->sim);
  return r;
}

std::string Screen(const Simulator& sim) {
  std::string text;
  for (int row = 0; row < kScreenRows; ++row) text += ScreenRowText(sim, row) + "\n";
  return text;
}

// A session as a front end records it: each input at the clock's time.
struct Session {
  std::ostringstream out;
  std::unique_ptr<Runner> r = StartedRunner(out);
  InputRecording recording;
  Session() { BeginRecording(recording, 0); }

  void Wait(int64_t ms) { Advance(r->clock, *r->sim, ms); }
  void Input(void (*handler)(Simulator&)) {
    handler(*r->sim);
    SyncTimers(r->clock, *r->sim);
    RecordInput(recording, r->clock.nowMs, CommandOfHandler(handler));
    Noted();
  }
  void Noted() {
    RecordLanguageAndLesson(recording, r->clock.nowMs, r->sim->language, r->sim->logic.lessonNo);
  }
};

TEST(LogReplay, ASavedSessionReplaysToTheSameScreen) {
  Session s;
  Simulator& sim = *s.r->sim;
  s.Wait(1300);
  s.Input(TasterDn_Click);
  s.Wait(450);
  s.Input(KnopfInc10_Click);
  s.Input(Option6_Click);
  s.Wait(2600);
  // A long press: mouse down, two and a half seconds, release.
  const int64_t pressed = s.r->clock.nowMs;
  TasterDn_MouseDown(sim);
  SyncTimers(s.r->clock, sim);
  s.Wait(2500);
  TasterDn_Click(sim);
  RecordInput(s.recording, pressed, "hold DN 2500");
  s.Wait(700);
  mnuEnglisch_Click(sim);  // the language menu
  SyncTimers(s.r->clock, sim);
  s.Noted();
  s.Wait(900);
  s.Input(Option5_Click);
  s.Wait(1234);
  SetLesson(sim, 7);  // the learn window
  s.Noted();
  s.Input(TasterEnter_Click);
  s.Wait(3100);
  RestartSimulator(sim);  // File > Restart
  SyncTimers(s.r->clock, sim);
  RecordInput(s.recording, s.r->clock.nowMs, "restart");
  s.Wait(1500);
  s.Input(TasterMenu_Click);
  s.Input(KnopfInc_Click);
  s.Wait(5555);  // the heading turns on

  const std::string script = RecordingScript(s.recording, s.r->clock.nowMs);
  EXPECT_NE(script.find("hold DN 2500\n"), std::string::npos) << script;
  EXPECT_NE(script.find("lang en\n"), std::string::npos) << script;
  EXPECT_NE(script.find("lesson 7\n"), std::string::npos) << script;

  std::ostringstream out, err;
  auto replay = StartedRunner(out);
  std::istringstream in(script);
  ASSERT_EQ(RunScript(*replay, AllCommands(), in, false, err), 0) << err.str() << script;
  EXPECT_EQ(Screen(*replay->sim), Screen(sim)) << script;
  EXPECT_TRUE(replay->sim->logic == sim.logic) << script;
  EXPECT_EQ(replay->sim->language, sim.language);
  EXPECT_EQ(replay->clock.nowMs, s.r->clock.nowMs);
}

TEST(LogReplay, ScriptNamesEveryPanelInput) {
  for (auto handler :
       {TasterEnter_Click, TasterMenu_Click, TasterUp_Click, TasterDn_Click, TasterHelp_Click, TasterF1_Click,
        TasterVol_Click, TasterPwrOn_Click, KnopfDec10_Click, KnopfDec_Click, KnopfInc_Click,
        KnopfInc10_Click, Option3_Click, Option4_Click, Option5_Click, Option6_Click}) {
    const std::string command = CommandOfHandler(handler);
    ASSERT_FALSE(command.empty());
    const CommandTable table = AllCommands();
    EXPECT_TRUE(table.count(command.substr(0, command.find(' ')))) << command;
  }
  EXPECT_EQ(CommandOfHandler(Timer1_Timer), "");
}

}  // namespace
}  // namespace di1::cli
