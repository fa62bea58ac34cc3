/*
 * Drives the panel's input handlers on a simulator started as the program starts it. It checks the
 * cursor line, the page or menu screen, the knob's word, the help window, the logic pass count and
 * the delayed timer. The knob moves the cursor on the menu page and edits the selected word
 * elsewhere. Holding a cursor button on the main page fires a long press, and the following
 * release is absorbed. Buttons are found by name in the panel input table, and key codes are
 * checked to act as buttons.
 */
#include "core/panel/panel_input.h"

#include <gtest/gtest.h>

#include "core/logic/navigation.h"
#include "core/panel/panel_inputs.h"
#include "core/panel/timer_actions.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::KeyEffect;
using test::OnMainPage;
using test::Panel;

TEST(KnobOnMenuPage, MovesTheCursorWithinTheLines) {
  // The whole event: the knob clamps to 0..last line, then the menu logic
  // and the field cursor take up line 0 (not selectable on screen 1, a
  // change to screen 1 from screen 2).
  struct Case {
    int32_t screen, from;
    void (*click)(Simulator&);
    int32_t toScreen, to;
  } cases[] = {
      {0, 3, KnopfInc10_Click, 0, 5},  {0, 3, KnopfInc_Click, 0, 4},   {0, 3, KnopfDec_Click, 0, 2},
      {0, 5, KnopfInc_Click, 0, 5},    {0, 3, KnopfDec10_Click, 0, 1}, {0, 1, KnopfDec_Click, 0, 1},
      {1, 3, KnopfDec10_Click, 0, 10}, {1, 2, KnopfDec_Click, 1, 1},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running();
    p->ShowMenu(c.screen, 0, 0, c.from);
    p->sim->cursor.lastFieldIndex = 5;
    const int32_t zeitkvw = GetWord(*p->sim, Var::zeitkvw);
    c.click(*p->sim);
    const std::string where = "screen " + std::to_string(c.screen) + " from " + std::to_string(c.from);
    EXPECT_EQ(p->sim->logic.menues0, c.toScreen) << where;
    EXPECT_EQ(p->sim->logic.csrnr, c.to) << where;
    EXPECT_EQ(GetWord(*p->sim, Var::zeitkvw), zeitkvw) << where;
  }
}

// On the main page the knob steps zeitkvw within 0..100 from 30 to 31, and the cursor stays where
// it was.
TEST(KnobOnOtherPages, EditsTheSelectedFieldAndLeavesTheCursor) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  const int32_t csr = sim.logic.csrnr;
  sim.cursor.editIndex = LabelIndex(sim, Var::zeitkvw);
  sim.cursor.editLow = 0;
  sim.cursor.editHigh = 100;
  KnopfInc_Click(sim);
  EXPECT_EQ(GetWord(sim, Var::zeitkvw), 31);
  EXPECT_EQ(sim.logic.csrnr, csr);
}

// Lines clamp to 0..9, so up from 0 and down from 9 stay put. Every click, moving or not, runs two
// logic passes.
TEST(CursorButtons, MoveOneLineWithinTheFieldsAndRedraw) {
  struct Case {
    int32_t from;
    void (*click)(Simulator&);
    int32_t to;
  } cases[] = {
      {0, TasterUp_Click, 0},
      {4, TasterUp_Click, 3},
      {4, TasterDn_Click, 5},
      {9, TasterDn_Click, 9},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running();
    p->sim->logic.csrnr = c.from;
    p->sim->cursor.lastFieldIndex = 9;
    const uint64_t passes = p->sim->logicPasses;
    c.click(*p->sim);
    EXPECT_EQ(p->sim->logic.csrnr, c.to) << "from " << c.from;
    EXPECT_EQ(p->sim->logicPasses, passes + 2) << "from " << c.from;
  }
}

