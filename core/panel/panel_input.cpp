#include "core/panel/panel_input.h"

#include "core/simulator.h"

// Placeholder until the panel operations land.
namespace di1 {
void TasterEnter_Click(Simulator& sim) { Redraw(sim); }
void TasterMenu_Click(Simulator& sim) { Redraw(sim); }
void TasterUp_Click(Simulator& sim) { Redraw(sim); }
void TasterDn_Click(Simulator& sim) { Redraw(sim); }
void TasterHelp_Click(Simulator& sim) { sim.help.visible = !sim.help.visible; }
void TasterPwrOn_Click(Simulator&) {}
void TasterVol_Click(Simulator&) {}
void TasterF1_Click(Simulator&) {}
void KnopfDec_Click(Simulator& sim) { Redraw(sim); }
void KnopfDec10_Click(Simulator& sim) { Redraw(sim); }
void KnopfInc_Click(Simulator& sim) { Redraw(sim); }
void KnopfInc10_Click(Simulator& sim) { Redraw(sim); }
void TasterUp_MouseDown(Simulator&) {}
void TasterDn_MouseDown(Simulator&) {}
bool Picture1_KeyDown(Simulator&, int) { return false; }
}  // namespace di1
