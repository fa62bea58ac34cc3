#pragma once
// The front panel as core operations that every front end calls: the eight
// push buttons, the four knob buttons, the start of a long press, and the
// keyboard map of the display area. Each operation ends with the redraw
// cycle where the panel says so; giving the keyboard focus back to the
// display area is the front end's job after every push-button handler.

namespace di1 {

struct Simulator;

void TasterEnter_Click(Simulator& sim);
void TasterMenu_Click(Simulator& sim);
void TasterUp_Click(Simulator& sim);
void TasterDn_Click(Simulator& sim);
void TasterHelp_Click(Simulator& sim);   // the help toggle
void TasterPwrOn_Click(Simulator& sim);  // no effect
void TasterVol_Click(Simulator& sim);    // no effect
void TasterF1_Click(Simulator& sim);     // no effect
void KnopfDec_Click(Simulator& sim);
void KnopfDec10_Click(Simulator& sim);
void KnopfInc_Click(Simulator& sim);
void KnopfInc10_Click(Simulator& sim);

// Mouse button pressed on UP or DN: starts a possible long press on the main page.
void TasterUp_MouseDown(Simulator& sim);
void TasterDn_MouseDown(Simulator& sim);

// A key-down on the display area with a platform virtual key code (the codes
// of the keys in PanelKeys(), core/panel/panel_inputs.h). Returns true when
// the key is one of the panel's keys.
bool Picture1_KeyDown(Simulator& sim, int keyCode);

}  // namespace di1
