#include "core/panel/panel_input.h"

#include "core/clock/delayed_action.h"
#include "core/device/page_table.h"
#include "core/logic/knob.h"
#include "core/logic/navigation.h"
#include "core/logic/page_cursor.h"
#include "core/panel/timer_actions.h"
#include "core/simulator.h"

namespace di1 {
namespace {

constexpr int kLongPressMs = 2000;

// On the menu page the knob moves the cursor line; elsewhere it edits the
// selected field.
void TurnKnob(Simulator& sim, int32_t step) {
  if (sim.logic.txtnr != kMenuPage) {
    KnobStep(sim, step);
    return;
  }
  MoveCursorBy(sim.logic, step, sim.cursor.lastFieldIndex);
  Redraw(sim);
}

// A click of UP (-1) or DN (+1). Any pending delayed action is dropped; a
// click that ends a long press only clears the flag.
void MoveCursor(Simulator& sim, int32_t direction) {
  StopTimer(sim.timers[TimerId::Delayed]);
  if (sim.panel.longPress) {
    sim.panel.longPress = false;
    return;
  }
  MoveCursorBy(sim.logic, direction, sim.cursor.lastFieldIndex);
  Redraw(sim);
}

void StartLongPress(Simulator& sim) {
  if (sim.logic.txtnr == kMainPage) StartDelayedAction(sim.timers, DelayedAction::CsrMC, kLongPressMs);
}

}  // namespace

void TasterEnter_Click(Simulator& sim) { EnterKey(sim); }
void TasterMenu_Click(Simulator& sim) { MenuKey(sim); }
void TasterUp_Click(Simulator& sim) { MoveCursor(sim, -1); }
void TasterDn_Click(Simulator& sim) { MoveCursor(sim, +1); }
void TasterHelp_Click(Simulator& sim) { sim.help.visible = !sim.help.visible; }
void TasterPwrOn_Click(Simulator&) {}
void TasterVol_Click(Simulator&) {}
void TasterF1_Click(Simulator&) {}
void KnopfDec_Click(Simulator& sim) { TurnKnob(sim, -1); }
void KnopfDec10_Click(Simulator& sim) { TurnKnob(sim, -10); }
void KnopfInc_Click(Simulator& sim) { TurnKnob(sim, +1); }
void KnopfInc10_Click(Simulator& sim) { TurnKnob(sim, +10); }
void TasterUp_MouseDown(Simulator& sim) { StartLongPress(sim); }
void TasterDn_MouseDown(Simulator& sim) { StartLongPress(sim); }

bool Picture1_KeyDown(Simulator& sim, int keyCode) {
  struct KeyBinding {
    int code;
    void (*click)(Simulator&);
  };
  // The keyboard acts as a click only: it never starts a long press, and
  // there is no key for power or for ten knob steps.
  static constexpr KeyBinding kKeys[] = {
      {13, TasterEnter_Click}, {69, TasterEnter_Click}, {27, TasterMenu_Click},
      {77, TasterMenu_Click},  {37, TasterUp_Click},    {38, TasterUp_Click},
      {39, TasterDn_Click},    {40, TasterDn_Click},    {72, TasterHelp_Click},
      {86, TasterVol_Click},   {107, KnopfInc_Click},   {187, KnopfInc_Click},
      {109, KnopfDec_Click},   {189, KnopfDec_Click},   {112, TasterF1_Click},
  };
  for (const KeyBinding& k : kKeys) {
    if (k.code == keyCode) {
      k.click(sim);
      return true;
    }
  }
  return false;
}

}  // namespace di1
