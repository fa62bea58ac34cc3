#include "core/panel/panel_input.h"

#include "core/clock/delayed_action.h"
#include "core/device/page_table.h"
#include "core/logic/knob.h"
#include "core/logic/navigation.h"
#include "core/logic/page_cursor.h"
#include "core/panel/panel_inputs.h"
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
    Redraw(sim);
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

void TasterEnter_Click(Simulator& sim) {
  EnterKey(sim);
  Redraw(sim);
}
void TasterMenu_Click(Simulator& sim) {
  MenuKey(sim);
  Redraw(sim);
}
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
  const PanelInput* input = PanelInputOfVirtualKey(keyCode);
  if (input) input->click(sim);
  return input != nullptr;
}

}  // namespace di1
