#pragma once
// Page and menu navigation: the Enter and Menu keys and the menu screen
// switching that the logic pass runs while the menu page is shown.

namespace di1 {

struct LogicContext;

// What the keys change; the caller runs the redraw cycle (the panel's
// inputs do).
void EnterKey(const LogicContext& ctx);
void MenuKey(const LogicContext& ctx);

// The menu page's section of the logic pass: turns a cursor moved one line
// beyond a menu screen into a change of screen, and writes menuesw0..2.
void MenuScreenSwitching(const LogicContext& ctx);

}  // namespace di1
