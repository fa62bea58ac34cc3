#pragma once
// Page and menu navigation: the Enter and Menu keys and the menu screen
// switching that the logic pass runs while the menu page is shown.

namespace di1 {

struct Simulator;

void EnterKey(Simulator& sim);
void MenuKey(Simulator& sim);

// The menu page's section of the logic pass: turns a cursor moved one line
// beyond a menu screen into a change of screen, and writes menuesw0..2.
void MenuScreenSwitching(Simulator& sim);

}  // namespace di1