// Only delayed actions can tick once the flight timers are stopped. The count is taken after the
// click, so no new pass in 3000 ms shows the action was cancelled.
TEST(CursorButtons, AClickCancelsAPendingDelayedAction) {
  for (DelayedAction action : {DelayedAction::Start, DelayedAction::Flag1w, DelayedAction::CsrMC}) {
    SCOPED_TRACE(testing::PrintToString(action));
    auto p = Panel::Running();
    p->StopFlightTimers();
    StartDelayedAction(p->sim->timers, action, 500);
    TasterDn_Click(*p->sim);
    const uint64_t passes = p->sim->logicPasses;
    p->Wait(3000);
    EXPECT_EQ(p->sim->logicPasses, passes);
    EXPECT_FALSE(p->sim->panel.longPress);
  }
}

TEST(LongPress, HoldingACursorButtonTwoSecondsOnTheMainPage) {
  for (const char* name : {"DN", "UP"}) {
    SCOPED_TRACE(name);
    const PanelInput& button = *FindPanelInput(name);
    ASSERT_NE(button.press, nullptr);
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    sim.logic.csrnr = 6;
    sim.cursor.lastFieldIndex = 9;
    button.press(sim);
    p->Wait(2500);
    EXPECT_EQ(sim.logic.csrnr, 3);
    EXPECT_TRUE(sim.panel.longPress);
    button.click(sim);  // the release over the button: the long press has acted
    EXPECT_EQ(sim.logic.csrnr, 3);
    EXPECT_FALSE(sim.panel.longPress);
    button.click(sim);  // the next click moves again
    EXPECT_NE(sim.logic.csrnr, 3);
  }
}

// Two seconds already set the flag. The next handled key only clears it, with no pass and the line
// left at 3.
TEST(LongPress, ReleasedOutsideTheButtonTheNextClickOnlyClearsTheFlag) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  TasterDn_MouseDown(sim);
  p->Wait(2000);
  ASSERT_TRUE(sim.panel.longPress);
  const uint64_t passes = sim.logicPasses;
  Picture1_KeyDown(sim, 38);  // cursor up on the keyboard
  EXPECT_EQ(sim.logic.csrnr, 3);
  EXPECT_FALSE(sim.panel.longPress);
  EXPECT_EQ(sim.logicPasses, passes);
  TasterUp_Click(sim);
  EXPECT_EQ(sim.logic.csrnr, 2);
}

// A release after 300 ms moves the cursor from 5 to 6, and no long press follows.
TEST(LongPress, AShortClickNeverFiresIt) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  sim.logic.csrnr = 5;
  sim.cursor.lastFieldIndex = 9;
  TasterDn_MouseDown(sim);
  p->Wait(300);
  TasterDn_Click(sim);
  EXPECT_EQ(sim.logic.csrnr, 6);
  p->Wait(3000);
  EXPECT_EQ(sim.logic.csrnr, 6);
  EXPECT_FALSE(sim.panel.longPress);
}

// The main menu is reached with two clicks, first back to the main page and then to the menu.
TEST(LongPress, OnlyTheMainPageStartsIt) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  p->ShowPage(4, 1);
  TasterDn_MouseDown(sim);
  EXPECT_FALSE(sim.timers[TimerId::Delayed].enabled);

  TasterMenu_Click(sim);  // back to the main page
  TasterMenu_Click(sim);  // the main menu
  TasterUp_MouseDown(sim);
  EXPECT_FALSE(sim.timers[TimerId::Delayed].enabled);
}

// Cursor right moves the line from 5 to 6 without arming the delayed timer.
TEST(LongPress, TheKeyboardNeverStartsIt) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  sim.logic.csrnr = 5;
  sim.cursor.lastFieldIndex = 9;
  Picture1_KeyDown(sim, 39);
  EXPECT_FALSE(sim.timers[TimerId::Delayed].enabled);
  p->Wait(3000);
  EXPECT_EQ(sim.logic.csrnr, 6);
  EXPECT_FALSE(sim.panel.longPress);
}

