#include "core/logic/navigation.h"

#include "core/simulator.h"

// Placeholder until navigation lands.
namespace di1 {
void EnterKey(Simulator& sim) { Redraw(sim); }
void MenuKey(Simulator& sim) { Redraw(sim); }
void MenuScreenSwitching(Simulator&) {}
}  // namespace di1