TEST(Keyboard, KeyCodesActAsTheirButtons) {
  struct Case {
    int code;
    bool handled;
    KeyEffect effect;
  } cases[] = {
      {13, true, {13, 5, 30, false}},  // Enter: line 5 of the main page opens page 13
      {69, true, {13, 5, 30, false}},  // E
      {27, true, {-1, 5, 30, false}},  // Escape: the main menu
      {77, true, {-1, 5, 30, false}},  // M
      {37, true, {0, 4, 30, false}},   // cursor left: up
      {38, true, {0, 4, 30, false}},   // cursor up
      {39, true, {0, 6, 30, false}},   // cursor right: down
      {40, true, {0, 6, 30, false}},   // cursor down
      {72, true, {0, 5, 30, true}},    // H: the help window
      {86, true, {0, 5, 30, false}},   // V: nothing
      {112, true, {0, 5, 30, false}},  // F1: nothing
      {107, true, {0, 5, 31, false}},  // keypad plus
      {187, true, {0, 5, 31, false}},  // plus
      {109, true, {0, 5, 29, false}},  // keypad minus
      {189, true, {0, 5, 29, false}},  // minus
      {16, false, {0, 5, 30, false}},  // shift alone
      {17, false, {0, 5, 30, false}},  // control alone
      {65, false, {0, 5, 30, false}},  // A
      {-1, false, {0, 5, 30, false}},
  };
  for (const Case& c : cases) {
    bool handled = false;
    const KeyEffect e = OnMainPage([&](Simulator& sim) { handled = Picture1_KeyDown(sim, c.code); });
    EXPECT_EQ(handled, c.handled) << "key " << c.code;
    EXPECT_EQ(e.txtnr, c.effect.txtnr) << "key " << c.code;
    if (e.txtnr == 0) {
      EXPECT_EQ(e.csrnr, c.effect.csrnr) << "key " << c.code;
    }
    EXPECT_EQ(e.value, c.effect.value) << "key " << c.code;
    EXPECT_EQ(e.help, c.effect.help) << "key " << c.code;
  }
}

TEST(Keyboard, AutoRepeatActsAsOneClickPerKeyDown) {
  auto p = Panel::Running();
  p->sim->logic.csrnr = 2;
  p->sim->cursor.lastFieldIndex = 9;
  for (int i = 0; i < 3; ++i) Picture1_KeyDown(*p->sim, 40);
  EXPECT_EQ(p->sim->logic.csrnr, 5);
}

TEST(HelpButton, TogglesTheHelpWindow) {
  auto p = Panel::Running();
  TasterHelp_Click(*p->sim);
  EXPECT_TRUE(p->sim->help.visible);
  TasterHelp_Click(*p->sim);
  EXPECT_FALSE(p->sim->help.visible);
}

// The buttons by their names in the panel's input table, so that a row bound
// to the wrong handler shows here.
TEST(DeadButtons, ChangeNothing) {
  for (const char* name : {"V", "PWR", "F1"}) {
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    // RAM, pixels, the pass count and the line are copied before the click and must come back
    // equal.
    const auto ram = sim.mem.ram;
    const auto pixels = sim.display.bits;
    const uint64_t passes = sim.logicPasses;
    const int32_t csr = sim.logic.csrnr;
    FindPanelInput(name)->click(sim);
    EXPECT_EQ(sim.mem.ram, ram) << name;
    EXPECT_EQ(sim.display.bits, pixels) << name;
    EXPECT_EQ(sim.logicPasses, passes) << name;
    EXPECT_EQ(sim.logic.csrnr, csr) << name;
    EXPECT_FALSE(sim.timers[TimerId::Delayed].enabled) << name;
  }
}

TEST(RedrawCycle, OneKeyPressRunsTheLogicPassTwice) {
  // Each of these inputs runs exactly two logic passes per click.
  for (const char* name : {"E", "M", "UP", "DN", "+1", "-10"}) {
    auto p = Panel::Running();
    const uint64_t passes = p->sim->logicPasses;
    FindPanelInput(name)->click(*p->sim);
    EXPECT_EQ(p->sim->logicPasses, passes + 2) << name;
  }
}

}  // namespace
}  // namespace di1
